#include "data/save_format.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include <fmt/core.h>
#include <utf8.h>
#include <nlohmann/json.hpp>

#include "data/bounded_json_builder.h"
#include "engine/core/log.h"

namespace hearthward {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kMagic = "HWSV";
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = kMagic.size() + 2 * sizeof(std::uint32_t);
constexpr int kMaxDepth = 16;

/// 32-bit FNV-1a.
std::uint32_t Checksum(std::string_view bytes) {
    constexpr std::uint32_t kOffsetBasis = 2166136261U;
    constexpr std::uint32_t kPrime = 16777619U;
    std::uint32_t hash = kOffsetBasis;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    return hash;
}

std::string Header(std::string_view body) {
    std::string header(kMagic);
    for (const std::uint32_t word : {kVersion, Checksum(body)}) {
        for (const int shift : {0, 8, 16, 24}) {
            header += static_cast<char>(word >> shift);
        }
    }
    return header;
}

/// Gives up on deep nesting, which the recursive CBOR reader would follow off the end of the stack, and on a
/// list or map of more entries than a save has, before it takes any more memory.
class ShallowBuilder : public BoundedJsonBuilder<ShallowBuilder> {
public:
    explicit ShallowBuilder(Json& result) : BoundedJsonBuilder(result, false) {}

    bool start_object(std::size_t size) { return Enter(size) && json_sax_dom_parser::start_object(0); }
    bool start_array(std::size_t size) { return Enter(size) && json_sax_dom_parser::start_array(0); }
    bool end_object() { return depth-- > 0 && json_sax_dom_parser::end_object(); }
    bool end_array() { return depth-- > 0 && json_sax_dom_parser::end_array(); }

    bool Count() { return depth == 0 || ++entries.at(static_cast<std::size_t>(depth)) <= kMostSaveEntries; }

private:
    /// A CBOR list or map gives its size first, or none when it is of open length.
    bool Enter(std::size_t size) {
        if (!Count() || depth == kMaxDepth || (size != kOpenLength && size > kMostSaveEntries)) return false;
        entries.at(static_cast<std::size_t>(++depth)) = 0;
        return true;
    }

    static constexpr auto kOpenLength = static_cast<std::size_t>(-1);

    int depth = 0;
    std::array<std::size_t, kMaxDepth + 1> entries{};
};

/// Strings of open length nest too, out of the builder's sight. None is ever saved, so the bytes that would
/// begin one turn up only here and there, in a name or a number.
bool MayNestStringsDeeply(std::string_view body) {
    constexpr int kMostOpenings = 1000;
    return std::ranges::count_if(body, [](char byte) { return byte == '\x5f' || byte == '\x7f'; }) >
           kMostOpenings;
}

Json ToJson(const ProfileMap& profiles) {
    Json list = Json::array();
    for (const auto& [name, record] : profiles) {
        list.push_back({{"name", name},
                        {"tutorialEnabled", record.tutorialEnabled},
                        {"currentLevel", record.currentLevel},
                        {"maxAvailableLevel", record.maxAvailableLevel},
                        {"levelStars", record.levelStars},
                        {"achievements", record.achievements},
                        {"comicsShowed", record.comicsShowed}});
    }
    return list;
}

// Each reader leaves its field at the default when the value is absent or of another type.

const Json& At(const Json& record, const char* key) {
    static const Json absent;
    const auto found = record.find(key);
    return found == record.end() ? absent : *found;
}

void Read(const Json& value, bool& field) {
    if (value.is_boolean()) {
        value.get_to(field);
    }
}

void Read(const Json& value, std::string& field) {
    if (value.is_string()) {
        field = utf8::replace_invalid(value.get<std::string>());
    }
}

void Read(const Json& value, int& field, int lowest, int highest) {
    if (value.is_number_integer()) {
        field = static_cast<int>(std::clamp<double>(value.get<double>(), lowest, highest));
    }
}

template <std::size_t Size>
void Read(const Json& value, std::array<int, Size>& field, int lowest, int highest) {
    for (std::size_t index = 0; value.is_array() && index < std::min(Size, value.size()); ++index) {
        Read(value[index], field.at(index), lowest, highest);
    }
}

void Read(const Json& value, PlayerData& record) {
    using Limits = std::numeric_limits<int>;
    Read(At(value, "tutorialEnabled"), record.tutorialEnabled);
    Read(At(value, "currentLevel"), record.currentLevel, 1, PlayerData::kLevels);
    Read(At(value, "maxAvailableLevel"), record.maxAvailableLevel, 1, PlayerData::kLevels);
    Read(At(value, "levelStars"), record.levelStars, PlayerData::kNeverFinished, PlayerData::kMaxStars);
    Read(At(value, "achievements"), record.achievements, 0, Limits::max());
    Read(At(value, "comicsShowed"), record.comicsShowed, Limits::min(), Limits::max());
}

/// The name of a profile that comes without a sound one.
constexpr std::string_view kNameless = "Player";

/// The names that the profiles of both lists come with, so that a new name is given to no one else.
std::set<std::string> NamesIn(const Json& root) {
    std::set<std::string> names;
    for (const char* list : {"ids", "easy"}) {
        for (const Json& entry : At(root, list).is_array() ? At(root, list) : Json::array()) {
            std::string name;
            if (entry.is_object()) Read(At(entry, "name"), name);
            if (!name.empty()) names.insert(std::move(name));
        }
    }
    return names;
}

/// The names that are given, so that each profile gets one of its own.
class Names {
public:
    explicit Names(std::set<std::string> given) : taken(std::move(given)) {}

