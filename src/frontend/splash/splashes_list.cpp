/*
 * Reads splash entries from JSON, limits their hold and drops those whose picture path would leave
 * the splash folder. A bad path costs one entry, whereas a JSON error costs the whole list.
 */
#include "frontend/splash/splashes_list.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/strings.h"

namespace hearthward {
namespace {

// The game's own pictures hold for a second or so; a longer hold than this keeps the player from the game.
constexpr int kLongestHold = 30;

// Refuses a leading slash, a colon, a backslash and any ".." between slashes. "art/../x.png" is
// refused, but "a..b.png" passes, since only a whole part counts.
bool StaysInFolder(const std::string& name) {
    if (name.starts_with('/') || name.find_first_of(":\\") != std::string::npos) return false;
    return std::ranges::count(Split(name, '/'), "..") == 0;
}

int IntegerAt(const nlohmann::json& entry, const char* key) {
    using Limits = std::numeric_limits<int>;
    // Clamping as a double comes before the cast, which is undefined for values outside int: 1e12
    // becomes 2147483647. A fraction is cut, 2.9 to 2, and a missing key gives 0.
    return static_cast<int>(std::clamp<double>(entry.value(key, 0.0), Limits::min(), Limits::max()));
}

}  // namespace

SplashesList SplashesList::Parse(std::string_view text) {
    // A blank file counts as an empty list and, unlike broken JSON, is not logged.
    if (Trim(text).empty()) return {};
    try {
        SplashesList list;
        const auto root = nlohmann::json::parse(text);
        for (const auto& entry : root.at("splashes")) {
            Splash splash{entry.value("pic", ""), IntegerAt(entry, "time"), IntegerAt(entry, "clickable")};
            if (splash.time > kLongestHold) {
                // The key must exist here, as a missing one would have given 0. The log quotes the
                // number as written, not as clamped.
                LogWarning("The splash picture {} would hold for {} s, so it holds for {} s", splash.pic,
                           entry.at("time").dump(), kLongestHold);
                splash.time = kLongestHold;
            }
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
