/*
 * Turns the JSON text of a level into an LDLevel, in steps that Parse runs in a fixed order.
 * CheckSize and CountingBuilder refuse oversized input, Node copies the JSON tree into the
 * records, and Sieve first logs what is doubtful and then drops the records that make no sense. A
 * failure before the sifting throws and costs the whole level, while a flaw that Sieve finds costs
 * only the records concerned. The path node ids that Sieve gathers from the points are what it
 * checks the joints, objects and enemies against.
 */
#include "data/level_parser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/bounded_json_builder.h"
#include "data/environment_type.h"
#include "data/task_type.h"
#include "engine/core/log.h"

namespace hearthward {
namespace {

/// Far beyond any map, yet small enough that distances stay finite.
constexpr float kMaxCoordinate = 1e6f;

/// A JSON value that knows where in the file it stands, such as "level.objects[3].type".
class Node {
public:
    // The JSON value is held by reference, so the document has to outlive the Node.
    Node(const nlohmann::json& json, std::string where) : value(json), place(std::move(where)) {}

    /// An absent or null key leaves the field at its default.
    template <class T>
    void Field(const char* key, T& field) const {
        // Tested for each field, so a null or a number in a list of records fails with a message
        // such as "level.objects[3] must be an object". Null is accepted only as the value of a
        // key.
        Expect(value.is_object(), "an object");
        if (const auto found = value.find(key); found != value.end() && !found->is_null()) {
            Node(*found, place + '.' + key).To(field);
        }
    }

    // Goes through double, which holds every 32-bit integer exactly: 3 and 3.0 both give 3, while
    // 3.5 and 2147483648 are refused.
    void To(int& out) const {
        const double number = Number();
        using Limits = std::numeric_limits<int>;
        Expect(number == std::trunc(number) && number >= Limits::min() && number <= Limits::max(),
               "a 32-bit integer");
        // The range test has to come first, since casting a double that int cannot hold is
        // undefined behaviour.
        out = static_cast<int>(number);
    }

    void To(float& out) const {
        constexpr double kLargest = std::numeric_limits<float>::max();
        // A double outside float's range is pulled to its edge, because the bare cast would be
        // undefined. A coordinate of 1e300 becomes about 3.4e38, which IsOnMap later refuses.
        out = static_cast<float>(std::clamp(Number(), -kLargest, kLargest));
    }

    void To(bool& out) const {
        Expect(value.is_boolean(), "true or false");
        value.get_to(out);
    }

    void To(std::string& out) const {
        Expect(value.is_string(), "a string");
        value.get_to(out);
    }

    // The elements are created first and then filled in place, so a key absent from one record
    // leaves that record's own default. Order and count match the file, which lets later warnings
    // name an index.
    template <class T>
    void To(std::vector<T>& out) const {
        Expect(value.is_array(), "a list");
        out.resize(value.size());
        for (std::size_t index = 0; index < out.size(); ++index) {
            Node(value[index], fmt::format("{}[{}]", place, index)).To(out[index]);
        }
    }

    // Chosen for types that none of the overloads above fits. Read is found through its Node
    // argument when the template is instantiated, so the readers may stand below the class. A new
    // record type needs its own DEFINE_READER.
    template <class Record>
    void To(Record& out) const {
        Read(*this, out);
    }

private:
    double Number() const {
        Expect(value.is_number(), "a number");
        return value.get<double>();
    }

    // Throws at the first mismatch, which ends the whole load; Parse catches it and logs the
    // message.
    void Expect(bool holds, std::string_view what) const {
        if (!holds) {
            throw std::runtime_error(fmt::format("{} must be {}", place, what));
        }
    }

    const nlohmann::json& value;
    std::string place;
};

// The member's name is also its JSON key. Renaming a member changes the key that is read, and
// since absent keys are accepted, old files would then leave it at its default without an error.
#define READ_FIELD(name) node.Field(#name, record.name);
// Defines a Read overload that calls Field for each listed member. A member that is not listed
// keeps its default whatever the file says.
#define DEFINE_READER(Record, ...)                                         \
    void Read(const Node& node, Record& record) {                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_FIELD, __VA_ARGS__)) \
    }

