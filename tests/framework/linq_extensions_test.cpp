/*
 * Checks the sequence functions: searches, lazy operators, conversions and sorting. Lazy results
 * are mostly turned into lists with ToList to be compared, and some tests watch when the work is
 * done as well as what comes out. The test of missing sequences needs an engine because it counts
 * logged lines; the others run without one.
 */
#include "framework/linq_extensions.h"

#include <string>

#include "support/engine_test.h"

namespace hearthward::LinqExtensions {
namespace {

using Ints = std::vector<int>;
using Words = std::vector<std::string>;

bool IsOdd(int number) {
    // Compared with 0 and not with 1, because the remainder of a negative odd number is -1.
    return number % 2 != 0;
}

char Initial(const std::string& word) {
    // The word must not be empty.
    return word.front();
}

bool ByInitial(const std::string& a, const std::string& b) {
    // Words with the same initial count as equal, which gives the sorting tests their ties.
    return Initial(a) < Initial(b);
}

TEST(Sequences, SearchesGiveTheElementOrTheDefault) {
    const Ints numbers{2, 3, 5, 8};
    EXPECT_EQ(FirstOrDefault(numbers, IsOdd), 3);
    EXPECT_EQ(LastOrDefault(numbers, IsOdd), 5);
    EXPECT_EQ(LastOrDefault(&numbers, IsOdd), 5);
    EXPECT_EQ(LastOrDefault(Ints{}), 0);
    EXPECT_TRUE(All(Ints{}, IsOdd));
    EXPECT_TRUE(Contains(numbers, 8));
    EXPECT_EQ(Count(numbers, IsOdd), 2);
    EXPECT_EQ(Sum(numbers), 18);
    // The first element is the starting value: 2 - 3 - 5 - 8 = -14. Starting from 0 would give
    // -18.
    EXPECT_EQ(Aggregate(numbers, std::minus{}), -14);
    EXPECT_EQ(RandomElement(Ints{}), 0);
    EXPECT_EQ(RandomElement(Ints{4}), 4);
}

TEST(Sequences, ExtremesSkipTheAbsentAndKeepTheEarliestOfATie) {
    const int three = 3;
    const int five = 5;
    const int otherFive = 5;
    const auto value = [](const int* number) { return *number; };
    // The two fives are equal in value but not in address, so the result shows which of them was
    // kept.
    EXPECT_EQ(Max(std::vector<const int*>{&three, nullptr, &five, &otherFive}, value), &five);
    EXPECT_EQ(Min(std::vector<const int*>{nullptr}, value), nullptr);
    // A plain 0 is a value like any other and is not skipped as absent.
    EXPECT_EQ(Min(Ints{3, 0, 5}), 0);
}

TEST(Sequences, LazyOperatorsYieldInOrder) {
    const Ints numbers{1, 3, 4, 5};
    // Positions count from 0, so Select gives 1 * 0, 3 * 1, 4 * 2 and 5 * 3. Take(-1) keeps
    // everything, and Skip(-3) drops just the first element. Union keeps duplicates, and Zip stops
    // with the shorter side. Join pairs by equal key: 10 is even and meets 4, while 21 is odd and
    // meets 1, 3 and 5.
    const std::pair<Ints, Ints> cases[] = {
        {ToList(Where(numbers, IsOdd)), {1, 3, 5}},
        {ToList(Where(numbers, [](int, int position) { return IsOdd(position); })), {3, 5}},
        {ToList(Select(numbers, [](int number, int position) { return number * position; })), {0, 3, 8, 15}},
        {ToList(SelectMany(Ints{1, -1, 2}, Range)), {0, 0, 1}},
        {ToList(Take(numbers, 0)), {}},
        {ToList(Take(numbers, -1)), numbers},
        {ToList(Skip(numbers, 2)), {4, 5}},
        {ToList(Skip(numbers, -3)), {3, 4, 5}},
        {ToList(TakeWhile(numbers, IsOdd)), {1, 3}},
        {ToList(SkipWhile(numbers, IsOdd)), {4, 5}},
        {ToList(Union(Union(Ints{1, 2}, Ints{2}), 9)), {1, 2, 2, 9}},
        {ToList(Zip(numbers, Ints{10, 20}, std::plus{})), {11, 23}},
        {ToList(Join(Ints{10, 21}, numbers, IsOdd, IsOdd, std::plus{})), {14, 22, 24, 26}},
        {ToList(DistinctBy(numbers, IsOdd)), {1, 4}},
        {ToList(Empty<int>()), {}},
        {Reverse(numbers), {5, 4, 3, 1}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(Sequences, LazyWorkWaitsForTheWalkAndStopsWithIt) {
    Ints seen;
    auto watched = DoLazy(Ints{2, 3, 4}, [&](int number) { seen.push_back(number); });
    EXPECT_TRUE(seen.empty());
    // The search ends at 3, so the action never sees the 4.
    EXPECT_TRUE(Any(watched, IsOdd));
    EXPECT_EQ(seen, (Ints{2, 3}));
}

TEST(Sequences, ConversionsRefuseWhatDoesNotFit) {
    std::logic_error logic("");
    std::runtime_error runtime("");
    const std::vector<std::exception*> errors{&logic, nullptr, &runtime};
    EXPECT_EQ(ToList(OfType<std::runtime_error>(errors)), std::vector{&runtime});
    EXPECT_THROW(ToList(Cast<std::logic_error>(errors)), std::bad_cast);
    EXPECT_EQ(ToDictionary(Words{"ant", "bee"}, Initial, std::identity{}).at('b'), "bee");
    // Both words have the key 'a', and a repeated key is refused instead of overwriting the first.
    EXPECT_THROW(ToDictionary(Words{"ant", "ape"}, Initial, std::identity{}), std::invalid_argument);
}

using MissingSequence = EngineTest;

TEST_F(MissingSequence, IsLoggedAtEachWalkAndReadsAsEmpty) {
    const Ints* missing = nullptr;
    // Building the query over a null pointer logs nothing; the walk does.
    auto odd = Where(missing, IsOdd);
    EXPECT_EQ(TakeLogged("Enumerable is null."), 0);
    EXPECT_EQ(Count(odd), 0);
    EXPECT_FALSE(Any(odd));
    // Here a missing sequence differs from an empty one, for which All is true.
    EXPECT_FALSE(All(missing, IsOdd));
    EXPECT_TRUE(SortBy(missing, std::less{}).empty());
    // One line each for Count, Any, All and SortBy.
    EXPECT_EQ(TakeLogged("Enumerable is null."), 4);
}

TEST(Sorting, TiesKeepTheirOrderInBothDirections) {
    const Words words{"bee", "ape", "bat", "ant"};
    EXPECT_EQ(SortBy(words, ByInitial), (Words{"ape", "ant", "bee", "bat"}));
    // The groups change places but keep their inner order, so this is not the ascending list
    // reversed.
    EXPECT_EQ(SortByDescending(words, ByInitial), (Words{"bee", "bat", "ape", "ant"}));
}

TEST(Sorting, AHeapGoesOnWhereItsLastWalkStopped) {
    auto heap = SortBy(Ints{6, 3, 2, 8, 0}, std::less{}, ByHeap{});
    // The search takes out 0 and 2 and stops at 3. The 3 stays current, so the next walk begins
    // with it, and the one after that finds nothing until Reset brings all five back.
    EXPECT_EQ(FirstOrDefault(heap, IsOdd), 3);
    EXPECT_EQ(ToList(heap), (Ints{3, 6, 8}));
    EXPECT_EQ(ToList(heap), Ints{});
    heap.Reset();
    EXPECT_EQ(ToList(heap), (Ints{0, 2, 3, 6, 8}));
}

}  // namespace
}  // namespace hearthward::LinqExtensions
