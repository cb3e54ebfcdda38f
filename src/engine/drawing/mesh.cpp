/*
 * Builds ribbons of triangles along rows of world points. Line passes its points on at full alpha,
 * while Trail stores where its object has been in Animate and lets width and alpha fall with age
 * in Draw. Both end in DrawRibbon, which makes two vertices a point.
 */
#include "engine/drawing/mesh.h"

#include "engine/core/time.h"

namespace hearthward {
namespace {

constexpr float kShortestTrailStep = 6;
constexpr float kLongestTrailStep = 150;  // Anything longer was a jump, which leaves no trail.

struct RibbonPoint {
    Vec2 position;
    float width;
    float alpha;
};

void DrawRibbon(DrawList& list, const std::vector<RibbonPoint>& points) {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count; ++i) {
        // At either end the missing neighbour is replaced by the point itself, so the direction
        // there comes from a single segment.
        const Vec2 along =
            Normalized(points[std::min(i + 1, count - 1)].position - points[std::max(i - 1, 0)].position);
        const Vec2 across = Vec2(-along.y, along.x) * points[i].width / 2.0f;
        for (const Vec2& side : {across, -across})
            vertices.push_back({points[i].position + side, {}, kWhite.WithAlpha(points[i].alpha)});
        // Point i owns vertices 2i and 2i + 1, so the second point adds 0, 1, 2 and 2, 1, 3. A
        // lone point adds no triangle.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
    }
    list.UseWorldSpace();
    if (!indices.empty()) list.AddMesh(nullptr, vertices, indices);
}

}  // namespace

void Line::Draw(DrawList& list) {
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    for (const Vec2& point : points) ribbon.push_back({point, width, 1});
    DrawRibbon(list, ribbon);
}

void Trail::Animate() {
    while (!steps.empty() && Time() - steps.front().time > time) steps.pop_front();

    const Vec2 position = Position();
    // An empty trail counts as having moved just far enough, so the present position is stored at
    // once.
    const float moved = steps.empty() ? kShortestTrailStep : glm::distance(position, steps.back().position);
    // A jump also passes the next test, so a new trail starts where the object landed.
    if (moved > kLongestTrailStep) steps.clear();
    if (moved >= kShortestTrailStep) steps.push_back({position, Time()});
}

void Trail::Draw(DrawList& list) {
    std::vector<RibbonPoint> ribbon;
    for (const Step& step : steps) {
        // With a time of 0.5, a step 0.2 seconds old has a youth of 0.6, and a width of 30 becomes
        // 18.
        const float youth = 1 - static_cast<float>(Time() - step.time) / time;
        ribbon.push_back({step.position, width * youth, youth});
    }
    DrawRibbon(list, ribbon);
}

}  // namespace hearthward
