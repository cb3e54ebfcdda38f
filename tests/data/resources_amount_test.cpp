/*
 * Checks the arithmetic of a wallet of goods and crew, where crew members follow rules of their
 * own.
 */
#include "data/resources_amount.h"

#include <limits>

#include <gtest/gtest.h>

namespace hearthward {
namespace {

TEST(ResourcesAmount, AShortCrewRefusesACostUnlessIgnoredOrForced) {
    const ResourcesAmount start{.food = 5, .worker = 2};
    const ResourcesAmount cost{.food = 5, .worker = 3};
    ResourcesAmount wallet = start;
    // The flag leaves the crew out of the comparison, but a missing trouvaille still counts.
    EXPECT_TRUE(wallet.IsEnoughResources(cost, true));
    EXPECT_FALSE(wallet.IsEnoughResources({.trouvaille = 1}, true));
    EXPECT_FALSE(wallet.DecreaseResources(cost, false));
    EXPECT_EQ(wallet, start);
    // With the flag set, the payment goes through and the worker count falls from 2 to -1.
    EXPECT_TRUE(wallet.DecreaseResources(cost, true));
    EXPECT_EQ(wallet, ResourcesAmount{.worker = -1});
}

TEST(ResourcesAmount, AFiremanIsBothCrewAndSomethingToBringHome) {
    EXPECT_FALSE(ResourcesAmount{.worker = 1}.haveResources());
    ResourcesAmount reward{.gem = 2, .fireman = 1, .humorist = 1, .trouvaille = 1};
    // A copy is reset here, because the checks below need the crew that the reward still holds.
    EXPECT_EQ(ResourcesAmount(reward).ResetWorkers(), (ResourcesAmount{.gem = 2, .trouvaille = 1}));
    EXPECT_TRUE(reward.ResetAllButWorkers().haveResources());
    EXPECT_EQ(reward.WorkersTypes(), (std::vector{ResourceType::Res_Fireman, ResourceType::Res_Humorist}));
}

TEST(ResourcesAmount, AHugeWalletDoesNotWrapAround) {
    // One more would overflow a signed int.
    ResourcesAmount wallet{.wood = std::numeric_limits<int>::max()};
    wallet.AddResources({.wood = 1});
    EXPECT_GT(wallet.wood, 0);
}

}  // namespace
}  // namespace hearthward
