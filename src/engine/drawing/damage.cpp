#include "engine/drawing/damage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace hearthward {
namespace {

// Small enough that scattered sparks cost little more than themselves, large enough that a frame has few
// runs.
constexpr int kTile = 16;

// Past this share of the screen it is as cheap to draw all of it.
constexpr float kMostShare = 0.6f;

/// Whole pixels around the area, and one more for the rounding of the corners.
Rect Widened(const Rect& area) {
    return {glm::floor(area.min) - 1.0f, glm::ceil(area.max) + 1.0f};
}

bool IsSame(const DrawList::Mark& one, const DrawList::Mark& other) {
    return one.content == other.content && one.area.min == other.area.min && one.area.max == other.area.max;
}

/// Which of the values belong to one longest rising run of them, not necessarily adjacent. Negative values
/// belong to none.
std::vector<bool> LongestRising(std::span<const int> values) {
    std::vector<std::size_t> ends;  // The index that ends the best run of each length.
    std::vector<std::size_t> before(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] < 0) continue;
        const auto place =
            std::ranges::lower_bound(ends, values[i], {}, [&](std::size_t at) { return values[at]; });
        if (place != ends.begin()) before[i] = *(place - 1);
        if (place == ends.end()) {
            ends.push_back(i);
        } else {
            *place = i;
        }
    }
    std::vector<bool> isInRun(values.size(), false);
    if (ends.empty()) return isInRun;
    std::size_t at = ends.back();
    for (std::size_t length = ends.size(); length-- > 0; at = before[at]) isInRun[at] = true;
    return isInRun;
}

struct Keyed {
    std::uint64_t content;
    int index;

    auto operator<=>(const Keyed&) const = default;
};

std::vector<Keyed> SortedByContent(std::span<const DrawList::Mark> marks) {
    std::vector<Keyed> keyed(marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) keyed[i] = {marks[i].content, static_cast<int>(i)};
    std::ranges::sort(keyed);
    return keyed;
}

}  // namespace

std::vector<Rect> Damage::Compare(std::span<const DrawList::Mark> marks, Vec2 screenSize) {
    const Rect screen{{0, 0}, screenSize};
    if (screenSize != lastScreenSize) {
        Remember(marks, screenSize);
        return {screen};
    }

    // Most of a frame is as it was, and usually all of it.
    std::size_t head = 0;
    while (head < marks.size() && head < last.size() && IsSame(marks[head], last[head])) ++head;
    std::size_t tail = 0;
    while (tail < marks.size() - head && tail < last.size() - head &&
           IsSame(marks[marks.size() - 1 - tail], last[last.size() - 1 - tail])) {
        ++tail;
    }
    const auto now = marks.subspan(head, marks.size() - head - tail);
    const auto before = std::span<const DrawList::Mark>(last).subspan(head, last.size() - head - tail);
    if (now.empty() && before.empty()) return {};

    // The k-th graphic of some content now is taken for the k-th of that content before.
    std::vector<int> match(now.size(), -1);
    std::vector<bool> isMatched(before.size(), false);
    const std::vector<Keyed> nowKeyed = SortedByContent(now);
    const std::vector<Keyed> beforeKeyed = SortedByContent(before);
    for (std::size_t i = 0, j = 0; i < nowKeyed.size() && j < beforeKeyed.size();) {
        if (nowKeyed[i].content < beforeKeyed[j].content) {
            ++i;
        } else if (beforeKeyed[j].content < nowKeyed[i].content) {
            ++j;
        } else {
            match[nowKeyed[i].index] = beforeKeyed[j].index;
            isMatched[beforeKeyed[j].index] = true;
            ++i, ++j;
        }
    }

    // Those that keep their order among themselves keep their pixels; the others are drawn again.
    const std::vector<bool> isKept = LongestRising(match);
    std::vector<Rect> changed;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!isKept[i]) changed.push_back(now[i].area);
    }
    for (std::size_t j = 0; j < before.size(); ++j) {
        if (!isMatched[j]) changed.push_back(before[j].area);
    }
    Remember(marks, screenSize);
    for (Rect& area : changed) area = Widened(area).Intersection(screen);
    std::erase_if(changed,
                  [](const Rect& area) { return area.min.x >= area.max.x || area.min.y >= area.max.y; });
    return changed;
}

void Damage::Remember(std::span<const DrawList::Mark> marks, Vec2 screenSize) {
    last.assign(marks.begin(), marks.end());
    lastScreenSize = screenSize;
}

std::optional<ScreenParts> TilesUnder(std::span<const Rect> areas, glm::ivec2 screenSize) {
    const glm::ivec2 tiles = (screenSize + kTile - 1) / kTile;
    std::vector<bool> isTouched(static_cast<std::size_t>(tiles.x) * tiles.y, false);
    int touched = 0;
    for (const Rect& area : areas) {
        // From the top down, in tiles.
        const glm::ivec2 low =
            glm::clamp(glm::ivec2(glm::floor(Vec2(area.min.x, screenSize.y - area.max.y) / float{kTile})),
                       glm::ivec2(0), tiles);
        const glm::ivec2 high = glm::clamp(
            glm::ivec2(glm::ceil(Vec2(area.max.x, screenSize.y - area.min.y) / float{kTile})), low, tiles);
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                auto&& tile = isTouched[static_cast<std::size_t>(y) * tiles.x + x];
                touched += !tile;
                tile = true;
            }
        }
    }
    if (static_cast<float>(touched) > kMostShare * static_cast<float>(tiles.x * tiles.y)) return std::nullopt;

    ScreenParts parts;
    for (int y = 0; y < tiles.y; ++y) {
        ScreenParts::Band band{y * kTile, std::min((y + 1) * kTile, screenSize.y), {}};
        for (int x = 0; x < tiles.x;) {
            if (!isTouched[static_cast<std::size_t>(y) * tiles.x + x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles.x && isTouched[static_cast<std::size_t>(y) * tiles.x + x]) ++x;
            band.runs.emplace_back(start * kTile, std::min(x * kTile, screenSize.x));
        }
        if (band.runs.empty()) continue;
        if (!parts.bands.empty() && parts.bands.back().bottom == band.top &&
            parts.bands.back().runs == band.runs) {
            parts.bands.back().bottom = band.bottom;
        } else {
            parts.bands.push_back(std::move(band));
        }
    }
    return parts;
}

}  // namespace hearthward
