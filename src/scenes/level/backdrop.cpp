/*
 * Builds the scenery of a level in two branches under the root. The visible branch, "Background",
 * holds the ground, water, decorations, mist and one pack of drifting particles for each land. The
 * other, "BackTextureManager", lies on the offscreen layer with its own camera, the decoration
 * template and the picture of the air. AddBackdrop makes the visible branch and then calls
 * AddBackdropBaker, whose Background component receives pointers to the particle packs. Mist and
 * packs start inactive.
 */
#include "scenes/level/backdrop.h"

#include <algorithm>
#include <array>

#include "engine/drawing/camera.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "scenes/level/level_scene.h"
#include "simulation/backdrop/back_texture_manager.h"
#include "simulation/backdrop/background.h"
#include "simulation/backdrop/background_manager.h"
#include "simulation/backdrop/base_env_object.h"
#include "simulation/backdrop/environment_manager.h"
#include "simulation/backdrop/fog_animation.h"
#include "simulation/backdrop/render_background.h"
#include "simulation/backdrop/water_surface.h"

namespace hearthward {
namespace {

// Only the size is set here, so that the picture spans the widest view. Which image it shows is
// left to the component that is given the sprite.
Sprite& AddFullPicture(SceneObject& parent, std::string name) {
    auto& picture = parent.AddChild(std::move(name)).Add<Sprite>();
    picture.size = kWidestView;
    return picture;
}

/// Makes an emitter fill the whole view, for ever.
Emitter Drifting(Emitter emitter) {
    emitter.loop = true;
    emitter.prewarm = true;
    emitter.area = kWidestView;
    emitter.fadeIn = 0.2f;
    emitter.fadeOut = 0.3f;
    return emitter;
}

/// What drifts in the air of each land, in the order of the campaign.
std::array<Emitter, Background::kLands> AirOfTheLands() {
    // Directions are in degrees, with 90 pointing up: leaves at 215 to 250 sink to the left, sand
    // at -8 to 2 blows almost level to the right, and embers at 60 to 105 rise.
    const Emitter leaves{.sprite = "fx_leaf",
                         .colors = {Color::Hex(0xb6e05a), Color::Hex(0x7cc24a), Color::Hex(0xf2d95c)},
                         .rate = 1.5f,
                         .lifetime = {6, 9},
                         .speed = {50, 90},
                         .direction = {215, 250},
                         .scale = {0.55f, 0.9f},
                         .angle = {0, 360},
                         .spin = {-90, 90}};
    const Emitter sand{.sprite = "fx_sand",
                       .colors = {Color::Hex(0xfff0c8, 0.7f), Color::Hex(0xf2cf8e, 0.7f)},
                       .rate = 5,
                       .lifetime = {2.5f, 4},
                       .speed = {160, 280},
                       .direction = {-8, 2},
                       .scale = {0.8f, 1.6f}};
    const Emitter snow{.sprite = "fx_snowflake",
                       .colors = {kWhite.WithAlpha(0.85f)},
                       .rate = 9,
                       .lifetime = {5, 8},
                       .speed = {55, 110},
                       .direction = {245, 275},
                       .scale = {0.35f, 0.8f},
                       .angle = {0, 360},
                       .spin = {-40, 40}};
    const Emitter embers{.sprite = "fx_ember",
                         .colors = {Color::Hex(0xffb347), Color::Hex(0xff7433), Color::Hex(0xffdf80)},
                         .rate = 6,
                         .lifetime = {3, 6},
                         .speed = {40, 100},
                         .direction = {60, 105},
                         .scale = {0.4f, 0.9f},
                         .endScale = 0.4f};
    const Emitter spores{.sprite = "fx_glow",
                         .colors = {Color::Hex(0x8ff5e0), Color::Hex(0xd9a6ff), Color::Hex(0xa8d4ff)},
                         .rate = 5,
                         .lifetime = {5, 8},
                         .speed = {10, 35},
                         .scale = {0.15f, 0.35f}};
    // The position in this list is the index of the land, so a reordering would give lands each
    // other's weather. More entries than kLands would not compile, while fewer would leave the
    // last lands with default emitters.
    return {Drifting(leaves), Drifting(sand), Drifting(snow), Drifting(embers), Drifting(spores)};
}

void AddDrift(SceneObject& backdrop, Background& air) {
    // The results overwrite elements from begin() on, so m_ParticlesPacks must already have room
    // for kLands pointers. The packs are children of the backdrop, although the Background that
    // keeps the pointers belongs to the offscreen branch.
    std::ranges::transform(AirOfTheLands(), air.m_ParticlesPacks.begin(), [&](const Emitter& emitter) {
        SceneObject& pack = backdrop.AddChild("Particles");
        pack.layer = Layer::Overhead;
        pack.Add<ParticleSystem>(emitter);
        pack.SetActive(false);
        return &pack;
    });
}

SceneObject& AddMist(SceneObject& backdrop) {
    constexpr Vec2 kBanks[] = {{-1000, 520}, {-150, 620},  {850, 480}, {-1100, -150},
                               {1100, -80},  {-650, -620}, {550, -600}};

    SceneObject& mist = backdrop.AddChild("Mist");
    mist.SetActive(false);
    float speed = 0.7f;
    for (const Vec2& place : kBanks) {
        SceneObject& bank = mist.AddChild("Fog", {place, 0});
        bank.localScale = {2.6f, 2.2f, 1};
        bank.Add<Sprite>("fog");
        // The two speeds add up to 2: the first bank gets 0.7 and 1.3, the fourth 1 and 1, the
        // seventh 1.3 and 0.7. No two banks share a pair, so they do not move in step.
        bank.Add<FogAnimation>(speed, 2 - speed);
        speed += 0.1f;
    }
    return mist;
}

}  // namespace

void AddBackdrop(SceneObject& root) {
    SceneObject& backdrop = root.AddChild("Background");
    backdrop.layer = Layer::Backdrop;
    backdrop.followsWorldClock = true;

    auto& manager = backdrop.Add<BackgroundManager>();
    manager._backgroundRenderer = AddFullPicture(backdrop, "Ground");
    manager.waterTile = backdrop.AddChild("Water").Add<WaterSurface>();
    manager.waterTile->SetAlpha(0.5f);
    backdrop.Add<RenderBackground>().quad = AddFullPicture(backdrop, "Decorations");
    manager.levelEffect = AddMist(backdrop);
    // The baker is made first, as an argument, and hangs on the root beside the backdrop, not
    // under it.
    AddDrift(backdrop, AddBackdropBaker(root));
}

Background& AddBackdropBaker(SceneObject& root) {
    SceneObject& baker = root.AddChild("BackTextureManager");
    baker.layer = Layer::Offscreen;

    auto& camera = baker.Add<Camera>();
    // Disabled, the camera does not draw on its own with every frame. BackTextureManager holds it
    // for when a picture is wanted.
    camera.SetEnabled(false);
    baker.Add<BackTextureManager>().backTextureCamera = camera;

    baker.AddChild("Environment").Add<EnvironmentManager>().baseEnvObjectTemplate = {
        "Decoration", [](SceneObject& decoration) {
            // The right side of an assignment is evaluated first, so the sprite is already on the
            // object when BaseEnvObject is added.
            decoration.Add<BaseEnvObject>().spriteEnvObject = decoration.Add<Sprite>();
        }};

    // Baked over the decorations, the land's light and haze cost nothing in play.
    auto& air = baker.Add<Background>();
    air.backSprite = AddFullPicture(baker, "Air");
    // A smaller z is nearer to the camera, which puts the air in front of the decorations when
    // both are drawn into one picture.
    air.backSprite->Object().localPosition.z = -1;
    return air;
}

}  // namespace hearthward
