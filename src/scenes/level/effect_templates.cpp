/*
 * Fills the effect manager's table, which leads from an effect type to a named builder. Most
 * builders call AddEffect to set the layer and clock and add the effect component, then pass
 * emitters to Emit, which lists the particle systems with that component. Flash, Puffs, Chips and
 * Glitter return plain emitter values, so a builder can change a copy before emitting it. Resource
 * amounts move by an animator instead, and flying items and seeds trail stars that are kept apart
 * from the list.
 */
#include "scenes/level/effect_templates.h"

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/view.h"
#include "level_ui/effects/effect_item_fly.h"
#include "level_ui/effects/effect_manager.h"
#include "level_ui/effects/effect_resource.h"
#include "level_ui/effects/effect_resources_group.h"
#include "level_ui/effects/effect_seed.h"
#include "scenes/level/popups.h"
#include "scenes/level/sparkles.h"
#include "scenes/ui/kit.h"

namespace hearthward {
namespace {

constexpr Color kDust = Color::Hex(0xf0dcb4);
constexpr Color kPink = Color::Hex(0xff6fae);
constexpr Color kSky = Color::Hex(0x58d0ff);
constexpr Color kLime = Color::Hex(0x9cf04c);
constexpr Color kViolet = Color::Hex(0xc48cff);
constexpr Color kFlame = Color::Hex(0xff7a30);

// Height grows upwards, so this pulls down. Some emitters below use a positive gravity instead,
// which makes dust and butterflies rise.
constexpr Vec2 kFalling{0, -1100};
constexpr Spread kAnyAngle{0, 360};
constexpr Spread kTumbling{-500, 500};
// A single value leaves no spread: each particle heads straight up.
constexpr Spread kUpward{90};

/// Behind the HUD.
constexpr float kFireworksDepth = 1050;
// Smaller depths are nearer to the viewer, so amounts stand in front of things at depth 0 in their
// layer.
constexpr float kAmountDepth = -100;

/// An effect over the things of the map, which stops with the world, or one of the interface.
template <class Effect = EffectDefault>
Effect& AddEffect(SceneObject& object, Layer layer = Layer::Overhead) {
    object.layer = layer;
    // The comparison relies on the order of the Layer values. A layer inserted before or after
    // Overhead falls on that side of the rule without any change here.
    object.followsWorldClock = layer <= Layer::Overhead;
    return object.Add<Effect>();
}

// Being in particleSystems is what makes a system part of the effect's running time. Particles
// that must not hold the effect up are added without this function. The returned reference is to
// the system itself, not to the list's entry, so it stays good when the list grows, and the caller
// can still adjust things such as the blend mode.
ParticleSystem& Emit(EffectDefault& effect, Emitter emitter, Vec2 position = {}) {
    return *effect.particleSystems.emplace_back(AddParticles(effect.Object(), std::move(emitter), position));
}

/// One picture that swells from `scale` to `growth` times that and fades.
Emitter Flash(std::string sprite, Color color, float scale, float growth, float lifetime, float delay = 0) {
    // `endScale` multiplies the starting scale, so a flash of scale 5 and growth 1.8 ends at 9.
    return {.sprite = std::move(sprite),
            .colors = {color},
            .burst = 1,
            .delay = delay,
            .lifetime = {lifetime},
            .scale = {scale},
            .endScale = growth,
            .fadeOut = 0.8f};
}

Emitter Puffs(int count, float speed, float scale) {
    // Speed and scale are the upper ends of their ranges: Puffs(16, 420, 1.2f) gives speeds from
    // 168 to 420 and scales from 0.84 to 1.2. The strong drag stops the puffs soon after they
    // spread, and the slight upward gravity then lifts them.
    return {.sprite = "fx_smoke",
            .colors = {kDust, kCream},
            .burst = count,
            .lifetime = {0.45f, 0.8f},
            .speed = {0.4f * speed, speed},
            .gravity = {0, 120},
            .drag = 4,
            .scale = {0.7f * scale, scale},
            .endScale = 1.5f,
            .angle = kAnyAngle,
            .spin = {-70, 70},
            .fadeOut = 0.6f};
}

Emitter Chips(std::string sprite, int count) {
    // The chips leave in a fan around straight up and gravity turns them back. At most 480 units a
    // second against a pull of 1100 gives a climb of about 0.44 seconds and 105 units, so even the
    // fastest is falling before its life of at least 0.45 seconds ends.
    return {.sprite = std::move(sprite),
            .burst = count,
            .lifetime = {0.45f, 0.65f},
            .speed = {300, 480},
            .direction = {40, 140},
            .gravity = kFalling,
            .scale = {0.9f, 1.4f},
            .angle = kAnyAngle,
            .spin = kTumbling,
            .fadeOut = 0.25f};
}

/// Sparks that appear all over an area and drift up.
Emitter Glitter(std::vector<Color> colors, Vec2 area, float duration) {
    // The number of sparks follows from the duration: at 30 a second, one second gives about 30
    // and 0.6 seconds about 18.
    return {.sprite = "fx_spark",
            .colors = std::move(colors),
            .rate = 30,
            .duration = duration,
            .area = area,
            .lifetime = {0.5f, 0.9f},
            .speed = {40, 130},
            .direction = kUpward,
            .scale = {0.6f, 1.2f},
            .endScale = 0.4f,
            .spin = {-120, 120},
            .fadeIn = 0.2f};
}

/// A rocket that climbs from below the screen and bursts at `place`.
void AddFirework(EffectDefault& effect, Vec2 place, Color color, float delay) {
    // Speed, lifetime and starting point all come from these two numbers. A spark starts 1100
    // units below `place`, flies at 1100 / 0.5 = 2200 units a second and dies just as it arrives.
    // Neither gravity nor drag is set for it, since either would make it miss the place of the
    // burst.
    constexpr float kClimbTime = 0.5f;
    constexpr float kClimb = 1100;

    // The tail is a string of sparks that set off one after another along the same line.
    Emit(effect,
         {.sprite = "fx_spark",
          .colors = {kCream, kGold},
          .rate = 90,
          .duration = 0.1f,
          .delay = delay,
          .area = {8, 20},
          .lifetime = {kClimbTime},
          .speed = {kClimb / kClimbTime},
          .direction = kUpward,
          .scale = {0.7f, 1.2f},
          .spin = kTumbling,
          .fadeOut = 0.1f},
         place - Vec2(0, kClimb));

    // All parts of the explosion wait for the moment the first spark arrives. With a delay of 0.2
    // that is 0.7 seconds after the effect starts.
    const float burst = delay + kClimbTime;
    Emit(effect, Flash("fx_glow", color, 5, 1.8f, 0.9f, burst), place).blend = BlendMode::Additive;
    Emit(effect, Flash("fx_ring", kCream, 0.6f, 8, 0.4f, burst), place);
    // These stars leave at nearly equal speeds and so form the outer shell, while the sparks
    // emitted next, at 200 to 900, fill the space inside it.
    Emit(effect,
         {.sprite = "fx_star",
          .colors = {color},
          .burst = 70,
          .delay = burst,
          .lifetime = {0.9f, 1.3f},
          .speed = {950, 1250},
          .gravity = {0, -260},
          .drag = 2.8f,
          .scale = {1, 1.4f},
          .endScale = 0.35f,
          .angle = kAnyAngle,
          .spin = {-200, 200}},
         place);
    Emit(effect,
         {.sprite = "fx_spark",
          .colors = {kWhite, color, kGold},
          .burst = 70,
          .delay = burst,
          .lifetime = {0.7f, 1.2f},
          .speed = {200, 900},
          .gravity = {0, -260},
          .drag = 2.8f,
          .scale = {0.7f, 1.3f},
          .endScale = 0.3f,
          .spin = kTumbling},
         place);
}

/// Evening falls on the map for a while, so that the fireworks stand out.
void AddDusk(SceneObject& object) {
    // The map darkens within 0.6 seconds, before the first burst at 0.7, and stays dark until 3.2.
    // The last rocket bursts at 1.25 + 0.5 = 1.75 and its stars live 1.3 seconds at most, so they
    // are gone by 3.05, before the light returns. Later or longer fireworks need a longer middle
    // stretch here.
    const Curve darkness{{0, 0}, {0.6f, 0.55f}, {3.2f, 0.55f}, {5, 0}};
    SceneObject& dusk = object.AddChild("Dusk");
    Sprite& sky = dusk.Add<Sprite>(Color::Hex(0x140c3c, 0), kWidestView);
    // The curve is a local and has to be copied. The sprite may be held by reference because it
    // sits on the same object as the animator that calls this function.
    const auto pose = [darkness, &sky](SceneObject&, float time) { sky.SetAlpha(darkness.Evaluate(time)); };
    dusk.Add<Animator>("dusk").AddMotion("dusk", {.length = darkness.Length(), .pose = pose});
}

void BuildLevelFinish(SceneObject& object) {
    // At this depth the whole effect, the dusk included, stays behind the HUD, so the darkness
    // does not cover the interface.
    object.localPosition.z = kFireworksDepth;
    auto& effect = AddEffect<EffectFinishLevel>(object, Layer::Interface);
    AddDusk(object);
    // The last argument is the delay before take-off. The gaps of 0.15 to 0.25 seconds make the
    // rockets overlap, each with its own colour and place.
    AddFirework(effect, {-560, 260}, kPink, 0.2f);
    AddFirework(effect, {540, 320}, kSky, 0.45f);
    AddFirework(effect, {-120, 60}, kLime, 0.7f);
    AddFirework(effect, {700, -60}, kFlame, 0.9f);
    AddFirework(effect, {-720, -80}, kViolet, 1.05f);
    AddFirework(effect, {60, 330}, kGold, 1.25f);

    // The effect does not wait for the confetti, which fills the calm before the finish window.
    object.AddChild("Confetti", {0, 800, 0})
        .Add<ParticleSystem>(Emitter{.sprite = "fx_confetti",
                                     .colors = {kPink, kSky, kLime, kViolet, kFlame, kGold},
                                     .rate = 130,
                                     .duration = 2.2f,
                                     .delay = 1.4f,
                                     .area = {2700, 40},
                                     .lifetime = {2, 2.4f},
                                     .speed = {350, 750},
                                     .direction = {255, 285},
                                     .scale = {1, 1.7f},
                                     .angle = kAnyAngle,
                                     .spin = kTumbling,
                                     .fadeOut = 0.25f});
}

void BuildBuildingEnd(SceneObject& object) {
    auto& effect = AddEffect(object);
    Emitter cloud = Puffs(16, 420, 1.2f);
    // Without an area the puffs would all start from one point; this spreads them over the foot of
    // the building.
    cloud.area = {90, 60};
    Emit(effect, cloud, {0, 20});
    Emit(effect, StarBurst(12, 520), {0, 40});
}

void BuildBuildingLevelUp(SceneObject& object) {
    auto& effect = AddEffect<EffectBuildingLevelUp>(object);
    Emit(effect, Flash("fx_glow", kGold, 2, 1.8f, 0.7f), {0, 60});
    Emit(effect, Puffs(12, 440, 1.1f), {0, 10});
    Emit(effect, StarBurst(16, 600), {0, 70});
    // The burst sends one arrow at once, and the rate adds about 9 * 0.9 = 8 more while the effect
    // lasts.
    Emit(effect,
         {.sprite = "fx_arrow_up",
          .burst = 1,
          .rate = 9,
          .duration = 0.9f,
          .area = {190, 70},
          .lifetime = {0.8f, 1},
          .speed = {190, 270},
          .direction = kUpward,
          .scale = {0.8f, 1.25f},
          .fadeIn = 0.15f},
         {0, 20});
    Emit(effect, Glitter(GoldTints(), {220, 180}, 1), {0, 70});
}

void BuildBuildingLoop(SceneObject& object) {
    auto& effect = AddEffect(object);
    // This emitter loops, so the dust has no end of its own and lasts until something stops or
    // removes the effect. The burst of two makes it visible at once, and after that about 8 * 0.9
    // = 7 puffs are alive at a time.
    Emit(effect,
         {.sprite = "fx_smoke",
          .colors = {kDust.WithAlpha(0.75f), kCream.WithAlpha(0.75f)},
          .burst = 2,
          .rate = 8,
          .loop = true,
          .area = {130, 40},
          .lifetime = {0.7f, 1.1f},
          .speed = {30, 80},
          .direction = {30, 150},
          .scale = {0.4f, 0.7f},
          .endScale = 1.8f,
          .angle = kAnyAngle,
          .spin = {-50, 50},
          .fadeIn = 0.15f,
          .fadeOut = 0.6f},
         {0, -10});
}

void BuildStoneDestruction(SceneObject& object) {
    auto& effect = AddEffect(object);
    // The puffs are small and slow, from 36 to 90 units a second, so that they do not hide the
    // chips.
    Emit(effect, Puffs(2, 90, 0.4f));
    Emit(effect, Chips("fx_stone_chip", 5));
    Emit(effect, Flash("fx_spark", kWhite, 1, 1.8f, 0.14f));
}

void BuildWoodDestruction(SceneObject& object) {
    auto& effect = AddEffect(object);
    Emit(effect, Puffs(2, 90, 0.35f));
    Emit(effect, Chips("fx_wood_chip", 5));
}

void BuildWorkSpark(SceneObject& object) {
    auto& effect = AddEffect(object);
    Emit(effect, Flash("fx_spark", kCream, 1, 2, 0.14f));
    // Chips supplies the leap and fall; only the colours and the size are replaced, which must
    // happen before Emit takes its copy.
    Emitter sparks = Chips("fx_star", 5);
    sparks.colors = GoldTints();
    sparks.scale = {0.4f, 0.7f};
    Emit(effect, sparks);
}

/// An amount that pops up, moves along `height` and fades.
void BuildAmount(SceneObject& object, Color color, const Curve& height) {
    object.localPosition.z = kAmountDepth;
    auto& effect = AddEffect<EffectResource>(object, Layer::Popups);

    SceneObject& body = object.AddChild("Amount");

    // The halo tells the icon from a pile that lies on the map. It is the interface's copy of the glow, on
    // the icon's page, since the amounts of a group overlap and each page would be a draw call of its own.
    AddPanel(body, "amount_glow", {}, {330, 220}).color = kCream;
    TextStyle number = OnWood(72);
    number.color = color;
    number.outline = 4.5f;
    // The slot is filled in later through the effect, but it has to be created before the pose
    // below gathers the graphics.
    effect.slot = AddAmountSlot(body, {-38, 0}, 84, number);

    const float length = height.Length();
    // The list of graphics is taken once, when the lambda is made, so a graphic added to the body
    // afterwards would not fade with the rest. The size starts at 0.3, overshoots to 1.15 at 0.14
    // seconds and settles at 1 by 0.26.
    const auto pose = [height, graphics = body.GetAllInChildren<Graphic>(),
                       size = Curve{{0, 0.3f, 0, 9}, {0.14f, 1.15f}, {0.26f, 1}},
                       alpha = Curve::Linear({{length - 0.35f, 1}, {length, 0}})](SceneObject& amount,
                                                                                  float time) {
        // Only the child moves and grows. The effect's own object keeps the position it was given
        // and the depth set above.
        amount.localPosition.y = height.Evaluate(time);
        amount.localScale = Vec3(size.Evaluate(time));
        for (Graphic* graphic : graphics) graphic->SetAlpha(alpha.Evaluate(time));
    };
    Animator& animator = body.Add<Animator>("float");
    animator.AddMotion("float", {.length = length, .pose = pose});
    // There are no particle systems in this effect, so the animator is listed with it instead.
    effect.animations.emplace_back(animator);
}

void BuildLoss(SceneObject& object) {
    // A loss sinks from 50 to -140 and a gain climbs from 60 to 250. Both cover 190 units in 1.3
    // seconds, so they move at one pace in opposite directions.
    BuildAmount(object, Color::Hex(0xffb8a4), Curve::Linear({{0, 50}, {1.3f, -140}}));
}

void BuildGain(SceneObject& object) {
    BuildAmount(object, Color::Hex(0xd0ff8c), Curve::Linear({{0, 60}, {1.3f, 250}}));
}

void BuildResourceGroup(SceneObject& object) {
    // The group only gathers other effects and shows nothing itself, so it does without AddEffect
    // and its layer and clock settings.
    object.Add<EffectResourcesGroup>();
}

void BuildFarmGrow(SceneObject& object) {
    auto& effect = AddEffect(object);
    Emit(effect, Flash("fx_glow", kLime.WithAlpha(0.7f), 1.2f, 1.8f, 0.8f), {0, 20});
    // The leaves are thrown up in a fan, and the weak gravity and the drag let them float down
    // more gently than chips.
    Emit(effect, {.sprite = "fx_leaf",
                  .colors = {kLime, Color::Hex(0x4cc23c)},
                  .burst = 9,
                  .area = {130, 40},
                  .lifetime = {0.7f, 1.1f},
                  .speed = {160, 300},
                  .direction = {55, 125},
                  .gravity = {0, -260},
                  .drag = 1.6f,
                  .scale = {0.6f, 1},
                  .angle = kAnyAngle,
                  .spin = {-260, 260}});
    Emit(effect, Glitter({kCream, kLime, kGold}, {170, 80}, 0.6f), {0, 20});
}

ParticleSystem& AddStarTrail(SceneObject& object, std::vector<Color> colors, float rate) {
    // The trail loops, so it goes through AddParticles and not Emit: in particleSystems it would
    // be a system that never finishes. The caller stores the returned system in starParticles
    // instead. With a rate of 40 and lives of about 0.35 seconds, some 14 stars are alive at once.
    return AddParticles(object, {.sprite = "fx_star",
                                 .colors = std::move(colors),
                                 .rate = rate,
                                 .loop = true,
                                 .area = {40, 40},
                                 .lifetime = {0.25f, 0.45f},
                                 .speed = {10, 70},
                                 .scale = {0.4f, 0.8f},
                                 .endScale = 0.2f,
                                 .angle = kAnyAngle,
                                 .spin = kTumbling});
}

void BuildItemFly(SceneObject& object) {
    auto& effect = AddEffect<EffectItemFly>(object);
    effect.starParticles = AddStarTrail(object, GoldTints(), 40);
    effect.itemSprite = object.AddChild("Item").Add<Sprite>();
    // The pop-in is put on the child with the picture, so that it scales the item and not the
    // trail.
    AddPopIn(effect.itemSprite->Object(), 0.3f);
}

void BuildSeed(SceneObject& object) {
    auto& effect = AddEffect<EffectSeed>(object);
    effect.starParticles = AddStarTrail(object, {kLime, kGold, kCream}, 70);
    AddSprite(object, "fx_glow").color = kLime.WithAlpha(0.7f);
    effect.seedSprite = object.AddChild("Seed").Add<Sprite>();
}

void BuildCommonMagic(SceneObject& object) {
    auto& effect = AddEffect(object);
    Emitter stars = StarBurst(16, 420);
    // StarBurst brings its own colours, which are replaced here so that the stars match the violet
    // glow and ring.
    stars.colors = {kViolet, kSky, kPink};
    Emit(effect, Flash("fx_glow", kViolet, 1.4f, 2, 0.7f));
    Emit(effect, Flash("fx_ring", kViolet, 0.4f, 6, 0.55f));
    Emit(effect, stars);
    Emit(effect, Glitter({kViolet, kCream}, {150, 120}, 0.7f));
}

void BuildBoostAvailable(SceneObject& object) {
    // On the interface layer the effect does not follow the world's clock, so it plays on while
    // the world stands still.
    auto& effect = AddEffect(object, Layer::Interface);
    Emit(effect, Flash("fx_glow", kCream, 1.4f, 1.6f, 0.45f));
    Emit(effect, Flash("fx_ring", kGold, 1.2f, 2, 0.5f));
    // The same ring again, 0.2 seconds later, makes a second ripple behind the first. Both grow
    // from 1.2 to 2.4.
    Emit(effect, Flash("fx_ring", kCream, 1.2f, 2, 0.5f, 0.2f));
    Emit(effect, StarBurst(16, 480));
}

void BuildButterflies(SceneObject& object) {
    auto& effect = AddEffect(object);
    Emit(effect, Puffs(12, 320, 1.2f), {0, 50});
    // Two butterflies come at once and about 26 * 0.55 = 14 more follow. They leave through the
    // upper half and 10 degrees below level on either side, and the positive gravity carries them
    // up. The angle stays within 35 degrees so that none flies upside down.
    Emit(effect,
         {.sprite = "butterfly",
          .colors = {kPink, kSky, kGold, kViolet, kFlame},
          .burst = 2,
          .rate = 26,
          .duration = 0.55f,
          .area = {90, 110},
          .lifetime = {1.6f, 2.4f},
          .speed = {200, 400},
          .direction = {-10, 190},
          .gravity = {0, 130},
          .drag = 1.1f,
          .scale = {1.1f, 1.6f},
          .angle = {-35, 35},
          .spin = {-20, 20},
          .fadeIn = 0.05f,
          .fadeOut = 0.3f},
         {0, 60});
    Emit(effect, Glitter({kCream, kPink}, {170, 150}, 0.7f), {0, 60});
}

}  // namespace

void SetEffectTemplates(EffectManager& manager) {
    using enum EffectType;
    // The assignment replaces the whole table, and no effect is built here: a builder runs when
    // its effect is made. A new effect type needs a row of its own, and the string is only the
    // template's name, which may differ from that of the type.
    manager.templates = {
        {kEffect_LevelFinish, {"Fireworks", BuildLevelFinish}},
        {kEffect_BuildingEnd, {"BuildingEnd", BuildBuildingEnd}},
        {kEffect_BuildingLevelUp, {"BuildingLevelUp", BuildBuildingLevelUp}},
        {kEffect_BuildingLoop, {"BuildingDust", BuildBuildingLoop}},
        {kEffect_StoneDestruction, {"StoneChips", BuildStoneDestruction}},
        {kEffect_WoodDestruction, {"WoodChips", BuildWoodDestruction}},
        {kEffect_WorkSpark, {"WorkSpark", BuildWorkSpark}},
        {kEffect_FallDownResource, {"Loss", BuildLoss}},
        {kEffect_FlyUpResources, {"Gain", BuildGain}},
        {kEffect_ResourceGroup, {"ResourceGroup", BuildResourceGroup}},
        {kEffect_FarmGrow, {"FarmGrow", BuildFarmGrow}},
        {kEffect_ItemFly, {"ItemFly", BuildItemFly}},
        {kEffect_Seed, {"Seed", BuildSeed}},
        {kEffect_CommonMagic, {"Magic", BuildCommonMagic}},
        {kEffect_BoostAvailable, {"BoostReady", BuildBoostAvailable}},
        {kEffect_Butterflies, {"Butterflies", BuildButterflies}},
    };
}

}  // namespace hearthward
