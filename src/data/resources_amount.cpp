/*
 * Does the wallet's arithmetic through one table of member pointers, so that slot access, addition
 * and subtraction treat all nine counters alike. Goods and crew are two lists that together name
 * each counter once, and the checks and resets work on one or the other.
 */
#include "data/resources_amount.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>

#include <fmt/core.h>

namespace hearthward {
namespace {

using enum ResourceType;

// The order must follow the numbers of ResourceType, as slot access indexes this table: Res_Gem is
// 3, so the fourth entry is `gem`.
constexpr std::array kFields = {
    &ResourcesAmount::food,   &ResourcesAmount::wood,     &ResourcesAmount::stone,
    &ResourcesAmount::gem,    &ResourcesAmount::worker,   &ResourcesAmount::fireman,
    &ResourcesAmount::wizard, &ResourcesAmount::humorist, &ResourcesAmount::trouvaille,
};
constexpr std::array kGoods = {Res_Food, Res_Wood, Res_Stone, Res_Gem, Res_Trouvaille};
constexpr std::array kCrew = {Res_Worker, Res_Fireman, Res_Wizard, Res_Humorist};

/// Amounts come from data files, so a sum stops at the limit instead of overflowing.
int Saturated(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // 64 bits hold the sum or difference of two ints, so the clamp sees the true value: 2147483647
    // + 1 becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

}  // namespace

int& ResourcesAmount::operator[](int slot) {
    // `at` throws std::out_of_range for a slot outside 0 to 8, and a negative slot turns into a
    // huge index.
    return this->*kFields.at(static_cast<std::size_t>(slot));
}

int ResourcesAmount::operator[](int slot) const {
    return this->*kFields.at(static_cast<std::size_t>(slot));
}

void ResourcesAmount::AddResources(const ResourcesAmount& resourcesToAdd) {
    for (const auto field : kFields) {
        this->*field = Saturated(std::int64_t{this->*field} + resourcesToAdd.*field);
    }
}

bool ResourcesAmount::DecreaseResources(const ResourcesAmount& resourcesToDecrease, bool forced) {
    // The check comes before the first subtraction, so a refusal leaves no field half paid.
    if (!forced && !IsEnoughResources(resourcesToDecrease)) {
        return false;
    }
    for (const auto field : kFields) {
        this->*field = Saturated(std::int64_t{this->*field} - resourcesToDecrease.*field);
    }
    return true;
}

bool ResourcesAmount::IsEnoughResources(const ResourcesAmount& resourcesToDecrease,
                                        bool ignoreWorkers) const {
    // Compared even when the cost is 0: a wallet with -1 food fails a job that needs no food.
    const auto covered = [&](ResourceType type) { return (*this)[type] >= resourcesToDecrease[type]; };
    return std::ranges::all_of(kGoods, covered) && (ignoreWorkers || IsEnoughWorkers(resourcesToDecrease));
}

bool ResourcesAmount::IsEnoughWorkers(const ResourcesAmount& target) const {
    return std::ranges::all_of(kCrew, [&](ResourceType type) { return (*this)[type] >= target[type]; });
}

ResourcesAmount& ResourcesAmount::ResetWorkers() {
    for (const ResourceType type : kCrew) {
        (*this)[type] = 0;
    }
    return *this;
}

ResourcesAmount& ResourcesAmount::ResetAllButWorkers() {
    // `fireman` is listed as crew, so it survives this reset although haveResources counts it.
    for (const ResourceType type : kGoods) {
        (*this)[type] = 0;
    }
    return *this;
}

std::vector<ResourceType> ResourcesAmount::WorkersTypes() const {
    std::vector<ResourceType> types;
    std::ranges::copy_if(kCrew, std::back_inserter(types),
                         [this](ResourceType type) { return (*this)[type] != 0; });
    return types;
}

bool ResourcesAmount::haveResources() const {
    // Tested apart because kGoods leaves it out.
    return fireman != 0 ||
           std::ranges::any_of(kGoods, [this](ResourceType type) { return (*this)[type] != 0; });
}

bool ResourcesAmount::haveWorkers() const {
    return std::ranges::any_of(kCrew, [this](ResourceType type) { return (*this)[type] != 0; });
}

std::string ResourcesAmount::ToString() const {
    return fmt::format("food={}, gem={}, stone={}, wood={}, fireman={}, trouvaille={}", food, gem, stone,
                       wood, fireman, trouvaille);
}

}  // namespace hearthward
