#pragma once

#include <string>
#include <vector>

#include "data/resource_type.h"

namespace hearthward {

/// An amount of everything that the game counts: a wallet, a cost or a reward. Crew is counted
/// beside goods, so that one check tells whether a job can be paid and manned. Amounts may be negative.
struct ResourcesAmount {
    static constexpr int kSlots = ToNumber(ResourceType::Res_MaxIndex);

    int food = 0;
    int wood = 0;
    int stone = 0;
    int gem = 0;
    int worker = 0;
    int fireman = 0;
    int wizard = 0;
    int humorist = 0;
    int trouvaille = 0;

    int& operator[](int slot);
    int operator[](int slot) const;
    int& operator[](ResourceType type) { return (*this)[ToNumber(type)]; }
    int operator[](ResourceType type) const { return (*this)[ToNumber(type)]; }
    bool operator==(const ResourcesAmount&) const = default;

    void Clear() { *this = {}; }
    void AddResources(const ResourcesAmount& resourcesToAdd);

    /// Unless `forced`, refuses an amount that is not all there, and changes nothing.
    bool DecreaseResources(const ResourcesAmount& resourcesToDecrease, bool forced = false);

    bool IsEnoughResources(const ResourcesAmount& resourcesToDecrease, bool ignoreWorkers = false) const;
    bool IsEnoughWorkers(const ResourcesAmount& target) const;

    ResourcesAmount& ResetWorkers();
    ResourcesAmount& ResetAllButWorkers();

    /// The kinds of crew whose amount is not 0.
    std::vector<ResourceType> WorkersTypes() const;

    /// Whether there is anything to carry home. A freed fireman counts.
    bool haveResources() const;
    bool haveWorkers() const;

    /// For the log.
    std::string ToString() const;
};

}  // namespace hearthward
