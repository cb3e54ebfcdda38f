#pragma once

namespace hearthward {

class zvWindowManager;

enum class SettingsPlace { FrontEnd, Level };

/// "SettingsPanel", with "CreditsPanel" and what reloads the scene for a new screen mode. In a level it has
/// no switch for the expert mode, and needs the confirm window.
void AddSettingsWindow(zvWindowManager& manager, SettingsPlace place);

}  // namespace hearthward
