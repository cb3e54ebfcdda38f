/*
 * Checks the path search on small roads: which way it takes, what bars it and what it returns when
 * there is no way. Search looks up both ends by id and Ids turns the result back into ids. The
 * graph belongs to the loaded level, so Play has to come first.
 */
#include "simulation/path_graph.h"

#include "simulation/objects_manager.h"
#include "support/level_test.h"

namespace hearthward {
namespace {

using enum ObjectType;
using testing::ElementsAre;

class Paths : public LevelTest {
protected:
    static PathInfo Search(int from, int to, bool ignoreObstacles = false) {
        PathGraph& graph = PathGraph::I();
        return graph.CalculatePath(graph.GetPathPointById(from), graph.GetPathPointById(to), ignoreObstacles);
    }

    static std::vector<int> Ids(const PathInfo& path) {
        std::vector<int> ids;
        for (const PathPoint* point : path.points) ids.push_back(point->PointID());
        return ids;
    }
};

TEST_F(Paths, TakeTheShortestClearWayRatherThanTheFewestNodes) {
    Road(4, {0, 0}, {100, 0});
    // Each leg is 250 long (150 across, 200 up), so the detour measures 500 against 300 for the
    // straight road. It has fewer nodes, though, and a search that counted nodes would take it
    // even with obstacles ignored.
    const int detour = Node({150, 200}, {0, 3});
    const int rock = Put(Obst_Stone01, 2);
    Play();

    EXPECT_THAT(Ids(Search(0, 3)), ElementsAre(0, detour, 3));
    EXPECT_FLOAT_EQ(Search(0, 3).length, 500);
    EXPECT_THAT(Ids(Search(0, 3, true)), ElementsAre(0, 1, 2, 3));

    // Either end may be blocked.
    EXPECT_THAT(Ids(Search(0, 2)), ElementsAre(0, 1, 2));
    EXPECT_THAT(Ids(Search(2, 0)), ElementsAre(2, 1, 0));
    EXPECT_THAT(Ids(Search(1, 1)), ElementsAre(1));

    // What is destroyed without leaving its node counts as absent, there and in the registry.
    DestroyNow(Object(rock)->Object());
    EXPECT_THAT(Ids(Search(0, 3)), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(ObjectsManager::I().ObjectsList().empty());
}

TEST_F(Paths, AreBarredByWhatStandsOnTheRoadButNotByBuildings) {
    const std::pair<ObjectType, bool> cases[] = {
        {Obst_Pit01, true},   {Res_Food, true},     {Obst_Enemy_Wolf, true},
        {Obst_Bees, true},    {Obst_Troll, true},   {Obj_Portal, true},
        {Obj_Cableway, true}, {Obj_House01, false}, {Obj_Statue, false},
    };
    // Each kind stands in the middle of its own three-node road, so case n uses the ids 3n to 3n +
    // 2.
    for (const auto& [type, blocks] : cases) Put(type, Road(3) + 1, 0, 1);
    Play();

    int first = 0;
    for (const auto& [type, blocks] : cases) {
        const PathInfo path = Search(first, first + 2);
        EXPECT_EQ(path.length == PNT_NO_WAY, blocks) << NameOf(type);
        // A barred search still returns two points, so only the length PNT_NO_WAY tells that the
        // goal cannot be reached.
        EXPECT_EQ(path.Count(), blocks ? 2 : 3) << NameOf(type);
        first += 3;
    }
}

}  // namespace
}  // namespace hearthward
