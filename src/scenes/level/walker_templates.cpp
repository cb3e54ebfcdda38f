/*
 * Builds whatever walks on the map, crew and enemies alike, together with the particle effects
 * they leave behind. AddWalker makes the common base, an object with a turned model that carries
 * the sprite and the animator, and AddCrewMember adds the effects of the crew to it. The build
 * functions then attach loads, triggers and sounds, and tie named animator events to methods of
 * the walker. SetWalkerTemplates registers the results, the chest with the scene loader and the
 * others with the ObjectsManager.
 */
#include "scenes/level/walker_templates.h"

#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/drawing/mesh.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "engine/input/tap_item.h"
#include "engine/input/trigger.h"
#include "engine/scene/scene_loader.h"
#include "objects/crew/fireman.h"
#include "objects/crew/humorist.h"
#include "objects/crew/wizard.h"
#include "objects/crew/worker.h"
#include "objects/enemies/chest.h"
#include "objects/enemies/claw.h"
#include "objects/enemies/enemy_unit.h"
#include "objects/enemies/gremlin.h"
#include "objects/enemies/loop_sound.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

constexpr float kFacingThePlayer = 180;

/// Generous, since the player aims at something that moves.
constexpr Circle kTapArea{85, {0, 50}};

/// A one-off spray of particles over the map, from `height` above its origin.
Template Burst(std::string name, float height, std::vector<Emitter> emitters) {
    // The template owns its emitters and copies them at each use, so it can be built from any
    // number of times. Each emitter gets a child named after its sprite, and all of them sit at
    // the same height.
    return {std::move(name), [height, emitters = std::move(emitters)](SceneObject& object) {
                object.layer = Layer::Overhead;
                object.followsWorldClock = true;
                for (const Emitter& emitter : emitters)
                    object.AddChild(emitter.sprite, {0, height, 0}).Add<ParticleSystem>(emitter);
            }};
}

Emitter Puff(Color color) {
    // All 14 clouds come at once, since no rate is given. The drag brakes them while they swell
    // and fade.
    return {.sprite = "fx_smoke",
            .colors = {color},
            .burst = 14,
            .area = {70, 60},
            .lifetime = {0.5f, 0.9f},
            .speed = {60, 170},
            .drag = 2.5f,
            .scale = {0.8f, 1.3f},
            .endScale = 1.5f,
            .angle = {0, 360},
            .fadeOut = 0.6f};
}

Emitter Stars(Color color) {
    // Has no gravity, unlike StarBurst, so these stars fly straight out and slow down.
    return {.sprite = "fx_star",
            .colors = {color, kWhite},
            .burst = 12,
            .lifetime = {0.6f, 1},
            .speed = {180, 340},
            .drag = 2.5f,
            .scale = {0.5f, 0.9f},
            .endScale = 0.3f,
            .spin = {-200, 200}};
}

Template CastEffect() {
    const Color violet = Color::Hex(0xc9a0ff);
    const Color mint = Color::Hex(0x8ff5dc);
    // One ring comes at once and about two more follow in 0.8 seconds, so they spread one behind
    // the other.
    const Emitter ring{.sprite = "fx_ring",
                       .colors = {mint},
                       .burst = 1,
                       .rate = 3,
                       .duration = 0.8f,
                       .lifetime = {0.7f},
                       .scale = {0.4f},
                       .endScale = 5,
                       .fadeOut = 0.8f};
    // A steady stream and no burst: 36 a second for 1.3 seconds, about 47 sparks, which rise
    // within 10 degrees of straight up.
    const Emitter sparks{.sprite = "fx_spark",
                         .colors = {violet, mint, kWhite},
                         .rate = 36,
                         .duration = 1.3f,
                         .area = {150, 70},
                         .lifetime = {0.6f, 1},
                         .speed = {80, 190},
                         .direction = {80, 100},
                         .scale = {0.5f, 1},
                         .endScale = 0.3f,
                         .fadeIn = 0.15f};
    return Burst("CastEffect", 40, {ring, sparks, Stars(violet)});
}

Template Splash() {
    const Color water = Color::Hex(0x8fd8ff);
    // The drops leave within 35 degrees of straight up. Even the fastest, at 480, turns after 480
    // / 1100 = 0.44 seconds, about 105 up. The shortest life is 0.6 seconds, so each drop is seen
    // falling again.
    const Emitter drops{.sprite = "fx_drop",
                        .colors = {water, Color::Hex(0x4fb4f0)},
                        .burst = 30,
                        .area = {60, 20},
                        .lifetime = {0.6f, 0.9f},
                        .speed = {260, 480},
                        .direction = {55, 125},
                        .gravity = {0, -1100},
                        .scale = {0.7f, 1.2f}};
    // Takes the shape of a puff and replaces its list of colours, so the one passed here does not
    // count.
    Emitter foam = Puff(kWhite);
    foam.colors = {kWhite, Color::Hex(0xdff4ff), water};
    return Burst("Splash", 40, {foam, drops});
}

