#include "frontend/splash/splashes_list.h"

#include <algorithm>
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

}  // namespace

SplashesList SplashesList::Parse(std::string_view text) {
    if (Trim(text).empty()) return {};
    try {
        SplashesList list;
        const auto root = nlohmann::json::parse(text);
        for (const auto& entry : root.value("splashes", nlohmann::json::array())) {
            Splash splash{entry.value("pic", ""), entry.value("time", 0), entry.value("clickable", 0)};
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
