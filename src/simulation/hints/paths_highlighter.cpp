/*
 * Lays dots along each path, collects the sprites of the blockers, then lets one routine shrink
 * the dots and blink the blockers until time runs out. Dots are pooled: Reset hides them and sets
 * the counter to zero, and PlaceDots reuses them before it creates more. Each blocker's colour is
 * recorded before the blinking starts, so that Reset can put it back. A new display therefore
 * begins with a Reset; otherwise a half-red colour would be recorded as the original.
 */
#include "simulation/hints/paths_highlighter.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "framework/app_timer.h"
#include "objects/base_object.h"
#include "objects/work_point.h"

namespace hearthward {
namespace {

/// In game time.
constexpr float highlightTime = 2;
// Blinks within one display, whatever its length.
constexpr float obstacleBlinkTimes = 3;
constexpr Color obstacleBlinkColor{1, 0, 0, 1};

/// Kinds whose picture is not their own sprite, but what is below them.
constexpr KindSet kShownByChildren = GameConsts::IsObstacleUnit | GameConsts::IsHumanWarrior |
                                     GameConsts::IsObst_Bees | GameConsts::IsCatapult |
                                     GameConsts::IsObst_Sleepyhead | GameConsts::IsObst_Fern;

/// Leaves the opacity to whatever else fades the sprite.
void Tint(Sprite* sprite, Color color) {
    if (sprite) sprite->color = color.WithAlpha(sprite->color.a);
}

}  // namespace

void PathsHighlighter::HighlightPaths(const std::vector<PathInfo>& paths, BaseObject& target) {
    Reset();
    for (const PathInfo& path : paths) HighlightPath(path, target);
    highlightingRoutine = StartRoutine(Display());
}

void PathsHighlighter::Reset() {
    // Without this, an old Display would run on beside the next one and change the same dots.
    highlightingRoutine.Stop();
    for (const Sprite* dot : pathPoints) {
        // Display has shrunk the dots, and the pool hands them out again at whatever scale they
        // have here.
        dot->Object().localScale = {1, 1, 1};
        dot->Object().SetActive(false);
    }
    dotsShown = 0;

    for (const auto& [sprite, startColor] : curObstacles) Tint(sprite, startColor);
    curObstacles.clear();
}

std::vector<Rect> PathsHighlighter::BlinkingBounds() const {
    std::vector<Rect> all;
    for (const Blinker& blinker : curObstacles) {
        if (const Sprite* sprite = blinker.sprite; sprite && sprite->IsLive())
            all.push_back(LocalToScreen(sprite->Object())(sprite->Bounds()));
    }
    return all;
}

void PathsHighlighter::HighlightPath(const PathInfo& path, BaseObject& target) {
    // As a worker would go: from the last node before the target straight to a work point.
    const int lastNode = std::max(path.Count() - 2, 0);
    // With four nodes lastNode is 2: the target's own node 3 is left out and the line ends at the
    // work point, or at the target if none is free. The path needs at least one node.
    const WorkPoint* workPoint =
        target.GetClosestFreeWorkPoint(path[lastNode]->PointPosition(), ResourceType::Res_Worker);
    const Vec3 end = workPoint ? workPoint->Position() : target.Position();

    bool isBlocked = false;
    for (int i = 0; i <= lastNode; ++i) {
        if (const BaseObject* blocker = path[i]->Blocker()) {
            // Stays set for the rest of the path, so the leg that leaves the first blocker is
            // already red.
            isBlocked = true;
            AddBlinker(*blocker);
        }
        PlaceDots(path[i]->PointPosition(), i < lastNode ? path[i + 1]->PointPosition() : end, isBlocked);
    }
}

void PathsHighlighter::PlaceDots(Vec2 from, Vec2 to, bool isBlocked) {
    // A leg of 2.6 hex sizes gets three dots, at 0, 1/3 and 2/3 of the way. The end is left to the
    // next leg, so no dot is doubled, and even a very short leg gets one.
    const int count = std::max(1, static_cast<int>(std::lrint(glm::distance(from, to) / PathInfo::HEX_SIZE)));
    for (int i = 0; i < count; ++i) {
        if (dotsShown == pathPoints.size())
            pathPoints.emplace_back(Instantiate(template_PathPoint, &Object()).Get<Sprite>());
        Sprite& dot = *pathPoints[dotsShown++];
        dot.SetSprite(isBlocked ? "path_dot_red" : "path_dot_green");
        dot.Object().SetPosition(
            {glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count)), Position().z});
        dot.Object().SetActive(true);
    }
}

void PathsHighlighter::AddBlinker(const BaseObject& obstacle) {
    // A blocker on two paths is listed twice, but with the same start colour, because tinting
    // begins only after all paths are laid out.
    if (obstacle.Is(kShownByChildren)) {
        for (Sprite* sprite : obstacle.Object().GetAllInChildren<Sprite>())
            curObstacles.push_back({sprite, sprite->color});
    } else if (obstacle.spriteObject && !obstacle.IsTroll()) {
        curObstacles.push_back({obstacle.spriteObject, obstacle.spriteObject->color});
    }
}

Routine PathsHighlighter::Display() {
    // As a share of the display: 0.5 / 3 is about 0.167, so a blocker is fully red after a third
    // of a second and back to its own colour after two thirds.
    constexpr float kHalfBlink = 0.5f / obstacleBlinkTimes;
    for (float time = 0; time < highlightTime; time += AppTimer::I().gameDTime()) {
        const float progress = time / highlightTime;
        for (const Sprite* dot : pathPoints) dot->Object().localScale = Vec3(1 - progress);

        const float redness = PingPong(progress, kHalfBlink) / kHalfBlink;
        for (const auto& [sprite, startColor] : curObstacles)
            Tint(sprite, Lerp(startColor, obstacleBlinkColor, redness));
        co_await NextFrame{};
    }
    Reset();
}

}  // namespace hearthward