DEFINE_READER(JsonVector3, x, y, z)
DEFINE_READER(LDBackground, backgroundName)
DEFINE_READER(LDStartCondition, snow, food, wood, stone, gem, house01, mill01, sawmill01, quarry01, mine01,
              barracks01, magichouse01, humoristhouse01, availableBoosts)
DEFINE_READER(LDEndCondition, end_condition_total, end_condition_amount03, end_condition_amount02,
              end_condition_amount01)
DEFINE_READER(LDTask, task_type, task_amount)
DEFINE_READER(LDGridCell, cell_type, cell_index, index_i, index_j)
DEFINE_READER(LDPathPoint, id, pos_x, pos_y)
DEFINE_READER(LDPathJoint, id, point_id01, point_id02)
DEFINE_READER(LDObject, id, type, pos_x, pos_y, object_pointId, additionalInfo_1, additionalInfo_2,
              additionalInfo_3, spawnPoint)
DEFINE_READER(LDEnvObject, id, type, pos_x, pos_y)
DEFINE_READER(LDEnemyPathPoint, globalPathPoint_id, delay, isOneShot)
DEFINE_READER(LDEnemyPath, points)
DEFINE_READER(LDEnemyObjectToRemove, obj_id)
DEFINE_READER(LDEnemyStartConditions, objectsToRemove)
DEFINE_READER(LDEnemyInfo, id, objectType, path, conditions, delay)
DEFINE_READER(LDLevel, background, start_condition, end_condition, level_tasks, grid_cells, path_points,
              path_joints, objects, env_objects, enemies)

/// Whether the number names a kind, as opposed to nothing or the count that ends the enumeration.
template <NamedEnum E>
bool IsKind(int number, E count) {
    // For ObjectType this refuses 0, Obj_None, and 108, Obj_MaxIndex, before FromNumber is asked
    // about the rest.
    return number != 0 && number != ToNumber(count) && FromNumber<E>(number);
}

// The limit is inclusive and holds for each axis by itself, so (1000000, -1000000) is still on the
// map.
bool IsOnMap(float x, float y) {
    return std::abs(x) <= kMaxCoordinate && std::abs(y) <= kMaxCoordinate;
}

