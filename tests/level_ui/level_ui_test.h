#pragma once

#include <string>
#include <vector>

#include "data/player.h"
#include "engine/drawing/text.h"
#include "engine/scene/scene_loader.h"
#include "framework/app_timer.h"
#include "framework/windows/window_manager.h"
#include "level_ui/game_gui_manager.h"
#include "simulation/task_manager.h"
#include "support/level_test.h"

namespace hearthward {

/// A road with a hut on it, entered and left through the level's own windows.
class LevelUiTest : public LevelTest {
protected:
    LevelUiTest() {
        Road(4);
        hut = Put(ObjectType::Obj_House01, 0);
    }

    static GameGUIManager& Gui() { return GameGUIManager::I(); }
    static zvWindow& Window(const std::string& name) { return *Gui().windowManager->FindWindow(name); }
    static SceneObject& Button(const std::string& window, const std::string& name) {
        return *Window(window).Object().FindChild(name);
    }
    static float TimeScale() { return AppTimer::I().gameTimeScale(); }

    /// Every text that is being shown below an object.
    static std::vector<std::string> Texts(const SceneObject& object) {
        std::vector<std::string> texts;
        for (const Text* text : object.GetAllInChildren<Text>()) {
            if (text->IsLive()) texts.push_back(text->GetText());
        }
        return texts;
    }

    void AwaitWindow(const std::string& name) {
        ASSERT_TRUE(
            RunUntil([&] { return Window(name).IsShowed() && !Gui().windowManager->isAnimatePlaying(); }, 15))
            << name;
    }

    void Press(const std::string& window, const std::string& button) {
        AwaitWindow(window);
        Click(Button(window, button));
    }

    void OpenLevel() {
        WriteLevel();
        Load();
        AwaitWindow("StartPanel");
    }

    void PassStartWindows() {
        Press("StartPanel", "OkButton");
        Press("StartMessage", "StartButton");
        RunSeconds(0.6f);
    }

    void StartLevel() {
        OpenLevel();
        PassStartWindows();
    }

    void Win() {
        TaskManager::I().event_tasksCompleted.Raise();
        AwaitWindow("FinishPanel");
    }

    /// Runs through the fade, with an empty scene in place of the loading screen, and tells where that leads.
    std::string Destination() {
        GetScenes().AddScene("Loader", {[](SceneObject&) {}});
        EXPECT_TRUE(RunUntil([] { return GetScenes().ActiveScene() == "Loader"; }, 2));
        return Player::I().NextScene();
    }

    int hut = 0;
};

}  // namespace hearthward
