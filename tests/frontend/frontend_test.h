#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "data/player.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "framework/windows/window_manager.h"
#include "platform/input_event.h"
#include "scenes/game.h"
#include "support/engine_test.h"

namespace hearthward {

class SceneObject;

/// Plays the game's real scenes by the names of their buttons.
class FrontendTest : public EngineTest {
protected:
    /// Starts the game afresh, and stops in the first scene once its managers are up.
    void Launch(const GameOptions& options = {}) {
        Restart();
        StartGame(options);
        RunFrames(5);
    }

    /// Goes straight to a scene, and waits for it to fade in.
    void Enter(const std::string& scene) {
        GetScenes().Load(scene);
        RunSeconds(1.2f);
    }

    /// Clicks a visible object, and waits for the windows to come to rest.
    void Press(std::string_view name) {
        const SceneObject* object = FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        Click(*object);
        RunSeconds(0.6f);
    }

    void Type(std::string text) {
        platform->Inject(TypingEvent{std::move(text)});
        RunFrames();
    }

    /// The scene that the loading screen is asked for within the next seconds; empty if it does not come up.
    std::string Destination() {
        return RunUntil([] { return Scene() == "Loader"; }, 2) ? Player::I().NextScene() : "";
    }

    static const std::string& Scene() { return GetScenes().ActiveScene(); }
    static bool IsShown(std::string_view name) { return FindObject(name) != nullptr; }

    static bool Reads(std::string_view words) {
        return std::ranges::any_of(FindAll<Text>(), [words](const Text* text) {
            return text->GetText().find(words) != std::string::npos;
        });
    }
};

}  // namespace hearthward
