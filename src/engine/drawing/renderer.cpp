/*
 * Gathers the live graphics in drawing order into a list of triangles and draws as little of it as
 * the platform allows. DrawFrame runs waiting offscreen jobs, fills the list, has it compared with
 * the last picture, and then draws either the touched tiles or the whole screen. BeginParts may
 * start the tiles from an underlay of batches that have long stayed the same. A camera's image
 * effect bypasses the comparison. The items and the list are shared working state, filled anew for
 * each gathering.
 */
#include "engine/drawing/renderer.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/page.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/glyph_cache.h"
#include "engine/drawing/graphic.h"
#include "engine/engine.h"

namespace hearthward {
namespace {

constexpr Rgba kBarColor{0, 0, 0, 255};

// Once the first batches have stayed as they are for this long while others changed, they are drawn into an
// underlay, from which the parts drawn again begin.
constexpr int kFramesBeforeUnderlay = 30;

// Walks from the object up to its root and narrows the area by every clip on the way, so a clip
// also holds for the children below it.
Rect ClipOf(const SceneObject& object, const Transform& worldToPixels, Rect area) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->clip) area = area.Intersection((worldToPixels * above->WorldTransform())(*above->clip));
    }
    return area;
}

}  // namespace

// Disabling needs no counterpart to this, since SortItems passes over graphics that are not live.
void Graphic::Awake() {
    GetRenderer().Register(*this);
}

Renderer::Renderer(Graphics& graphics) : graphics(graphics), glyphs(std::make_unique<GlyphCache>(graphics)) {}

Renderer::~Renderer() = default;

void Renderer::Register(Graphic& graphic) {
    // Where nothing is ever drawn, this is the only chance to forget what has been destroyed.
    if (registered.size() == registered.capacity()) std::erase(registered, nullptr);
    registered.emplace_back(graphic);
}

void Renderer::DrawFrame() {
    // The jobs come first, so that the screen can show their textures in this same frame.
    RunOffscreenJobs();
    if (sceneCamera && sceneCamera->imageEffect) {
        DrawScreenWithEffect();
        damage.Forget();
        drawnAreas = {{{0, 0}, graphics.ScreenSize()}};
        graphics.Present();
        return;
    }

    GatherScreen();
    const Vec2 screen = graphics.ScreenSize();
    drawnAreas = damage.Compare(list.Marks(), screen);
    // A lost picture must be drawn again in full, even if the scene has not changed.
    if (graphics.TakePictureLost()) drawnAreas = {{{0, 0}, screen}};
    // Returning without Present leaves the last picture on the screen.
    if (drawnAreas.empty()) {
        list.Reset(screen);
        return;
    }

    const Rect whole{{0, 0}, screen};
    // No value means that the screen must be drawn whole. A value without bands means that no tile
    // is touched, and the frame ends there.
    const std::optional<ScreenParts> tiles =
        graphics.CanDrawPart() ? TilesUnder(drawnAreas, graphics.ScreenSize()) : std::nullopt;
    if (tiles && tiles->bands.empty()) {
        list.Reset(screen);
        return;
    }
    if (tiles) {
        // What lies in none of the tiles needs no drawing; their rows count from the top.
        Rect around{{screen.x, screen.y - static_cast<float>(tiles->bands.back().bottom)},
                    {0, screen.y - static_cast<float>(tiles->bands.front().top)}};
        // The box starts inside out, from the screen's width to 0, so the first band sets both
        // sides. On a screen 720 high, rows 128 to 256 from the top become y from 464 to 592. The
        // outer runs of a band are taken as its left and right ends.
        for (const ScreenParts::Band& band : tiles->bands) {
            around.min.x = std::min(around.min.x, static_cast<float>(band.runs.front().first));
            around.max.x = std::max(around.max.x, static_cast<float>(band.runs.back().second));
        }
        // As an argument, BeginParts runs before Draw: it prepares the target and returns the
        // first batch still to be drawn.
        list.Draw(graphics, around, BeginParts(*tiles));
    } else {
        drawnAreas = {whole};
        graphics.Begin(nullptr, kBarColor);
        list.Draw(graphics);
    }
    list.Reset(screen);
    graphics.Present();
}

std::size_t Renderer::BeginParts(const ScreenParts& parts) {
    const std::vector<std::uint64_t> batches = list.BatchContents();
    steadyFrames.resize(batches.size());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // A batch is compared with the one at the same place last time, so inserting one early in
        // the list restarts the count of those it shifts, unless their contents happen to match.
        const bool isSame = i < lastBatches.size() && batches[i] == lastBatches[i];
        steadyFrames[i] = isSame ? steadyFrames[i] + 1 : 0;
    }
    // Frames that end before reaching this method neither raise nor reset the counts.
    lastBatches = batches;
    std::size_t steadyBatches = 0;
    // Only an unbroken run from the first batch will do, because later batches lie over earlier
    // ones. Counts of 40, 35, 2 and 50 give 2 steady batches.
    while (steadyBatches < batches.size() && steadyFrames[steadyBatches] >= kFramesBeforeUnderlay)
        ++steadyBatches;
    if (!graphics.CanKeepUnderlay()) {
        graphics.BeginParts(parts, kBarColor);
        return 0;
    }

    // What lies under a moving picture and never changes is drawn once, not again through every layer.
    const Vec2 screen = graphics.ScreenSize();
    // The underlay holds while the screen keeps its size and the list still begins with the same
    // batches, with at least one more after them.
    const bool isHeld = !underlay.empty() && underlaySize == screen && underlay.size() < batches.size() &&
                        std::ranges::equal(underlay, std::span(batches).first(underlay.size()));
    // An underlay that still holds is kept even if more batches have become steady since. A new
    // one must leave at least one batch to draw above it.
    if (!isHeld && steadyBatches > 0 && steadyBatches < batches.size()) {
        graphics.BeginUnderlay(kBarColor);
        list.Draw(graphics, DrawList::kEverywhere, 0, steadyBatches);
        underlay.assign(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(steadyBatches));
        // Without a usable underlay the parts start from the bar colour, and the list is drawn
        // from batch 0.
        underlaySize = screen;
    } else if (!isHeld) {
        graphics.BeginParts(parts, kBarColor);
        return 0;
    }
    graphics.BeginPartsOverUnderlay(parts);
    return underlay.size();
}

