/*
 * Gives ObjectsManager a named template for each building, and for each level of those that have
 * levels. A template only stores a builder; the builder runs later on a bare object and adds the
 * main component, pictures, icons and signs. ForEachLevel turns one builder into a whole set by
 * binding the level number, which then picks the sprite and, in most houses, the number of faces.
 * AddHouse and AddProducer hold what is common to dwellings and to working buildings.
 */
#include "scenes/level/object_templates.h"

#include <fmt/core.h>

#include "engine/drawing/text.h"
#include "level_ui/popups/game_icon_view.h"
#include "objects/animation/building_animation.h"
#include "objects/animation/sprite_overlays.h"
#include "objects/buildings/altar.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/farm.h"
#include "objects/buildings/hall.h"
#include "objects/buildings/house.h"
#include "objects/buildings/upgradeable_building.h"
#include "objects/darkness/bonfire_fire.h"
#include "scenes/level/map_object_parts.h"
#include "scenes/level/sparkles.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

constexpr Color kInk = Color::Hex(0x5a3020);
constexpr Color kWarningInk = Color::Hex(0xd03020);

constexpr Vec2 kUpgradeSignPlace{84, 10};
constexpr Vec2 kHumoristIconPlace{-78, 16};

// The faces of those at home stand in a column up the left side of a house.
constexpr Vec2 kFirstFacePlace{-92, 0};
// The column grows upwards: faces 0, 1 and 2 stand at heights 0, 44 and 88. As the step is smaller
// than the 50-unit box, neighbours may overlap by up to 6 units.
constexpr Vec2 kFaceStep{0, 44};
constexpr Vec2 kFaceSize{50, 50};

// This also adds the UpgradeableBuilding component, so it belongs in a builder once at most, and a
// building without the call has no such component.
void AddUpgradeSign(SceneObject& building) {
    Sprite& sign =
        AddPicture(building, "upgradeSign", "building_not_enough_resources_to_upgrade", kUpgradeSignPlace);
    AddBobbing(sign.Object(), 4);
    building.Add<UpgradeableBuilding>().upgradeableIcon = sign;
}

Sprite& AddFace(SceneObject& house, const std::string& name, const std::string& sprite, int index) {
    Sprite& face = AddPicture(house, name, sprite, kFirstFacePlace + kFaceStep * static_cast<float>(index));
    face.FitInside(kFaceSize);
    return face;
}

House& AddHouse(SceneObject& object, const std::string& sprite) {
    // AddMapObject has to come first, because the SpriteOverlays dereferenced on the next line are
    // not on a bare object.
    auto& house = AddMapObject<House>(object, sprite, Stance::BehindNode);
    const auto& overlays = *object.Get<SpriteOverlays>();
    auto& atHome = object.Add<BuildingAnimation>();
    // The work and rest overlays change places: while the animation runs the first is shown and
    // the second hidden.
    atHome.objectsToEnable = {Ref(overlays.work->Object())};
    atHome.objectsToDisable = {Ref(overlays.rest->Object())};
    atHome.delayBeforeStop = 0.5f;
    return house;
}

void AddFaces(House& house, const std::string& sprite, int count) {
    for (int i = 0; i < count; ++i)
        house.iconUnit.emplace_back(AddFace(house.Object(), "IconUnit", sprite, i));
}

void BuildWorkerHouse(SceneObject& object, int level) {
    // The level serves twice: at level 2 the sprite is "house02" and the house has two faces.
    AddFaces(AddHouse(object, fmt::format("house0{}", level)), "ico_head_builder", level);
    AddUpgradeSign(object);
    object.Add<ZqBonfireFire>();
}

void BuildFiremanHouse(SceneObject& object, int level) {
    // The component is the same House as in other dwellings, so the tag is what marks this one as
    // the firemen's.
    object.tag = House::kFiremanHouseTag;
    House& house = AddHouse(object, fmt::format("fireman_house0{}", level));
    // The dim copies use the same indexes as the bright faces added below, so each face lies
    // exactly over its copy, and hiding a face leaves the dim one in view. Both counts must stay
    // equal.
    for (int i = 0; i < level; ++i) {
        Sprite& shadow = AddFace(object, fmt::format("IconUnitDis0{}", i + 1), "ico_head_fireman", i);
        shadow.color = Color::Hex(0x504848, 0.6f);
        house.placeIcons.emplace_back(shadow.Object());
    }
    AddFaces(house, "ico_head_fireman", level);
    AddUpgradeSign(object);
}

void BuildHumoristHouse(SceneObject& object, int level) {
    // There is no upgrade sign here, and therefore no UpgradeableBuilding.
    AddFaces(AddHouse(object, fmt::format("humorist_house0{}", level)), "ico_head_humorist", level);
}

/// A wizard lives in the open: his house is only the place where he stands.
void BuildWizardHouse(SceneObject& object, int /*level*/) {
    // The House is added directly, without AddMapObject, so it gets no picture, overlays or faces,
    // and the level changes nothing.
    AddWorkPoint(object.Add<House>(), {0, 0});
}

// A producer has two of these at the same place, so both start hidden and only one should be shown
// at a time.
SceneObject& AddHumoristIcon(SceneObject& building, const std::string& sprite) {
    SceneObject& icon = AddPicture(building, sprite, sprite, kHumoristIconPlace).Object();
    AddBobbing(icon, 5);
    icon.SetActive(false);
    return icon;
}

