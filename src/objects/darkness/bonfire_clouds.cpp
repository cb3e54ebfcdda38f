/*
 * Lays out the grid of clouds and merges requests to redraw them into one render at the end of the
 * frame.
 */
#include "objects/darkness/bonfire_clouds.h"

#include <utility>

#include "engine/drawing/camera.h"
#include "engine/drawing/sprite.h"

namespace hearthward {

void ZqBonfireClouds::Init() {
    const Vec2 step = cloudSize / 2.0f;
    // Clouds of 4 by 4 over an area of 10 by 6 give steps of 2 and a grid of 5 by 3. Odd rows
    // start one step further right.
    const glm::ivec2 count = glm::ceil(area / step);
    const Vec2 first = Vec2(Position()) + Vec2(-area.x / 2, area.y / 2 - step.y);

    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 place = first + step * Vec2(column + row % 2, -row);
            Instantiate(cloud, &Object(), Vec3(place, Position().z));
        }
    }
    RedrawClouds();
}

void ZqBonfireClouds::RedrawClouds() {
    // The flag stays set until the render, so further calls in the same frame start nothing.
    if (!std::exchange(isRedrawDue, true)) StartRoutine(Redraw());
}

Routine ZqBonfireClouds::Redraw() {
    co_await EndOfFrame{};
    isRedrawDue = false;
    camera->RenderTo(veil->Frame());
}

}  // namespace hearthward
