/*
 * Builds the loading screen and hands the progress bar and its fill to the loader, which is
 * created first.
 */
#include "scenes/frontend/loader_scene.h"

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/bars.h"
#include "frontend/loader/loader.h"
#include "frontend/menu/logo_loader.h"
#include "scenes/level/level_scene.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "simulation/backdrop/background.h"

namespace hearthward {
namespace {

void Build(SceneObject& root) {
    AddBackdropBaker(root);

    SceneObject& stage = AddStage(root);
    AddPicture(stage, "Pictures/loading.webp", {}, kWidestView);
    SceneObject& logo = stage.AddChild("Logo", {0, 500, 0});
    logo.localScale = {0.85f, 0.85f, 1};
    logo.Add<LogoLoader>().logoRender = logo.Add<Sprite>();
    AddLabel(stage, "loader_txt_loading", {0, -520}, OnWood(52, {1200, 70}));

    auto& loader = root.AddChild("Loader").Add<Loader>();
    loader.progress = AddProgressBar(stage, "Progress", {0, -615}, {1200, 56}, "bar_fill_gold");
    // The fill is found by name and used without a check, so the bar must have a child called
    // "Fill" that carries a sprite.
    loader.progressRender = loader.progress->Object().FindChild("Fill")->Get<Sprite>();
}

}  // namespace

SceneDefinition LoaderScene() {
    // The list is made when it is asked for, not when the scene is defined, so it names the
    // backdrop of the level that is current at that moment.
    return {Build, {"interface"}, [] {
                return std::vector<std::string>{"Pictures/loading.webp", LogoLoader::LogoPath(),
                                                Background::PicturePath(Player::I().CurrentLevel())};
            }};
}

}  // namespace hearthward
