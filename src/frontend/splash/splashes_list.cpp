#include "frontend/splash/splashes_list.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/strings.h"

namespace hearthward {
namespace {

bool StaysInFolder(const std::string& name) {
    if (name.starts_with('/') || name.find_first_of(":\\") != std::string::npos) return false;
    return std::ranges::count(Split(name, '/'), "..") == 0;
}

int IntegerAt(const nlohmann::json& entry, const char* key) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(entry.value(key, 0.0), Limits::min(), Limits::max()));
}

}  // namespace

SplashesList SplashesList::Parse(std::string_view text) {
    if (Trim(text).empty()) return {};
    try {
        SplashesList list;
        const auto root = nlohmann::json::parse(text);
        for (const auto& entry : root.at("splashes")) {
            Splash splash{entry.value("pic", ""), IntegerAt(entry, "time"), IntegerAt(entry, "clickable")};
            if (StaysInFolder(splash.pic)) {
                list.splashes.push_back(std::move(splash));
            } else {
                LogWarning("The splash picture {} is outside the splash folder", splash.pic);
            }
        }
        return list;
    } catch (const nlohmann::json::exception& error) {
        LogWarning("The splash list cannot be read: {}", error.what());
        return {};
    }
}

}  // namespace hearthward
