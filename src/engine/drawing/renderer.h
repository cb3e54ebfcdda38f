#pragma once

#include <memory>
#include <vector>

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

    /// Draws the scene as it is now, and shows it.
    void DrawFrame();

    /// Draws the scene as it is now into an image, on any platform.
    Image Capture();

    /// Draws the offscreen layer, as far as it is below `root`, into a render texture.
    void DrawOffscreen(const SceneObject& root, const std::shared_ptr<Page>& target,
                       const Transform& worldToPixels);

    GlyphCache& Glyphs() { return *glyphs; }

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

    void DrawScreen();
    void SortItems();
    void Gather(DrawList& into, Layer first, Layer last, const Transform& worldToPixels, const Rect& area);
    void ApplyImageEffect();
    void RunOffscreenJobs();

    Graphics& graphics;
    std::unique_ptr<GlyphCache> glyphs;
    std::vector<Ref<Graphic>> registered;
    std::vector<Item> items;
    DrawList list;
    std::vector<OffscreenJob> offscreenJobs;
};

}  // namespace hearthward
