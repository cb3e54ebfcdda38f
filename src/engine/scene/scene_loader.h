#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace hearthward {

struct SceneDefinition {
    /// Adds the scene's objects under the root. All of them are activated together afterwards.
    std::function<void(SceneObject& root)> build;

    /// The atlases whose names begin with one of these are in memory before the scene begins. Any other is
    /// loaded when it is first drawn, which costs that frame some time.
    std::vector<std::string> atlases;

    /// The picture files that the scene loads as it begins, asked for as its load starts. They are decoded
    /// with the atlases, so that `Assets::LoadPicture` finds them ready. One left out is decoded in the
    /// scene's first frame.
    std::function<std::vector<std::string>()> pictures;
};

/// A scene on its way in.
struct SceneLoad {
    /// Where `progress` stops until the scene may take over.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = false;
    bool isDone = false;
};

/// Knows the scenes and the named templates, and changes from one scene to another between frames.
class SceneLoader {
public:
    void AddScene(std::string name, SceneDefinition definition);
    void AddTemplate(Template source);

    /// An empty template, and a line in the log, when there is none of that name.
    Template FindTemplate(const std::string& name) const;

    std::vector<std::string> SceneNames() const;
    const std::string& ActiveScene() const { return activeScene; }

    /// The scene takes over at the end of the first frame in which its atlases and pictures are in; in a
    /// window that is a few frames later, while the present scene runs and shows on. An unknown name is
    /// logged and changes nothing.
    void Load(const std::string& name);

    /// Loads while the present scene runs on. For an unknown name the load is done at once, to no effect.
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);

    /// The engine's step.
    void ChangeSceneIfDue();

private:
    std::map<std::string, SceneDefinition> scenes;
    std::map<std::string, Template> templates;
    std::string activeScene;
    std::string comingScene;
    std::shared_ptr<SceneLoad> load;
};

}  // namespace hearthward
