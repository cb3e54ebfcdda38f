#pragma once

#include <string>

namespace hearthward {

class zvWindowManager;

/// "LockMessagePanel".
void AddLockMessageWindow(zvWindowManager& manager);

/// "RateUsPanel", which leads to that address.
void AddRatingWindow(zvWindowManager& manager, std::string storeAddress);

}  // namespace hearthward
