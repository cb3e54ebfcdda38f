/*
 * Carries a level from fade-in to exit. Start fades the scene in and opens the start window. When
 * the tasks are completed, FinishLevel stores the result and freezes the game, and a routine waits
 * for the effects before it opens the finish window. The ways out all go through Leave, which
 * closes the windows and fades to dark before a scene is loaded. Once set, isFinished keeps the
 * tutorial button hidden.
 */
#include "level_ui/game_gui_manager.h"

#include "data/audio/audio_manager.h"
#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "framework/app_timer.h"
#include "framework/windows/window_manager.h"
#include "level_ui/effects/effect_manager.h"
#include "level_ui/gui_panels_params.h"
#include "level_ui/popups/action_panels_manager.h"
#include "level_ui/scene_fade.h"
#include "objects/base_map_object.h"
#include "simulation/objects_manager.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

constexpr float kFadeInSpeed = 1.5f;
constexpr float kFadeOutSpeed = 2;
constexpr float kFanfareDelay = 3;
constexpr float kFireworkSoundDelay = 1;
constexpr float kEffectsPollInterval = 0.1f;

struct Comic {
    int afterLevel;
    std::size_t flag;
    const char* scene;
};

// Each entry ties a level to an index into the profile's seen marks, so a changed index would read
// another comic's mark.
constexpr Comic kComics[] = {
    {10, 1, "Comics02"}, {25, 2, "Comics03"},          {40, 3, "Comics04"},
    {50, 4, "Comics05"}, {60, 8, "SecondaryComics02"},
};

// The level equal to level_world4 still belongs to the first map.
const char* MapOf(int level) {
    return level > Player::level_world4 ? "SecondaryMetaMap" : "MetaMap";
}

/// The comic that follows a level, which hereby counts as seen; or else the level's map.
const char* TakeSceneAfter(int level) {
    for (const Comic& comic : kComics) {
        int& isSeen = Player::I().comicsShowed()[comic.flag];
        // Finishing level 25 for the first time sets flag 2 and gives Comics03; finishing it again
        // falls through to the map.
        if (comic.afterLevel == level && !isSeen) {
            isSeen = 1;
            return comic.scene;
        }
    }
    return MapOf(level);
}

}  // namespace

void GameGUIManager::OnEnable() {
    Player::I().event_tutorial_enabled_changed.Add(Bind(this, &GameGUIManager::UpdateChangeTutorialButton));
    // The setting may have changed while this component was disabled and not listening.
    UpdateChangeTutorialButton();
}

void GameGUIManager::OnDisable() {
    Player::I().event_tutorial_enabled_changed.Remove(
        Bind(this, &GameGUIManager::UpdateChangeTutorialButton));
}

void GameGUIManager::Start() {
    TaskManager::I().event_tasksCompleted.Add(Bind(this, &GameGUIManager::FinishLevel));
    StartRoutine(IE_FadeIn());
}

Routine GameGUIManager::IE_FadeIn() {
    co_await shadowScene->FadeIn(kFadeInSpeed);
    // The window waits until the fade has ended.
    windowManager->ShowWnd("StartPanel");
}

void GameGUIManager::OpenPausePanel() {
    // A market's offer answers a tap: after the pause it would stand there unasked until the next tap.
    for (BaseMapObject* hall : ObjectsManager::I().HallsList()) hall->HideInfoPanel();
    windowManager->ShowWnd("PausePanel");
    // The star clock adds nothing while the scale is 0, so a pause costs no stars.
    AppTimer::I().SetGameTimeScale(0);
}

void GameGUIManager::OpenFinishPanel() {
    windowManager->HideAll();
    // Gives back the taps that FinishLevel took away.
    canvasInput->takesTaps = true;
    windowManager->ShowWnd("FinishPanel");
    AppTimer::I().SetGameTimeScale(0);
}

void GameGUIManager::Show(bool boosters) {
    // Hide may have switched the bar off, and it has to be active again before it can slide in or
    // play its clip.
    if (boosters) boostsPanelAnim->Object().SetActive(true);
    if (useTweens) {
        TweenStrips(topPanels_show, bottomPanels_show, timeShow, boosters);
        return;
    }
    bottomPanelAnim->Play("bottom_panel_show");
    resourcesPanelAnim->Play("resource_panel_show");
    if (Player::I().HighComplexity()) timerPanelAnim->Play("timer_panel_show");
    if (boosters) boostsPanelAnim->Play("boosts_show");
}

void GameGUIManager::Hide(bool boosters) {
    if (useTweens) {
        TweenStrips(topPanels_hide, bottomPanels_hide, timeHide, boosters);
        return;
    }
    bottomPanelAnim->Play("bottom_panel_hide");
    resourcesPanelAnim->Play("resource_panel_hide");
    if (Player::I().HighComplexity()) timerPanelAnim->Play("timer_panel_hide");
    if (boosters) boostsPanelAnim->Object().SetActive(false);
}

void GameGUIManager::TweenStrips(float top, float bottom, float duration, bool boosters) {
    const TweenOptions slide{.duration = duration, .ease = tweenType};
    TweenMoveY(*this, leftButtonsPanelAnim->Object(), top, slide);
    TweenMoveY(*this, resourcesPanelAnim->Object(), top, slide);
    TweenMoveY(*this, bottomPanelAnim->Object(), bottom, slide);
    if (boosters) TweenMoveY(*this, boostsPanelAnim->Object(), bottom, slide);
}

