/*
 * Builds the structures of the map, from portals to the castle, and gives the registry a template
 * for each. A build function first adds the body with its shared parts, then the children of its
 * kind, and keeps references to them in the fields of the body so that it can switch or play them
 * later. Most such extras start hidden or idle. Kinds without extras need no function and use
 * PlainMapObject.
 */
#include "scenes/level/object_templates.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/drawing/mesh.h"
#include "engine/drawing/particles.h"
#include "objects/animation/pick_snow_sprite.h"
#include "objects/structures/beehives.h"
#include "objects/structures/cableway.h"
#include "objects/structures/castle.h"
#include "objects/structures/dead_tree.h"
#include "objects/structures/fish_net.h"
#include "objects/structures/garden_tree.h"
#include "objects/structures/magic_tree.h"
#include "objects/structures/portal.h"
#include "objects/structures/statue.h"
#include "objects/structures/stonehenge.h"
#include "objects/structures/tower.h"
#include "objects/structures/water_column.h"
#include "objects/structures/wharf.h"
#include "scenes/level/map_object_parts.h"
#include "scenes/level/sparkles.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

/// Walkers who pass through a portal or a station are drawn in front of it.
constexpr float kPassageFeet = 10;

ParticleSystem& AddSparkles(SceneObject& object) {
    // The system hangs 70 above the origin and stays still until its owner plays it through the
    // returned reference.
    return AddParticles(object, StarBurst(22, 260), {0, 70});
}

void BuildPortal(SceneObject& object) {
    AddWorkAnimator(AddMapObject<Portal>(object, "portal_green_disabled", Stance::OnRoad));
    // Positive values put the feet behind the node, just as the negative ones of a front overlay
    // put them before it.
    object.feetOffset = kPassageFeet;
}

void BuildCableway(SceneObject& object) {
    auto& station = AddMapObject<Cableway>(object, "station_destroy_1", Stance::OnRoad);
    object.feetOffset = kPassageFeet;
    station.sparkleParticles = AddSparkles(object);

    SceneObject& line = object.AddChild("line");
    // The rope and the cabin hang on a child of their own, so the overhead layer applies to them
    // while the station stays upright among the walkers.
    line.layer = Layer::Overhead;
    // Gets only its look here; no end points are set.
    station.Rope = line.Add<Line>();
    station.Rope->color = Color::Hex(0x5a3a20);
    station.Rope->width = 7;
    station.Cabin = AddPicture(line, "Cabin", "cable_railway").Object();
    station.Cabin->SetActive(false);
}

void BuildWell(SceneObject& object) {
    auto& well = AddMapObject<WaterColumn>(object, "water_column_0", Stance::BehindNode);
    // These follow the five places that every object behind its node gets, so the well has eight,
    // with the queue last. Measured from the node 62 below, they lie 30 and 62 in front of it.
    for (const Vec2& endOfQueue : {Vec2(-76, -92), Vec2(76, -92), Vec2(0, -124)})
        AddWorkPoint(well, endOfQueue);
    well.bucket = AddPicture(object, "bucket", "well_bucket", {48, -36}).Object();
    well.bucket->SetActive(false);
}

void BuildDeadTree(SceneObject& object) {
    auto& tree = AddMapObject<DeadTree>(object, "dead_tree", Stance::BehindNode);
    tree.sprite_flowers = AddPicture(object, "flowers", "dead_tree_flowers");
    // Waits to be played. Then 70 a second for 0.8 seconds make about 56 leaves, and the last are
    // gone after at most 0.8 + 1.4 = 2.2 seconds.
    tree.leafParticles = object.AddChild("leaves", {0, 110, 0})
                             .Add<ParticleSystem>(Emitter{
                                 .sprite = "fx_leaf",
                                 .colors = {Color::Hex(0x7ccb4a), Color::Hex(0x4fa83a), Color::Hex(0xffb6d0)},
                                 .rate = 70,
                                 .duration = 0.8f,
                                 .area = {130, 110},
                                 .lifetime = {0.8f, 1.4f},
                                 .speed = {30, 130},
                                 .gravity = {0, -90},
                                 .scale = {0.6f, 1},
                                 .angle = {0, 360},
                                 .spin = {-240, 240},
                                 .playOnEnable = false,
                             });
}

