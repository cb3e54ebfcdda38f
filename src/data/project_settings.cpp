/*
 * Applies the frame rate and cursor at once, then starts a routine that reads the settings and
 * decides whether play is allowed.
 */
#include "data/project_settings.h"

#include "data/player.h"
#include "engine/assets/assets.h"
#include "engine/assets/local_file.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace hearthward {

void ProjectSettings::ApplyCursor() const {
    GetPlatform().SetCursor(Player::I().SystemCursor() ? nullptr : cursorTexture.get());
}

void ProjectSettings::OnExit_Click() {
    if (messagePanel) messagePanel->SetActive(false);
    Quit();
}

void ProjectSettings::DoAwake() {
    constexpr int kFrameRate = 60;
    GetPlatform().SetTargetFrameRate(kFrameRate);
    if (!cursorTexture) cursorTexture = GetAssets().LoadImage("Pictures/cursor.png");
    // Comes after the loading, because ApplyCursor passes on whatever picture is held at that
    // moment.
    ApplyCursor();
    StartRoutine(LoadSettings());
}

Routine ProjectSettings::LoadSettings() {
    LocalFile file = LocalFile::InData("settings.txt");
    // The routine may be suspended here, so `isInit` stays false until the settings have been
    // applied.
    co_await file.Read();
    ApplySettings(file.AsLines());
    isInit = AllowsPlay();
    if (!isInit && messagePanel) messagePanel->SetActive(true);
}

}  // namespace hearthward