// T needs both humorist icon fields as well as whatever AddMapObject and AddWorkAnimator ask for.
// The component is returned so that the caller can set what is particular to it, such as the
// product.
template <class T>
T& AddProducer(SceneObject& object, const std::string& sprite) {
    T& building = AddMapObject<T>(object, sprite, Stance::BehindNode);
    AddWorkAnimator(building);
    building.m_HumoristIcon = AddHumoristIcon(object, "humorist_icon");
    building.m_ActiveHumoristIcon = AddHumoristIcon(object, "humorist_icon_active");
    return building;
}

template <class Build>
ObjectsManager::LevelTemplates ForEachLevel(const std::string& name, Build build) {
    ObjectsManager::LevelTemplates templates;
    // Levels count from 1 and array slots from 0, so "House01" goes into slot 0. The size of
    // LevelTemplates sets how many are made. The inner lambda copies `build` and `level`, since it
    // runs long after this loop has ended.
    for (int level = 1; level <= std::ssize(templates); ++level)
        templates.at(level - 1) = {fmt::format("{}0{}", name, level),
                                   [=](SceneObject& object) { build(object, level); }};
    return templates;
}

ObjectsManager::LevelTemplates Workshops(const std::string& name, const std::string& sprite,
                                         ResourceType product) {
    // The sprite name and product are copied into the lambda, because the strings passed in are
    // gone by the time a workshop is built.
    return ForEachLevel(name, [=](SceneObject& object, int level) {
        AddProducer<ProductionBuilding>(object, fmt::format("{}0{}", sprite, level)).product_type = product;
        AddUpgradeSign(object);
    });
}

void BuildPlot(SceneObject& object) {
    auto& plot = AddMapObject<BuildingArea>(object, "building_place01", Stance::BehindNode);
    // The place of the symbol is read from the "sign" point of the plot's own frame, so
    // spriteObject must already be set by AddMapObject.
    plot.icon = AddPicture(object, "symbol", "symbol_builder_1", plot.spriteObject->Frame()->Point("sign"));
}

GameIconView& AddOfferIcon(SceneObject& panel, Vec2 place) {
    Sprite& sprite = AddPicture(panel, "icon", "", place);
    return sprite.Object().Add<GameIconView>(sprite, 68.0f);
}

Text& AddOfferAmount(SceneObject& panel, Vec2 place) {
    return panel.AddChild("amount", {place, 0}).Add<Text>(TextStyle{.size = 48, .box = {64, 60}});
}

void AddTradePanel(Hall& hall) {
    SceneObject& panel = hall.Object().AddChild("tradePanel");
    panel.layer = Layer::Popups;
    panel.Add<Sprite>("panel_popup", Vec2(400, 170));
    AddPopIn(panel, 0.2f);
    // The panel starts hidden, and the parts added below stay out of sight with it until the panel
    // is activated.
    panel.SetActive(false);

    hall.tradePanel = panel;
    hall.lbl_title =
        panel.AddChild("title", {0, 46, 0}).Add<Text>(TextStyle{.size = 38, .color = kInk, .box = {350, 50}});
    // Each amount stands 64 units right of its icon, on both sides of the arrow. The last label is
    // centred at 148 and is 64 wide, so it ends at 180, inside the panel's edge at 200.
    hall.icon_from = AddOfferIcon(panel, {-142, -26});
    hall.lbl_from = AddOfferAmount(panel, {-78, -26});
    AddPicture(panel, "arrow", "icon_trade_arrow", {0, -26});
    hall.icon_to = AddOfferIcon(panel, {84, -26});
    hall.lbl_to = AddOfferAmount(panel, {148, -26});
    hall.enoughColor = kInk;
    hall.notEnoughColor = kWarningInk;
}

void BuildMarket(SceneObject& object) {
    auto& hall = AddMapObject<Hall>(object, "market", Stance::BehindNode);
    // Each string is both the name of the child and the name of a point in the market's frame, so
    // a new lamp needs a matching point in the picture.
    for (const char* lamp : {"light1", "light2", "light3"})
        hall.lights.emplace_back(
            AddPicture(object, lamp, "market_light", hall.spriteObject->Frame()->Point(lamp)).Object());
    AddTradePanel(hall);
}

}  // namespace

void SetBuildingTemplates(ObjectsManager& objects) {
    objects.templates_houses = ForEachLevel("House", BuildWorkerHouse);
    objects.templates_firemanHouses = ForEachLevel("FiremanHouse", BuildFiremanHouse);
    objects.templates_humoristHouses = ForEachLevel("HumoristHouse", BuildHumoristHouse);
    objects.templates_wizardHouses = ForEachLevel("WizardHouse", BuildWizardHouse);

    // The four workshops share one builder and differ only in template name, sprite prefix and
    // product.
    objects.templates_mills = Workshops("Mill", "mill", ResourceType::Res_Food);
    objects.templates_sawmills = Workshops("Sawmill", "sawmill", ResourceType::Res_Wood);
    objects.templates_quarries = Workshops("Quarry", "quarry", ResourceType::Res_Stone);
    objects.templates_mines = Workshops("Mine", "mine", ResourceType::Res_Gem);
    objects.template_altar = {"Altar",
                              [](SceneObject& object) { AddProducer<Altar>(object, "altar_broken"); }};

    objects.template_buildingArea = {"BuildingArea", BuildPlot};
    objects.template_hall = {"Hall", BuildMarket};
    objects.template_farm = PlainMapObject<Farm>("Farm", "farm_destroyed", Stance::BehindNode);
}

}  // namespace hearthward
