#pragma once

#include <string>
#include <string_view>

namespace hearthward {

/// What "settings.txt" says about this installation; see docs/data-formats.md.
struct LaunchSettings {
    int typeOfLaunch = 1;
    bool isCheatEnabled = false;
    bool isTrophiesEnabled = true;
    std::string copyright;
    bool isKTQ_build = false;
    bool isRVZ_build = false;
    bool isQPD_build = false;
    bool showLocalizedGameName = false;
    bool showVersion = false;

    /// Applies every line of a settings file. A value that is not an integer is logged and ignored.
    void ApplySettings(std::string_view text);

    bool AllowsPlay() const { return typeOfLaunch == 1 || typeOfLaunch == 2; }
};

}  // namespace hearthward
