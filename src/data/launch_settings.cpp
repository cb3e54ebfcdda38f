/*
 * Reads settings lines into the fields of LaunchSettings. ApplySettings matches a line to a row of
 * kSettings, cuts out the value, and lets std::visit pick the Assign overload for the field's
 * type. Lines that match no key are passed over, and a repeated key overwrites the earlier value.
 */
#include "data/launch_settings.h"

#include <algorithm>
#include <variant>

#include "engine/core/log.h"
#include "framework/strings.h"

namespace hearthward {
namespace {

struct Setting {
    std::string_view key;
    std::variant<int LaunchSettings::*, bool LaunchSettings::*, std::string LaunchSettings::*> field;
};

/// A line sets the first of these that it contains.
constexpr Setting kSettings[] = {
    {"launch_type", &LaunchSettings::typeOfLaunch},
    {"cheats", &LaunchSettings::isCheatEnabled},
    {"trophies", &LaunchSettings::isTrophiesEnabled},
    {"copyright", &LaunchSettings::copyright},
    {"KTQ_build", &LaunchSettings::isKTQ_build},
    {"RVZ_build", &LaunchSettings::isRVZ_build},
    {"QPD_build", &LaunchSettings::isQPD_build},
    {"showLocalizedGameName", &LaunchSettings::showLocalizedGameName},
    {"version", &LaunchSettings::showVersion},
};

bool Assign(std::string& field, std::string_view value) {
    field = value;
    return true;
}

// Serves int and bool; for bool, 0 is false and another integer, such as 2, is true. On failure
// the field keeps its old value.
template <std::integral T>
bool Assign(T& field, std::string_view value) {
    const auto number = ParseInt(value);
    if (number) {
        field = static_cast<T>(*number);
    }
    return number.has_value();
}

}  // namespace

void LaunchSettings::ApplySettings(std::string_view text) {
    for (const std::string_view line : Split(WithoutByteOrderMark(text), '\n')) {
        const auto* setting = std::ranges::find_if(
            kSettings, [line](const Setting& each) { return line.find(each.key) != std::string_view::npos; });
        if (setting == std::end(kSettings)) {
            continue;
        }
        // Without an equals sign the whole line is the value.
        const auto equals = line.find('=');
        const std::string_view value =
            Trim(equals == std::string_view::npos ? line : line.substr(equals + 1));
        if (!std::visit([&](auto field) { return Assign(this->*field, value); }, setting->field)) {
            LogWarning("settings.txt: {} must be an integer, not \"{}\"", setting->key, value);
        }
    }
}

}  // namespace hearthward
