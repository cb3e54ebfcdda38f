#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "framework/singleton.h"

namespace hearthward {

class Animator;
class SceneFade;
class Text;
class zvWindowManager;

/// Runs the frame around a level: fades it in, slides the HUD, plays the finish and takes every way out.
class GameGUIManager final : public zvLocalSingletonBehaviour<GameGUIManager> {
public:
    void OpenPausePanel();
    void OpenFinishPanel();

    /// Slides the whole HUD in.
    void ShowGamePanel() { Show(true); }

    /// Slides the HUD in or out, with the boost bar or without.
    void Show(bool boosters);
    void Hide(bool boosters);

    void UIBlockerSetActive(bool val);

    /// What the pictures of the HUD's strips cover, in pixels of the screen.
    std::vector<Rect> HudBounds() const;

    /// Stores the win, lets off the fireworks and then opens the finish window.
    void FinishLevel();

    /// Starts the level again, or goes on to the comic or the map that follows it.
    void MoveToGame(bool isRestart);
    void MoveToMetaMap();
    void MoveToMainMenu();

    void UpdateChangeTutorialButton();
    void OnChangeTutorialEnabledButton_clicked();

    Ref<zvWindowManager> windowManager;
    Ref<Animator> bottomPanelAnim;
    Ref<Animator> resourcesPanelAnim;
    Ref<Animator> leftButtonsPanelAnim;
    Ref<Animator> timerPanelAnim;
    Ref<Animator> boostsPanelAnim;
    Ref<SceneFade> shadowScene;

    /// While active it swallows taps on the map.
    Ref<SceneObject> uiBlocker;

    Ref<SceneObject> changeTutorialEnabledButton;
    Ref<Text> changeTutorialEnabledLabelText;

    /// Holds the HUD's controls, which take no taps during the fireworks.
    Ref<SceneObject> canvasInput;

    /// The strips move by tweening their local y; otherwise they play their clips.
    bool useTweens = false;
    float topPanels_show = 0;
    float topPanels_hide = 0;
    float bottomPanels_show = 0;
    float bottomPanels_hide = 0;
    float timeShow = 1;
    float timeHide = 1;
    Ease tweenType = Ease::Linear;

    /// Whether a level, by its number, has a tutorial that is not over. While unset, none has.
    std::function<bool(int level)> hasTutorial;

    /// The start window has been accepted, and then the start message: between them the mission arrows show.
    Event<> event_missionShown;
    Event<> event_missionHidden;

private:
    enum class Exit { Restart, Onward, Map, Menu };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void TweenStrips(float top, float bottom, float duration, bool boosters);
    void Leave(Exit exit);
    Routine IE_FadeIn();
    Routine IE_FinishLevel();
    Routine IE_FadeOut(Exit exit);

    bool isFinished = false;
};

}  // namespace hearthward