// Draws the screen whole, without tiles or underlay, and reads the pixels back without presenting
// them.
Image Renderer::Capture() {
    RunOffscreenJobs();
    if (sceneCamera && sceneCamera->imageEffect) {
        DrawScreenWithEffect();
        damage.Forget();
    } else {
        GatherScreen();
        damage.Compare(list.Marks(), graphics.ScreenSize());
        graphics.Begin(nullptr, kBarColor);
        list.Submit(graphics);
    }
    return graphics.ReadPixels();
}

void Renderer::DrawOffscreen(const SceneObject& root, const std::shared_ptr<Page>& target,
                             const Transform& worldToPixels) {
    // The triangles are noted now and drawn with the next frame, which in a headless run may never come.
    std::erase_if(offscreenJobs, [&](const OffscreenJob& job) { return job.target == target; });
    // An older job for this target has just been removed, so only the latest request for it is
    // drawn.
    DrawList& offscreen = offscreenJobs.emplace_back(OffscreenJob{target, {}}).list;
    offscreen.Reset(target->Size());
    SortItems();
    // Narrowing the shared items does no harm to the screen, because GatherScreen sorts them
    // afresh.
    std::erase_if(items, [&](const Item& item) { return !item.graphic->Object().IsWithin(root); });
    Gather(offscreen, Layer::Offscreen, Layer::Offscreen, worldToPixels, {{0, 0}, target->Size()});
}

void Renderer::RunOffscreenJobs() {
    for (OffscreenJob& job : offscreenJobs) {
        Texture* texture = job.target->Load(graphics);
        // A job without a texture is passed over, and the clear below drops it with the rest.
        if (!texture) continue;
        graphics.Begin(texture, {});
        job.list.Submit(graphics);
        job.target->MarkChanged();
    }
    offscreenJobs.clear();
}

void Renderer::DrawScreenWithEffect() {
    // The target must be begun before gathering, because ApplyImageEffect submits the list halfway
    // through.
    graphics.Begin(nullptr, kBarColor);
    GatherScreen();
    list.Submit(graphics);
}

void Renderer::GatherScreen() {
    const Rect viewport = Viewport();
    // Text::DrawLetters reads the pixels per unit from this cache, so the scale is set before the
    // graphics are gathered.
    glyphs->BeginFrame(viewport.Size().y / kViewHeight);
    SortItems();

    list.Reset(graphics.ScreenSize());
    Gather(list, Layer::Backdrop, Layer::Popups, LayerToScreen(Layer::Backdrop), viewport);
    // Applied between the two gatherings, so the effect changes the scene but not the interface
    // above it.
    if (sceneCamera && sceneCamera->imageEffect) ApplyImageEffect();
    Gather(list, Layer::Interface, Layer::Interface, LayerToScreen(Layer::Interface), viewport);

    // Turned sprites and meshes are not clipped, so the bars go over whatever has spilled.
    const Vec2 screen = graphics.ScreenSize();
    list.BeginGraphic({}, {}, {{0, 0}, screen}, kBlack, BlendMode::Alpha);
    // The four bars are left, bottom, right and top. They have no area where the viewport reaches
    // the screen's edge.
    list.AddQuad(nullptr, {{0, 0}, {viewport.min.x, screen.y}});
    list.AddQuad(nullptr, {{0, 0}, {screen.x, viewport.min.y}});
    list.AddQuad(nullptr, {{viewport.max.x, 0}, screen});
    list.AddQuad(nullptr, {{0, viewport.max.y}, screen});
}

void Renderer::SortItems() {
    // The loop below follows these references, so destroyed graphics have to go first.
    std::erase(registered, nullptr);
    items.clear();
    for (Graphic* graphic : registered) {
        if (graphic->IsLive() && graphic->color.a > 0)
            items.push_back({DrawOrder::Of(graphic->Object()), graphic});
    }
    // A stable sort keeps graphics of equal order in the order in which they were registered, so
    // they do not swap places between frames.
    std::ranges::stable_sort(items, std::less(), &Item::order);
}

void Renderer::Gather(DrawList& into, Layer first, Layer last, const Transform& worldToPixels,
                      const Rect& area) {
    for (const auto& [order, graphic] : items) {
        if (order.layer < first || order.layer > last) continue;
        const SceneObject& object = graphic->Object();
        into.BeginGraphic(worldToPixels, object.WorldTransform(), ClipOf(object, worldToPixels, area),
                          graphic->color, graphic->blend);
        graphic->Draw(into);
    }
}

void Renderer::ApplyImageEffect() {
    list.Submit(graphics);
    Image image = graphics.ReadPixels();
    sceneCamera->imageEffect(image);

    const FramePtr picture = MakePicture(std::move(image));
    // Empty transforms leave the picture in pixels, and the interface gathered next lies over it.
    list.BeginGraphic({}, {}, picture->pixels, kWhite, BlendMode::Alpha);
    list.AddQuad(picture.get(), picture->pixels);
}

}  // namespace hearthward
