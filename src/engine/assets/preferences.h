#pragma once

#include <map>
#include <optional>
#include <string>

namespace hearthward {

/// A few named integers that are kept between runs, apart from the save file.
class Preferences {
public:
    explicit Preferences(const std::string& folder);
    Preferences(const Preferences&) = delete;

    /// Saves what has changed.
    ~Preferences();

    std::optional<int> Get(const std::string& key) const;
    void Set(const std::string& key, int value);
    void Save();

private:
    std::string path;
    std::map<std::string, int> values;
    bool hasChanged = false;
};

}  // namespace hearthward
