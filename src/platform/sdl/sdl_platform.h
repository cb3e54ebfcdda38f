#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace hearthward {

struct SdlOptions {
    std::string title;
    std::string icon;  ///< A picture in the data folder.
    std::string version;
    std::string dataFolder;
    std::string persistentFolder;  ///< When empty, a folder named after the title among the user's data.
};

/// The platform of a real window. Throws std::runtime_error when there is no display.
std::unique_ptr<Platform> CreateSdlPlatform(const SdlOptions& options);

}  // namespace hearthward
