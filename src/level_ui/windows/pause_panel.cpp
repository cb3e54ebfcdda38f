/*
 * Leads from the pause window back to the level, to the settings or the guide, or through a
 * question to a restart, the map or the menu. The three buttons that ask first hand Confirm their
 * texts and the method to run on Yes, while No always comes back here. Texts and callbacks travel
 * in the shared GUIPanelsParams, so they are filled in before the confirm window is opened.
 */
#include "level_ui/windows/pause_panel.h"

#include "data/build_type.h"
#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/core/log.h"
#include "framework/analytics_events.h"
#include "framework/app_timer.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/game_gui_manager.h"
#include "simulation/level_data_manager.h"

namespace hearthward {
namespace {

void ChangeWindowTo(const std::string& name) {
    GameGUIManager::I().windowManager->ChangeWndTo(name);
}

}  // namespace

void PausePanel::Awake() {
    zvWindowCustomClip::Awake();
    // Only the collector's edition offers the guide.
    if (!BuildType::IsCollectEdition()) guideBtn->SetActive(false);
}

void PausePanel::OnButtonContinue_Click() {
    Close();
    AppTimer::I().SetGameTimeScale(1);
}

void PausePanel::OnButtonRestart_Click() {
    Confirm("pause_txt_header_restart", "pause_dlg_confirm_restart",
            Bind(this, &PausePanel::OnRestartConfirmYes_Clicked));
}

void PausePanel::OnButtonMap_Clicked() {
    Confirm("pause_txt_header_exit_to_map", "pause_dlg_confirm_exit_to_map",
            Bind(this, &PausePanel::OnMapConfirmYes_Clicked));
}

void PausePanel::OnButtonMenu_Clicked() {
    Confirm("pause_txt_header_exit_to_menu", "pause_dlg_confirm_exit_to_menu",
            Bind(this, &PausePanel::OnMenuConfirmYes_Clicked));
}

void PausePanel::OnButtonSettings_Clicked() {
    ChangeWindowTo("SettingsPanel");
}

void PausePanel::OnButtonGuide_Click() {
    LogDebug("Guide");
    ChangeWindowTo("GuidePanel");
}

void PausePanel::Confirm(const std::string& titleId, const std::string& bodyId, PanelButtonClick onYes) {
    // All the questions share this one set of fields, so each call must write all four. A Yes left
    // over from an earlier question could otherwise restart the level when the player had asked
    // for the map.
    GUIPanelsParams& params = GUIPanelsParams::I();
    params.confirmTitle = LocalizationManager::GetLocalizedString(titleId);
    params.confirmBody = LocalizationManager::GetLocalizedString(bodyId);
    params.OnConfirmYes = std::move(onYes);
    params.OnConfirmNo = Bind(this, &PausePanel::OnConfirmNo_Clicked);
    ChangeWindowTo("ConfirmPanel");
}

void PausePanel::OnRestartConfirmYes_Clicked() {
    AnalyticsEvents::SendEvent(AnalyticsEvents::m_RestartLevel + std::to_string(Player::I().CurrentLevel()));
    LevelDataManager::I().RestartLevel();
    Close();
    GameGUIManager::I().MoveToGame(true);
}

void PausePanel::OnMapConfirmYes_Clicked() {
    Close();
    GameGUIManager::I().MoveToMetaMap();
}

void PausePanel::OnMenuConfirmYes_Clicked() {
    Close();
    GameGUIManager::I().MoveToMainMenu();
}

void PausePanel::OnConfirmNo_Clicked() {
    GameGUIManager::I().windowManager->ChangeWndTo(*this);
}

void PausePanel::Close() {
    // Hiding goes through zvSingleWindowManager, while changes of window go through
    // GameGUIManager's windowManager. The time scale is not set here, so Continue does that
    // itself.
    zvSingleWindowManager::GetWndManager().HideWnd(*this);
}

}  // namespace hearthward
