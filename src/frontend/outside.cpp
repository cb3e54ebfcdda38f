/*
 * Turns a relative path into a file address beside the data folder, and hands a web address to the
 * platform only if it passes the check.
 */
#include "frontend/outside.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/engine.h"
#include "framework/strings.h"
#include "platform/platform.h"

namespace hearthward {

std::string PublisherFileAddress(std::string_view relativePath) {
    const PlatformInfo& info = GetPlatform().Info();
    const char* up = info.kind == PlatformKind::MacOS ? "/../../" : "/../";
    return fmt::format("file://{}{}{}", info.dataFolder, up, relativePath);
}

bool IsWebAddress(std::string_view address) {
    const std::string lowered = ToLower(address);
    // Taking the character as unsigned keeps bytes from 128 up from turning negative and counting
    // as blanks.
    const auto isBlankOrControl = [](unsigned char character) { return character <= ' '; };
    return (lowered.starts_with("http://") || lowered.starts_with("https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

void OpenWebAddress(const std::string& address) {
    if (IsWebAddress(address)) GetPlatform().OpenUrl(address);
}

}  // namespace hearthward
