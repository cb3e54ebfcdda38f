#include "platform/platform.h"

#include <string_view>

#include "platform/files.h"

namespace hearthward {

std::optional<std::string> Platform::Fetch(const std::string& address) {
    constexpr std::string_view kScheme = "file://";
    return address.starts_with(kScheme) ? ReadFile(address.substr(kScheme.size())) : std::nullopt;
}

}  // namespace hearthward
