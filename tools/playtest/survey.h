#pragma once

#include <array>
#include <compare>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace hearthward {

class BaseObject;

/// Food, wood, stone and gems.
using Goods = glm::ivec4;

enum class Calling { Worker, Fireman, Wizard, Humorist };

/// A running level as a player sees it at one moment: what can be done, at what price and to what end. Things
/// refer to each other by their index here. Its pointers into the game are good for this frame only.
struct Survey {
    static constexpr int kNone = -1;
    static constexpr int kTasks = 4;

    struct Road {
        int to;
        float seconds;
    };

    struct Node {
        std::vector<Road> roads;
        bool isBlocked = false;
    };

    /// Names a job from one survey to the next.
    struct JobId {
        auto operator<=>(const JobId&) const = default;

        int object = 0;
        int stagesAfter = 0;
    };

    /// One order that can be given once: a stage of an obstacle, a building, an upgrade.
    struct Job {
        JobId id;
        BaseObject* object = nullptr;  ///< Null for a task that no standing object is tapped for.
        int node = kNone;
        Calling calling = Calling::Worker;
        int crew = 0;  ///< None: the goods only have to be in hand.
        Goods cost{0};
        Goods reward{0};  ///< Of the whole crew.
        float seconds = 0;
        bool isUpgrade = false;
        bool isUnderWay = false;

        int after = kNone;
        int light = kNone;  ///< The bonfire that must be lit before it can be seen.
        bool needsWell = false;

        std::vector<int> opens;
        int twin = kNone;  ///< The job that this one does as well: the other end of a portal.
        int growsHome = kNone;
        int improvesSource = kNone;
        Goods yield{0};
        float period = 0;
        bool freesFireman = false;
        std::array<bool, kTasks> countsFor{};
    };

    /// A producer or a field. One that is not built yet yields nothing.
    struct Source {
        BaseObject* harvest = nullptr;  ///< What to tap, when something is ready.
        int node = kNone;
        Goods yield{0};
        float period = 0;
        float readyIn = 0;
        float seconds = 0;
    };

    struct Market {
        BaseObject* object = nullptr;
        int node = kNone;
        Goods price{0};
        Goods wares{0};
        bool isBusy = false;
    };

    struct Home {
        int node = kNone;
        Calling calling = Calling::Worker;
        int room = 0;
        std::vector<bool> isOut;  ///< One to each unit that lives there.
    };

    struct Well {
        int node = kNone;
        int repair = kNone;
    };

    /// `isVisible` tells whether darkness leaves an object to be seen.
    static Survey OfLevel(const std::function<bool(const BaseObject&)>& isVisible);

    std::vector<Node> nodes;
    std::vector<Job> jobs;
    std::vector<Source> sources;
    std::vector<Market> markets;
    std::vector<Home> homes;
    std::vector<Well> wells;

    Goods wallet{0};
    Goods onTheWay{0};
    int homelessFiremen = 0;
    std::array<int, kTasks> tasksLeft{};
};

}  // namespace hearthward