    /// `base`, or else `base` with the first number from 2 that makes a name no one has. Names are only ever
    /// taken, so the search for a base goes on from where it last stopped.
    std::string OwnName(const std::string& base) {
        std::string name = base;
        for (int& number = nextNumber.try_emplace(base, 2).first->second; taken.contains(name); ++number) {
            name = fmt::format("{} {}", base, number);
        }
        taken.insert(name);
        return name;
    }

private:
    std::set<std::string> taken;
    std::map<std::string, int> nextNumber;
};

/// A profile without a name, or with one that an earlier profile has, keeps its progress under a name of its
/// own. The shadow list `easy` follows the profiles without a word.
void Read(const Json& value, ProfileMap& profiles, Names names, bool isShadow) {
    if (!value.is_array()) {
        return;
    }
    for (std::size_t index = 0; index < value.size(); ++index) {
        const Json& entry = value[index];
        if (!entry.is_object()) {
            if (!isShadow) LogWarning("Save file: ids[{}] is no profile and is left out", index);
            continue;
        }
        std::string name;
        PlayerData record;
        Read(At(entry, "name"), name);
        Read(entry, record);
        if (name.empty()) {
            name = names.OwnName(std::string(kNameless));
            if (!isShadow) LogWarning("Save file: ids[{}] has no name and is kept as \"{}\"", index, name);
        } else if (profiles.Contains(name)) {
            const std::string repeated = std::exchange(name, names.OwnName(name));
            if (!isShadow) {
                LogWarning("Save file: ids[{}] has the name \"{}\" of an earlier one and is kept as \"{}\"",
                           index, repeated, name);
            }
        }
        profiles.Add(std::move(name), record);
    }
}

}  // namespace

std::string SealSaveBody(std::string_view body) {
    return Header(body).append(body);
}

std::string EncodeSave(const GameData& data) {
    const Json root = {{"musicVolume", data.musicVolume},
                       {"soundVolume", data.soundVolume},
                       {"fullscreen", data.fullscreen},
                       {"systemCursor", data.systemCursor},
                       {"higthComplexity", data.highComplexity},
                       {"selectedId", data.selectedId},
                       {"ids", ToJson(data.ids)},
                       {"easy", ToJson(data.easy)}};
    std::string body;
    Json::to_cbor(root, body);
    return SealSaveBody(body);
}

std::optional<GameData> DecodeSave(std::string_view bytes) {
    const std::string_view body = bytes.substr(std::min(kHeaderSize, bytes.size()));
    if (bytes.size() > kMostSaveBytes || !bytes.starts_with(Header(body)) || MayNestStringsDeeply(body)) {
        return std::nullopt;
    }
    Json root;
    ShallowBuilder builder(root);
    if (!Json::sax_parse(body, &builder, Json::input_format_t::cbor) || !At(root, "ids").is_array()) {
        return std::nullopt;
    }
    GameData data;
    Read(At(root, "musicVolume"), data.musicVolume, 0, GameData::kMaxVolume);
    Read(At(root, "soundVolume"), data.soundVolume, 0, GameData::kMaxVolume);
    Read(At(root, "fullscreen"), data.fullscreen);
    Read(At(root, "systemCursor"), data.systemCursor);
    Read(At(root, "higthComplexity"), data.highComplexity);
    Read(At(root, "selectedId"), data.selectedId);
    const Names names(NamesIn(root));
    Read(At(root, "ids"), data.ids, names, false);
    Read(At(root, "easy"), data.easy, names, true);
    return data;
}

}  // namespace hearthward