/// Makes the object a walker whose clips are those of the family `who`.
template <class Walker>
Walker& AddWalker(SceneObject& object, const std::string& who) {
    object.layer = Layer::Upright;
    object.followsWorldClock = true;
    auto& walker = object.Add<Walker>();

    SceneObject& model = object.AddChild("model");
    // Only the model is turned. Children of the walker object itself, such as the fireman's cage,
    // keep their own direction.
    model.localRotation.y = kFacingThePlayer;
    model.Add<Sprite>();
    walker.modelTransform = model;
    walker.animator = model.Add<Animator>();
    walker.animator->hasFacings = true;
    // The walker picks its clips itself, so none may start by itself when the model appears.
    walker.animator->playAutomatically = false;
    // The prefix lets all walkers use the same short clip names: for "worker" it is "worker/".
    walker.animator->SetClipPrefix(who + "/");
    return walker;
}

template <class Member>
Member& AddCrewMember(SceneObject& object, const std::string& who, ResourceType type) {
    auto& unit = AddWalker<Member>(object, who);
    unit.unitType = type;

    // The effects hang on the model and not on the object, so they go out of sight along with it.
    unit.effect_stun = unit.modelTransform->AddChild("stun", {0, 110, -1});
    // The type of `unit` depends on the template parameter, so the compiler needs the word
    // `template` before Add here and below.
    unit.effect_stun->template Add<Sprite>();
    unit.effect_stun->template Add<Animator>("stun_stars");
    unit.effect_stun->SetActive(false);

    unit.effect_speedBoost = unit.modelTransform->AddChild("trail", {0, 40, 1});
    // Drawn on the ground, under the feet of those who walk.
    unit.effect_speedBoost->layer = Layer::Flat;
    Trail& trail = unit.effect_speedBoost->template Add<Trail>();
    trail.color = Color::Hex(0xfff0a8, 0.6f);
    trail.width = 44;
    return unit;
}

Sprite& AddLoad(BaseMoveableObject& carrier, float height) {
    auto& load = carrier.modelTransform->AddChild("load", {0, height, -1}).Add<Sprite>();
    // Hides just the sprite and leaves the object active. The carrier shows it again through the
    // reference it keeps.
    load.SetEnabled(false);
    return load;
}

void AddTapArea(BaseObject& walker) {
    // The circle belongs to the walker object and reaches from 35 below its origin to 135 above.
    walker.Object().Add<Collider>(kTapArea);
    walker.uiItem = walker.Object().Add<TapItem>();
}

AudioSource& AddLoopSound(SceneObject& object, const std::string& name, bool playsOnEnable = true) {
    auto& source = object.Add<AudioSource>();
    // The name comes without folder and extension: "loop_claw" becomes "Sounds/loop_claw.ogg".
    source.clip = GetAssets().FindAudio("Sounds/" + name + ".ogg");
    source.loop = true;
    // The source is not started here. LoopSound gets it along with the choice whether it plays on
    // enabling.
    object.Add<LoopSound>(source, playsOnEnable);
    return source;
}

void BuildWorker(SceneObject& object) {
    auto& worker = AddCrewMember<Worker>(object, "worker", ResourceType::Res_Worker);
    worker.ico_res = AddLoad(worker, 88);
    worker.toolOffset = {55, 12};

    // On the model, so that a worker who is out of sight is out of reach.
    worker._collider = worker.modelTransform->AddChild("body");
    // Much smaller than the tap area of the enemies, which has a radius of 85.
    worker._collider->Add<Collider>(Circle{25});

    // The names have to match the events of the animator to the letter, spelling included. The
    // animator sits on a child of the worker's own object, so the two belong together for as long
    // as the worker exists.
    worker.animator->On("Spawn_PickEffect", Bind(&worker, &Worker::Spawn_PickEffect));
    worker.animator->On("Spawn_HummerEffect", Bind(&worker, &Worker::Spawn_HummerEffect));
    worker.animator->On("Spawn_AxeEffect", Bind(&worker, &Worker::Spawn_AxeEffect));
}