std::vector<Rect> GameGUIManager::HudBounds() const {
    std::vector<Rect> all;
    // A strip may be null, and then gives no bounds. Each live sprite gives a rectangle of its
    // own, so the gaps between sprites stay uncovered.
    for (const Animator* strip :
         {bottomPanelAnim, resourcesPanelAnim, leftButtonsPanelAnim, timerPanelAnim, boostsPanelAnim}) {
        for (const Sprite* part :
             strip ? strip->Object().GetAllInChildren<Sprite>() : std::vector<Sprite*>{}) {
            if (part->IsLive()) all.push_back(LocalToScreen(part->Object())(part->Bounds()));
        }
    }
    return all;
}

void GameGUIManager::UIBlockerSetActive(bool val) {
    uiBlocker->SetActive(val);
}

void GameGUIManager::FinishLevel() {
    Player& player = Player::I();
    const int level = player.CurrentLevel();
    // Levels count from 1 and the stored stars from index 0. The better result is kept: with 3
    // stored, a replay that earns 2 leaves 3.
    int& storedStars = player.levelStars()[level - 1];
    storedStars = std::max(storedStars, player.currStarsAmount);

    AudioManager::I().PlaySound(AudioClipId::sound_mission_completed, kFanfareDelay);
    AppTimer::I().SetGameTimeScale(0);
    isFinished = true;
    ActionPanelsManager::I().HideAll();
    UIBlockerSetActive(true);
    canvasInput->takesTaps = false;
    // Comes after isFinished is set, because that flag is what hides the button here.
    UpdateChangeTutorialButton();
    // A second completion event would otherwise store and celebrate the win again.
    TaskManager::I().event_tasksCompleted.Remove(Bind(this, &GameGUIManager::FinishLevel));

    player.SetMaxAvailableLevel(level + 1);
    // Saved before the fireworks, so the win does not depend on the player staying to watch them.
    player.Save();
    StartRoutine(IE_FinishLevel());
}

Routine GameGUIManager::IE_FinishLevel() {
    while (!EffectManager::I().CanFinishLevel()) co_await Seconds{kEffectsPollInterval};

    // The manager destroys the effect once it has stopped, so the Ref is tested before each use.
    // Without a template it is null, and the finish window opens straight away.
    const Ref<EffectBase> fireworks = EffectManager::I().CreateEffect(EffectType::kEffect_LevelFinish, true);
    AudioManager::I().PlaySound(AudioClipId::sound_firework, kFireworkSoundDelay);
    while (fireworks && fireworks->IsPlaying()) co_await NextFrame{};
    OpenFinishPanel();
}

void GameGUIManager::MoveToGame(bool isRestart) {
    Leave(isRestart ? Exit::Restart : Exit::Onward);
}

void GameGUIManager::MoveToMetaMap() {
    Leave(Exit::Map);
}

void GameGUIManager::MoveToMainMenu() {
    Leave(Exit::Menu);
}

void GameGUIManager::Leave(Exit exit) {
    windowManager->HideAll();
    StartRoutine(IE_FadeOut(exit));
}

Routine GameGUIManager::IE_FadeOut(Exit exit) {
    // Read before the fade: meanwhile the finish window moves the profile on to the next level.
    const int level = Player::I().CurrentLevel();
    // The strips leave while the screen darkens; the routine waits for the fade alone.
    Hide(true);
    co_await shadowScene->FadeOut(kFadeOutSpeed);

    switch (exit) {
        // Reloads the scene directly; the other exits name a next scene and pass through Loader.
        case Exit::Restart: GetScenes().Load(GetScenes().ActiveScene()); co_return;
        case Exit::Onward:
            Player::I().SetNextScene(TakeSceneAfter(level));
            // Keeps the comic's seen mark along with the next scene.
            Player::I().Save();
            break;
        case Exit::Map: Player::I().SetNextScene(MapOf(level)); break;
        case Exit::Menu: Player::I().SetNextScene("MainMenu"); break;
    }
    GetScenes().Load("Loader");
}

void GameGUIManager::UpdateChangeTutorialButton() {
    Player& player = Player::I();
    changeTutorialEnabledLabelText->SetText(LocalizationManager::GetLocalizedString(
        player.TutorialEnabled() ? "game_btn_disable_tutorial" : "game_btn_enable_tutorial"));
    // An unset hasTutorial has to be ruled out first, as calling an empty std::function throws.
    changeTutorialEnabledButton->SetActive(!isFinished && hasTutorial && hasTutorial(player.CurrentLevel()));
}

void GameGUIManager::OnChangeTutorialEnabledButton_clicked() {
    const bool isOn = Player::I().TutorialEnabled();
    GUIPanelsParams& params = GUIPanelsParams::I();
    // The texts follow the setting at the click, while Yes flips whatever is set when it is
    // pressed.
    params.confirmTitle = LocalizationManager::GetLocalizedString(isOn ? "tutorial_txt_disable_tutorial"
                                                                       : "tutorial_txt_enable_tutorial");
    params.confirmBody = LocalizationManager::GetLocalizedString(isOn ? "tutorial_dlg_disable_tutorial"
                                                                      : "tutorial_dlg_enable_tutorial");
    params.OnConfirmNo = Bind(this, [this] { windowManager->HideWnd("ConfirmPanel"); });
    params.OnConfirmYes = Bind(this, [this] {
        Player::I().SetTutorialEnabled(!Player::I().TutorialEnabled());
        windowManager->HideWnd("ConfirmPanel");
    });
    windowManager->ChangeWndTo("ConfirmPanel");
}

}  // namespace hearthward
