#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/drawing/damage.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/view.h"

namespace hearthward {

class Camera;
class GlyphCache;
class Graphic;

/// Sorts the live graphics and draws them.
class Renderer {
public:
    explicit Renderer(Graphics& graphics);
    ~Renderer();

    void Register(Graphic& graphic);

    /// Draws the scene as it is now, and shows it: as far as it differs from the picture last shown, and not
    /// at all when it is the same.
    void DrawFrame();

    /// Draws the scene as it is now, all of it, into an image, on any platform.
    Image Capture();

    /// Draws the offscreen layer, as far as it is below `root`, into a render texture.
    void DrawOffscreen(const SceneObject& root, const std::shared_ptr<Page>& target,
                       const Transform& worldToPixels);

    GlyphCache& Glyphs() { return *glyphs; }

    /// What the last frame drew again, in pixels from the bottom left: nothing when it was the same as the
    /// one before, the whole screen when it had to be drawn whole.
    std::span<const Rect> DrawnAreas() const { return drawnAreas; }

    Ref<Camera> sceneCamera;

private:
    struct Item {
        DrawOrder order;
        Graphic* graphic;
    };

    struct OffscreenJob {
        std::shared_ptr<Page> target;
        DrawList list;
    };

    /// Begins the parts, from the underlay where it holds the list's first batches, and says from which batch
    /// on the list is still to be drawn.
    std::size_t BeginParts(const ScreenParts& parts);

    /// Draws the scene whole, through a camera's image effect. The effect may change any pixel.
    void DrawScreenWithEffect();

    /// Fills `list` with the scene as it is now.
    void GatherScreen();
    void SortItems();
    void Gather(DrawList& into, Layer first, Layer last, const Transform& worldToPixels, const Rect& area);
    void ApplyImageEffect();
    void RunOffscreenJobs();

    Graphics& graphics;
    std::unique_ptr<GlyphCache> glyphs;
    std::vector<Ref<Graphic>> registered;
    std::vector<Item> items;
    DrawList list;
    Damage damage;
    std::vector<Rect> drawnAreas;

    // The batches in the underlay, and for how many frames each batch has been as it is.
    std::vector<std::uint64_t> underlay;
    Vec2 underlaySize{};
    std::vector<std::uint64_t> lastBatches;
    std::vector<int> steadyFrames;
    std::vector<OffscreenJob> offscreenJobs;
};

}  // namespace hearthward