void BuildFireman(SceneObject& object) {
    auto& fireman = AddCrewMember<Fireman>(object, "fireman", ResourceType::Res_Fireman);
    // A child of the object and not of the model, so the cage does not depend on whether the model
    // is shown.
    fireman.cage = object.AddChild("cage", {0, 0, -2}).Add<Sprite>("fireman_cage");
    fireman.cage->SetEnabled(false);
    // Only the template is kept; the spray itself is made when the fireman needs it.
    fireman.cage_effect_template =
        Burst("CageEffect", 70, {Puff(Color::Hex(0xf3e3c4)), Stars(Color::Hex(0xffd75e))});

    fireman.animator->On("WaterHitFinished", Bind(&fireman, &Fireman::WaterHitFinished));
    fireman.animator->On("HonkOnEnemyDone", Bind(&fireman, &Fireman::HonkOnEnemyDone));
}

void BuildWizard(SceneObject& object) {
    auto& wizard = AddCrewMember<Wizard>(object, "wizard", ResourceType::Res_Wizard);
    wizard.ico_res = AddLoad(wizard, 125);
    wizard.effect_cast = CastEffect();

    wizard.animator->On("SpawnCastEffect", Bind(&wizard, &Wizard::SpawnCastEffect));
    wizard.animator->On("CastEffectEnded", Bind(&wizard, &Wizard::CastEffectEnded));
}

void BuildHumorist(SceneObject& object) {
    auto& humorist = AddCrewMember<Humorist>(object, "humorist", ResourceType::Res_Humorist);
    // A circle of 50 around the humorist, who is told through the two events below when something
    // enters or leaves it.
    auto& body = object.Add<Trigger>(50.0f);
    body.event_entered.Add(Bind(&humorist, &Humorist::OnTriggerEnter));
    body.event_exited.Add(Bind(&humorist, &Humorist::OnTriggerExit));
}

Template Beast(const std::string& who) {
    // The family name is copied into the template and picks the clips. The four beasts share
    // everything else, including the sound. They get no tap area, unlike the other enemies here.
    return {who, [who](SceneObject& object) {
                auto& beast = AddWalker<EnemyUnit>(object, who);
                // Silent when enabled, unlike the other enemies; the beast starts and stops the
                // sound through the source it keeps.
                beast.m_Audio = AddLoopSound(object, "loop_beast", false);
                beast.deathEffect =
                    Burst("Vanishing", 50, {Puff(Color::Hex(0xf1ece2)), Stars(Color::Hex(0xffd75e))});
                beast.waterEffect = Splash();
            }};
}

void BuildGremlin(SceneObject& object) {
    auto& gremlin = AddWalker<Gremlin>(object, "gremlin");
    gremlin.m_ResourceIcon = AddLoad(gremlin, 104);
    // Separate from the tap area: this circle of 60 is for what comes near the gremlin, the larger
    // one for the player's finger.
    gremlin.aCollider = object.Add<Trigger>(60.0f);
    AddTapArea(gremlin);
    // The returned source is not needed, because the sound starts by itself when the object is
    // enabled.
    AddLoopSound(object, "loop_gremlin");
    gremlin.animator->On("PickUpResource", Bind(&gremlin, &Gremlin::PickUpResource));
}

void BuildClaw(SceneObject& object) {
    auto& claw = AddWalker<ZqClaw>(object, "claw");
    claw.aCollider = object.Add<Trigger>(60.0f);
    AddTapArea(claw);
    AddLoopSound(object, "loop_claw");
    claw.animator->On("StopAttack", Bind(&claw, &ZqClaw::StopAttack));
}

void BuildChest(SceneObject& object) {
    auto& chest = AddWalker<Chest>(object, "chest");
    AddTapArea(chest);
    AddLoopSound(object, "loop_chest");
    // The event and the method have different names here, so a search for one does not find the
    // other.
    chest.animator->On("DeadEvent", Bind(&chest, &Chest::OnDead));
}

}  // namespace

void SetWalkerTemplates(ObjectsManager& objects) {
    objects.template_worker = {"Worker", BuildWorker};
    objects.template_fireman = {"Fireman", BuildFireman};
    objects.template_wizard = {"Wizard", BuildWizard};
    objects.template_humorist = {"Humorist", BuildHumorist};
    objects.template_enemy_bird = Beast("bird");
    objects.template_enemy_wolf = Beast("wolf");
    objects.template_enemy_lion = Beast("lion");
    objects.template_enemy_snake = Beast("snake");
    objects.template_gremlin = {"Gremlin", BuildGremlin};
    objects.template_claw = {"Claw", BuildClaw};
    // The chest has no field in ObjectsManager. It is registered under Chest::kTemplate, so
    // whoever makes one has to ask the scene loader for that name.
    GetScenes().AddTemplate({Chest::kTemplate, BuildChest});
}

}  // namespace hearthward
