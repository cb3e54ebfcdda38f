/*
 * Keeps named integers in a text file, a quoted key and its value to a line. The file is read
 * once, on construction, and rewritten whole by Save.
 */
#include "engine/assets/preferences.h"

#include <iomanip>
#include <sstream>

#include "engine/core/log.h"
#include "platform/files.h"

namespace hearthward {

Preferences::Preferences(const std::string& folder) : path(folder + "/preferences.txt") {
    std::istringstream lines(ReadFile(path).value_or(""));
    std::string key;
    // Quoting lets a key contain spaces. Reading ends at the first entry that does not parse, and
    // a repeated key keeps its last value.
    for (int value = 0; lines >> std::quoted(key) >> value;) values[key] = value;
}

Preferences::~Preferences() {
    Save();
}

std::optional<int> Preferences::Get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::Set(const std::string& key, int value) {
    values[key] = value;
    hasChanged = true;
}

void Preferences::Save() {
    if (!hasChanged) return;
    std::ostringstream lines;
    for (const auto& [key, value] : values) lines << std::quoted(key) << ' ' << value << '\n';
    if (const auto failure = ReplaceFile(path, lines.str())) {
        LogError("Cannot write {}: {}", path, *failure);
    } else {
        // Cleared only after a successful write, so the next Save tries again after a failure.
        hasChanged = false;
    }
}

}  // namespace hearthward