void BuildGardenTree(SceneObject& object) {
    auto& tree = AddMapObject<GardenTree>(object, "garden_bed_1", Stance::BehindNode);
    tree.bed = AddPicture(object, "bed", "garden_bed").Object();
    // The bed lies flat on the ground while the tree on it stands upright. That takes two objects,
    // since the layer belongs to the object and not to the sprite.
    tree.bed->layer = Layer::Flat;
    // Added to the bed and not to the tree, so it works on the bed's picture.
    tree.bed->Add<ZqPickSnowSprite>();
}

void BuildStoneCirclePart(SceneObject& object) {
    auto& part = AddMapObject<Stonehenge>(object, "stonehenge_part_1_broken", Stance::BehindNode);
    part.sparkleParticles = AddSparkles(object);
}

void BuildMagicTree(SceneObject& object) {
    constexpr float kBloomTime = 0.6f;
    const auto bloom = [](SceneObject& tree, float time) {
        // Writes an absolute scale, from 0.7 to 1, and not a multiple of the present one as
        // AddPopIn does. Any other scale given to the tree is lost once it blooms. The depth stays
        // at 1.
        tree.localScale = Vec3(Vec2(std::lerp(0.7f, 1.0f, Eased(Ease::OutBack, time / kBloomTime))), 1);
    };

    auto& tree = AddMapObject<MagicTree>(object, "magic_tree_bare", Stance::BehindNode);
    tree.m_Animator = object.Add<Animator>("Bloom");
    // Without this the tree could bloom as soon as it appears; now the motion waits until it is
    // asked for.
    tree.m_Animator->playAutomatically = false;
    tree.m_Animator->AddMotion("Bloom", {.length = kBloomTime, .pose = bloom});
}

void BuildTower(SceneObject& object) {
    auto& tower = AddMapObject<Tower>(object, "tower", Stance::BehindNode);
    // Comes back inactive, so the tower has only to switch it on and off.
    tower.signal = AddHiddenClip(object, "tower_signal");
}

void BuildStatue(SceneObject& object) {
    auto& statue = AddMapObject<Statue>(object, "statue_broken", Stance::BehindNode);
    statue.signal = AddHiddenClip(object, "statue_signal");
}

void BuildCastle(SceneObject& object) {
    auto& castle = AddMapObject<Castle>(object, "castle_ruin", Stance::BehindNode);
    castle.halo = AddPicture(object, "halo", "");
    castle.m_Particles = object.AddChild("glitter", {0, 120, 0});
    // Switched off before the particles are added, so that they cannot start while the castle is
    // being built. The emitter loops, so the glitter lasts as long as the object is active. At 6 a
    // second and at most 1.4 seconds each, no more than about 8 sparks are in the air.
    castle.m_Particles->SetActive(false);
    castle.m_Particles->Add<ParticleSystem>(Emitter{
        .sprite = "fx_spark",
        .colors = {Color::Hex(0xfff3b0), kWhite},
        .rate = 6,
        .loop = true,
        .area = {230, 220},
        .lifetime = {0.8f, 1.4f},
        .speed = {10, 30},
        .direction = {70, 110},
        .scale = {0.4f, 0.8f},
        .fadeIn = 0.3f,
    });
}

}  // namespace

void SetStructureTemplates(ObjectsManager& objects) {
    objects.template_portal = {"Portal", BuildPortal};
    objects.template_cableway = {"Cableway", BuildCableway};
    objects.template_waterColumn = {"WaterColumn", BuildWell};
    objects.template_deadTree = {"DeadTree", BuildDeadTree};
    objects.template_gardenTree = {"GardenTree", BuildGardenTree};
    objects.template_stonehenge = {"Stoneheadge", BuildStoneCirclePart};
    objects.template_magicTree = {"MagicTree", BuildMagicTree};
    objects.template_tower = {"Tower", BuildTower};
    objects.template_statue = {"Statue", BuildStatue};
    objects.template_castle = {"Castle", BuildCastle};
    // The picture name and the stance are copied into the template, so nothing here has to outlive
    // this call.
    objects.template_beehives = PlainMapObject<Beehives>("Beehives", "beehive_1_broken", Stance::BehindNode);
    objects.template_fishnet = PlainMapObject<FishNet>("FishNet", "fish_net_broken", Stance::BehindNode);
    objects.template_wharf = PlainMapObject<Wharf>("Wharf", "port_broken", Stance::BehindNode);
}

}  // namespace hearthward