/// Far beyond any level that the game ships (20 KB, 99 nodes, 56 objects, 176 decorations, 3 enemies), yet
/// small enough that any file ends its load within seconds. Each map object and decoration costs far more
/// than a node, and a level's objects are looked through one by one.
constexpr std::size_t kMostBytes = 32 << 20;
// The names are matched against the keys directly under the root. A section that is not listed
// here is bounded by kMostBytes alone.
constexpr std::array<std::pair<const char*, std::size_t>, 3> kMostRecords = {{
    {"objects", 5'000},
    {"env_objects", 50'000},
    {"enemies", 1'000},
}};

void CheckSize(std::string_view text) {
    // Runs before parsing, so an oversized text is turned away before any JSON is built. The limit
    // is 33,554,432 bytes, and a text of exactly that size passes.
    if (text.size() > kMostBytes) {
        throw std::runtime_error(fmt::format("it has {} bytes, more than {}", text.size(), kMostBytes));
    }
}

using Json = nlohmann::json;

/// Builds the document, and stops at the first record past a section's limit, before the rest takes any
/// memory.
class CountingBuilder : public BoundedJsonBuilder<CountingBuilder> {
public:
    explicit CountingBuilder(Json& result) : BoundedJsonBuilder(result) {}

    bool key(string_t& name) {
        // Only keys of the root object name a section. Keys inside a record arrive at a greater
        // depth and must leave the current limit and count alone.
        if (depth == 1) {
            // The key is a std::string, so this compares characters and not pointers.
            const auto found = std::ranges::find(kMostRecords, name, &Limit::first);
            limit = found == kMostRecords.end() ? nullptr : &*found;
            records = 0;
        }
        return json_sax_dom_parser::key(name);
    }

    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    // Closing a section brings depth back to 1, which is how the next key is known to name a
    // section.
    bool end_object() { return --depth, json_sax_dom_parser::end_object(); }
    bool end_array() { return --depth, json_sax_dom_parser::end_array(); }

    // Counts only what stands directly in a limited section: an object in "objects" arrives at
    // depth 2, while a list inside that object arrives at depth 3 and is passed over. The 5,000th
    // object is accepted and the 5,001st throws.
    bool Count() {
        if (limit && depth == 2 && ++records > limit->second) {
            throw std::runtime_error(
                fmt::format("level.{} has more than {} records", limit->first, limit->second));
        }
        return true;
    }

private:
    using Limit = std::pair<const char*, std::size_t>;

    bool Enter() {
        // Has to come before the increment, or the opening bracket of the section itself would
        // count as a record.
        Count();
        ++depth;
        return true;
    }

    int depth = 0;
    // Points into kMostRecords; null while the current section has no limit.
    const Limit* limit = nullptr;
    std::size_t records = 0;
};

/// The sections without which a level cannot be played.
constexpr std::array kNeededSections = {"path_points", "objects", "level_tasks"};

/// Drops the records that make no sense. Nodes are sifted first, since the rest refer to them.
class Sieve {
public:
    // Keeps only a view of the name, so the caller's string has to outlive the Sieve.
    Sieve(std::string_view file, bool isQuiet) : fileName(file), quiet(isQuiet) {}

    /// Names what leaves the level unplayable, though the game goes on with it.
    void Doubt(const nlohmann::json& document, const LDLevel& level) {
        // Asks the document, since in the level a section that was absent or null can look the
        // same as an empty list.
        const auto isMissing = [&document](const char* section) {
            // The test for the key goes first, because operator[] on a const document must not be
            // given a key that is absent.
            return !document.contains(section) || document[section].is_null();
        };
        for (const char* section : kNeededSections) {
            if (isMissing(section)) Warn("{}: level.{} is missing", fileName, section);
        }
        // A missing section has been named just above, so this speaks only of one that is present
        // yet empty.
        if (!isMissing("level_tasks") && level.level_tasks.empty()) {
            Warn("{}: level.level_tasks is empty, so the level cannot be won", fileName);
        }
        for (std::size_t index = 0; index < level.enemies.size(); ++index) {
            if (level.enemies[index].path.points.empty()) {
                Warn("{}: enemies[{}] has no path points to walk", fileName, index);
            }
        }
    }

    void Sift(LDLevel& level) {
        LDStartCondition& start = level.start_condition;
        // The pointers let one loop write back into the level: food of -50 becomes 0, and 30 stays
        // 30.
        for (int* goods : {&start.food, &start.wood, &start.stone, &start.gem}) {
            if (*goods < 0) Warn("{}: a debt in start_condition is taken as 0", fileName);
            *goods = std::max(*goods, 0);
        }
        // If this ran later, the set of nodes would still be empty, and every joint and object
        // would be dropped.
        Sift("path_points", level.path_points);
        Sift("path_joints", level.path_joints);
        Sift("level_tasks", level.level_tasks);
        Sift("objects", level.objects);
        Sift("env_objects", level.env_objects);
        Sift("enemies", level.enemies);
    }

private:
    /// Null for a sound record.
    using Flaw = const char*;

    static constexpr Flaw kUnknownKind = "its kind is unknown";
    static constexpr Flaw kOffMap = "it lies off the map";
    static constexpr Flaw kNoSuchNode = "it names a path node that does not exist";

    template <class Record>
    void Sift(std::string_view section, std::vector<Record>& records) {
        std::vector<Record> sound;
        for (std::size_t index = 0; index < records.size(); ++index) {
            if (const Flaw flaw = Check(records[index])) {
                // The index is the record's place in the file, since the survivors gather in a
                // separate list and nothing shifts during the loop.
                Warn("{}: {}[{}] is skipped: {}", fileName, section, index, flaw);
            } else {
                sound.push_back(std::move(records[index]));
            }
        }
        records = std::move(sound);
    }

    // Besides judging the point, this records its id for the later checks. A point off the map
    // returns before that, so its id stays free for another point, and whatever refers to it is
    // dropped unless one takes it.
    Flaw Check(const LDPathPoint& point) {
        if (!IsOnMap(point.pos_x, point.pos_y)) {
            return kOffMap;
        }
        // The first point with an id wins: of the ids 1, 2, 2 the third is dropped, and joints to
        // 2 mean the second.
        return nodes.insert(point.id).second ? nullptr : "its id is taken";
    }

    Flaw Check(const LDPathJoint& joint) const {
        return nodes.contains(joint.point_id01) && nodes.contains(joint.point_id02) ? nullptr : kNoSuchNode;
    }

    static Flaw Check(const LDTask& task) {
        return IsKind(task.task_type, TaskType::MAX) ? nullptr : kUnknownKind;
    }

    Flaw Check(const LDObject& object) const {
        if (!IsKind(object.type, ObjectType::Obj_MaxIndex)) {
            return kUnknownKind;
        }
        // The spawn point is tested for every object, whatever its kind.
        if (!IsOnMap(object.pos_x, object.pos_y) || !IsOnMap(object.spawnPoint.x, object.spawnPoint.y)) {
            return kOffMap;
        }
        return nodes.contains(object.object_pointId) ? nullptr : kNoSuchNode;
    }

    static Flaw Check(const LDEnvObject& decoration) {
        if (!IsKind(decoration.type, EnvironmentType::Env_Max)) {
            return kUnknownKind;
        }
        return IsOnMap(decoration.pos_x, decoration.pos_y) ? nullptr : kOffMap;
    }

    Flaw Check(const LDEnemyInfo& enemy) const {
        // The chest has no kind.
        if (enemy.objectType != 0 && !IsKind(enemy.objectType, ObjectType::Obj_MaxIndex)) {
            return kUnknownKind;
        }
        const auto exists = [this](const LDEnemyPathPoint& point) {
            return nodes.contains(point.globalPathPoint_id);
        };
        // True for an empty path as well, so an enemy without points is kept here; Doubt has
        // already named it.
        return std::ranges::all_of(enemy.path.points, exists) ? nullptr : kNoSuchNode;
    }

    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... args) const {
        if (!quiet) LogWarning(format, std::forward<Args>(args)...);
    }

    std::string_view fileName;
    bool quiet;
    // Ids of the accepted path points. They are not cleared, so a Sieve serves one level only.
    std::set<int> nodes;
};

std::optional<LDLevel> Parse(std::string_view text, std::string_view fileName, bool quiet) {
    LDLevel level;
    Sieve sieve(fileName, quiet);
    // Whatever refuses the text as a whole throws in this block: its size, its syntax, a record
    // limit or a value of the wrong type. A level that is half filled by then is discarded.
    try {
        CheckSize(text);
        Json document;
        CountingBuilder builder(document);
        Json::sax_parse(text, &builder);
        Node(document, "level").To(level);
        // Needs the root to be an object, which the line above has made sure of, and runs before
        // Sift so that its indices still match the file.
        sieve.Doubt(document, level);
    } catch (const std::exception& error) {
        if (!quiet) LogError("{} is not a level description: {}", fileName, error.what());
        return std::nullopt;
    }
    sieve.Sift(level);
    return level;
}

}  // namespace

// Pads to at least two digits: 7 gives "level_07" and 123 gives "level_123".
std::string LevelFilePath(int level) {
    return fmt::format("Levels/level_{:02}.txt", level);
}

std::optional<LDLevel> ParseLevel(std::string_view text, std::string_view fileName) {
    return Parse(text, fileName, false);
}

// The quiet flag silences both Sieve's warnings and the error in Parse, so the file name is not
// used. The result is the same as ParseLevel's.
std::optional<LDLevel> ParseLevelQuietly(std::string_view text) {
    return Parse(text, "", true);
}

}  // namespace hearthward
