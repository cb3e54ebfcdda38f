#include "engine/scene/scene_loader.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

namespace hearthward {

void SceneLoader::AddScene(std::string name, SceneDefinition definition) {
    scenes.insert_or_assign(std::move(name), std::move(definition));
}

void SceneLoader::AddTemplate(Template source) {
    Template& slot = templates[source.name];
    slot = std::move(source);
}

Template SceneLoader::FindTemplate(const std::string& name) const {
    const auto found = templates.find(name);
    if (found != templates.end()) return found->second;
    LogError("There is no template named {}", name);
    return {};
}

std::vector<std::string> SceneLoader::SceneNames() const {
    std::vector<std::string> names;
    names.reserve(scenes.size());
    for (const auto& [name, definition] : scenes) names.push_back(name);
    return names;
}

void SceneLoader::Load(const std::string& name) {
    LoadInBackground(name)->allowActivation = true;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(const std::string& name) {
    const auto scene = scenes.find(name);
    if (scene == scenes.end()) {
        LogError("There is no scene named {}", name);
        return std::make_shared<SceneLoad>(SceneLoad{.isDone = true});
    }
    comingScene = name;
    const SceneDefinition& definition = scene->second;
    GetAssets().BeginPreload(definition.atlases,
                             definition.pictures ? definition.pictures() : std::vector<std::string>{});
    return load = std::make_shared<SceneLoad>();
}

void SceneLoader::ChangeSceneIfDue() {
    Assets& assets = GetAssets();
    assets.FreeOnePage();
    if (!load) return;
    // Taking in all that is left in one frame would stall it, so even a scene loaded at once waits for it,
    // and a frame that took in a page leaves the building to the next.
    const bool wasIn = assets.PreloadedShare() == 1;
    load->progress = SceneLoad::kReady * assets.ContinuePreload();
    if (!load->allowActivation || !wasIn) return;

    *std::exchange(load, nullptr) = {.progress = 1, .allowActivation = true, .isDone = true};
    const std::string name = comingScene;
    World& world = GetWorld();
    world.ClearScene();
    assets.FinishPreload();

    activeScene = name;
    LogDebug("Scene {} begins", name);
    world.Build(world.SceneRoot(), [&] { scenes.at(name).build(world.SceneRoot()); });

    // What gave way as it woke, such as a second copy of a manager, neither starts nor is drawn.
    world.FinishDestruction();
}

}  // namespace hearthward
