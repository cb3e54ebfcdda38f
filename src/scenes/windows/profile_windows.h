#pragma once

namespace hearthward {

class zvWindowManager;

/// "PlayersPanel". It leads to the confirm window and to "NewPlayerPanel".
void AddPlayersWindow(zvWindowManager& manager);

/// "NewPlayerPanel". It leads to the message window.
void AddNewPlayerWindow(zvWindowManager& manager);

}  // namespace hearthward
