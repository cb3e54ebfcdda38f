#pragma once

#include <vector>

#include "engine/core/color.h"
#include "framework/singleton.h"
#include "simulation/path_info.h"

namespace hearthward {

class BaseObject;
class Sprite;

/// Draws blocked paths as dots, green up to the first obstacle and red from there on, and blinks what is in
/// the way. The display shrinks away by itself.
class PathsHighlighter final : public zvLocalSingletonBehaviour<PathsHighlighter> {
public:
    /// Replaces the display by these paths, which all lead to `target`.
    void HighlightPaths(const std::vector<PathInfo>& paths, BaseObject& target);
    void Reset();

    /// What blinks, in pixels of the screen.
    std::vector<Rect> BlinkingBounds() const;

    /// Its root carries a `Sprite`.
    Template template_PathPoint;

private:
    struct Blinker {
        Ref<Sprite> sprite;
        Color startColor;
    };

    void HighlightPath(const PathInfo& path, BaseObject& target);
    void PlaceDots(Vec2 from, Vec2 to, bool isBlocked);
    void AddBlinker(const BaseObject& obstacle);
    Routine Display();

    /// The first `dotsShown` of them are active.
    std::vector<Ref<Sprite>> pathPoints;
    std::size_t dotsShown = 0;

    std::vector<Blinker> curObstacles;
    RoutineHandle highlightingRoutine;
};

}  // namespace hearthward
