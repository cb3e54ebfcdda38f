/*
 * Places sprites, text, trails and particles on a small screen, draws them and reads back pixels,
 * draw calls or redrawn areas. Most tests go through two helpers: Place makes an object with a
 * sprite on a layer, and PixelAt captures the screen and looks up a place given in interface
 * units. The last test needs no engine and compares lists of marks directly.
 */
#include "engine/assets/assets.h"
#include "engine/core/unicode.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/damage.h"
#include "engine/drawing/mesh.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "test_atlas.h"

namespace hearthward {
namespace {

struct Drawing : AtlasTest {
    Drawing() { platform->GetGraphics().SetScreenSize({320, 200}); }

    static Sprite& Place(const std::string& sprite, Layer layer, Vec3 position) {
        SceneObject& object = CreateObject(sprite);
        object.layer = layer;
        object.localPosition = position;
        return object.Add<Sprite>(sprite);
    }

    /// The colour on the screen at a place of the interface.
    static Rgba PixelAt(Vec2 place) {
        const Image screen = GetRenderer().Capture();
        const glm::ivec2 pixel = LayerToScreen(Layer::Interface)(place);
        // The image counts its rows from the top and the screen place from the bottom: on a screen
        // 200 high, height 100 is row 99.
        return screen.At(pixel.x, screen.height - 1 - pixel.y);
    }
};

TEST_F(Drawing, OrderIsByLayerThenFeetOrDepthThenAge) {
    struct Case {
        Layer redLayer;
        Vec3 red;
        Layer blueLayer;
        Vec3 blue;
        Rgba seen;
    };
    // Red is placed first, so its wins cannot come from age. The layer beats both feet and depth,
    // lower feet beat depth among upright sprites, and the smaller z wins on the interface. With
    // all else equal the later blue is on top, and an offscreen sprite is not seen at all.
    for (const Case& each : std::vector<Case>{
             {Layer::Upright, {0, 0, 900}, Layer::Flat, {0, -10, -900}, kRedPixel},
             {Layer::Upright, {0, -10, 500}, Layer::Upright, {0, 10, 0}, kRedPixel},
             {Layer::Interface, {0, 10, -1}, Layer::Interface, {0, -10, 0}, kRedPixel},
             {Layer::Interface, {}, Layer::Interface, {}, kBluePixel},
             {Layer::Backdrop, {}, Layer::Offscreen, {0, 0, -1}, kRedPixel},
         }) {
        // Destroy takes effect when frames run, so the sprites are still there for PixelAt and
        // gone before the next case.
        Destroy(Place("red", each.redLayer, each.red).Object());
        Destroy(Place("blue", each.blueLayer, each.blue).Object());
        EXPECT_EQ(PixelAt({0, 0}), each.seen);
        RunFrames();
    }
}

TEST_F(Drawing, SpritesOfTwoPagesShareTwoCallsUntilTheyOverlap) {
    // Drawn strictly from back to front, the alternating pages would take eight calls. The sprites
    // stand 250 apart without touching, so they can be grouped by page into two.
    for (int i = 0; i < 8; ++i) Place(i % 2 ? "red" : "blue", Layer::Upright, {i * 250 - 900, -i, 0});
    GetRenderer().Capture();
    EXPECT_EQ(platform->GetGraphics().DrawCalls(), 2);

    // Covers the red sprite at -650 and has lower feet, so it must be drawn after red and cannot
    // join the earlier blue call.
    Place("blue", Layer::Upright, {-650, -20, 0});
    EXPECT_EQ(PixelAt({-650, 0}), kBluePixel);
    EXPECT_EQ(platform->GetGraphics().DrawCalls(), 3);
}

TEST_F(Drawing, TheCameraMovesTheWorldButNotTheInterface) {
    Place("red", Layer::Upright, {500, 0, 0});
    Place("blue", Layer::Interface, {500, 0, 0});
    Camera& camera = CreateObject("camera").Add<Camera>();
    camera.Object().localPosition.x = 500;
    // Half the size shows the world twice as large, and with the camera at 500 the red sprite
    // moves to the middle. The interface sprite stays at 500.
    camera.orthographicSize /= 2;
    EXPECT_EQ(PixelAt({180, 180}), kRedPixel);
    EXPECT_EQ(PixelAt({500, 0}), kBluePixel);

    camera.imageEffect = [](Image& image) { std::ranges::replace(image.pixels, kRedPixel, kBluePixel); };
    EXPECT_EQ(PixelAt({180, 180}), kBluePixel);
}

TEST_F(Drawing, AnchorsFollowTheEdgeAndOddScreensGetBars) {
    // Larger than any view here, so a black corner can only be a bar.
    Place("red", Layer::Backdrop, {}).size = Vec2(10'000);
    SceneObject& corner = CreateObject("corner");
    corner.Add<ScreenAnchor>(Vec2(1, -1));

    // Half the view is 768 high, and its half width is 768 times the screen's ratio, kept between
    // 4:3 and 16:9. 320 x 200 gives 768 * 1.6 = 1228.8. 600 x 180 is too wide and stays at 1365.3
    // with bars at the sides; 200 x 400 is too narrow and stays at 1024 with bars above and below.
    for (const auto& [screen, halfWidth] : std::vector<std::pair<glm::ivec2, float>>{{{400, 300}, 1024},
                                                                                     {{320, 200}, 1228.8f},
                                                                                     {{320, 180}, 1365.3f},
                                                                                     {{600, 180}, 1365.3f},
                                                                                     {{200, 400}, 1024}}) {
        platform->GetGraphics().SetScreenSize(screen);
        RunFrames();
        EXPECT_NEAR(corner.localPosition.x, halfWidth, 0.1);
        EXPECT_EQ(corner.localPosition.y, -768);
        // The edge itself maps to one pixel past the last column, so the place is drawn in a
        // little.
        EXPECT_EQ(PixelAt(Vec2(corner.localPosition) * 0.98f), kRedPixel);
        EXPECT_EQ(GetRenderer().Capture().At(0, 0),
                  screen.x == 600 || screen.x == 200 ? kBlackPixel : kRedPixel);
    }
}

TEST_F(Drawing, ClipsAndVisiblePartsCutASprite) {
    Sprite& sprite = Place("red", Layer::Interface, {});
    sprite.size = Vec2(1000);
    sprite.tiled = true;
    // The sprite spans -500 to 500. This keeps its left half and the clip keeps what is above 0,
    // so of the three places below, the first passes both, the second fails this one and the third
    // fails the clip.
    sprite.visiblePart.max.x = 0.5f;
    sprite.Object().clip = Rect{{-1000, 0}, {1000, 1000}};
    EXPECT_EQ(PixelAt({-450, 450}), kRedPixel);
    EXPECT_EQ(PixelAt({50, 450}), kBlackPixel);
    EXPECT_EQ(PixelAt({-450, -50}), kBlackPixel);
}

TEST_F(Drawing, ARenderTextureKeepsWhatWasOffscreenAfterItIsGone) {
    Sprite& decoration = Place("red", Layer::Offscreen, {400, 400, 0});
    const FramePtr texture = MakeRenderTexture({64, 64});
    Place("red", Layer::Offscreen, {400, -400, 0});  // Not this camera's.
    SceneObject& camera = CreateObject("camera");
    // The camera draws its own children, so the parent must be set before RenderTo; the second red
    // sprite has none and stays out.
    decoration.Object().SetParent(&camera);
    camera.Add<Camera>().RenderTo(texture);
    // Goes before another frame runs, so RenderTo must already have drawn it into the texture.
    DestroyNow(decoration.Object());
    RunFrames();

    // A square as high as the view shows the texture at the scale of the interface, so a place
    // keeps its coordinates.
    CreateObject("quad").Add<Sprite>(texture).size = Vec2(kViewHeight);
    EXPECT_EQ(PixelAt({400, 400}), kRedPixel);
    EXPECT_EQ(PixelAt({400, -400}), kBlackPixel);
}

TEST_F(Drawing, ParticlesAndTrailsStayBehindAndDieAway) {
    SceneObject& comet = CreateObject("comet");
    ParticleSystem& sparks =
        comet.Add<ParticleSystem>(Emitter{.sprite = "blue", .burst = 1, .lifetime = {0.5f}});
    comet.Add<Trail>().width = 100;
    // The first frame runs with the comet at 0 and the eighth at 700.
    for (int i = 0; i < 8; ++i, comet.localPosition.x += 100) RunFrames();
    // Lies behind the start of the trail, so the blue here is the spark, which stayed where it was
    // emitted.
    EXPECT_EQ(PixelAt({-50, 0}), kBluePixel);
    EXPECT_GT(PixelAt({600, 0}).g, 200);

    RunSeconds(0.6f);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(PixelAt({600, 0}), kBlackPixel);
}

TEST_F(Drawing, TextWrapsThenShrinksAndItsMarksTakeNoRoom) {
    const auto measure = [](const std::string& words, TextStyle style) -> Text& {
        return CreateObject("").Add<Text>(style, words);
    };
    const Vec2 word = measure("Привет", {}).Bounds().Size();
    // Neither the colour mark ^3 nor the combining stroke U+0336 takes room. With colorMarks off,
    // as below, ^3 is measured as ordinary letters.
    EXPECT_EQ(measure("^3Пр\u0336ивет", {}).Bounds().Size(), word);
    EXPECT_GT(measure("^3Привет", {.colorMarks = false}).Bounds().Size().x, word.x);

    // One and a half words of width hold one word but not two, so the second goes to a new line at
    // full size.
    const Vec2 wrapped = measure("Привет Привет", {.box = {word.x * 1.5f, 0}}).Bounds().Size();
    EXPECT_FLOAT_EQ(wrapped.x, word.x);
    EXPECT_GT(wrapped.y, 2 * word.y);
    // The text may shrink to fit a box of 0.8 of its size, but not as far as half.
    EXPECT_TRUE(measure("Привет", {.box = word * 0.8f}).Fits());
    EXPECT_FALSE(measure("Привет", {.box = word * 0.5f}).Fits());
    // 0xff never starts a UTF-8 character and 0xc3 lacks its second byte; the text must still be
    // laid out.
    EXPECT_GT(measure("\xff\xc3 broken", {}).Bounds().Size().x, 0);
}

TEST_F(Drawing, CurlyQuotesKeepClearOfTheLettersBesideThem) {
    // About the size of the delete question's letters, which quotes the player's name.
    platform->GetGraphics().SetScreenSize({1280, 800});
    // Counts the groups of neighbouring columns that hold ink. Letters that touch or overlap merge
    // their groups, so if W alone gives 1 and a quote 2, the pair must give 3.
    const auto inkRuns = [](std::string_view words) {
        SceneObject& object = CreateObject("");
        object.layer = Layer::Interface;
        object.Add<Text>(TextStyle{.size = 35, .color = kWhite}, std::string(words));
        const Image screen = GetRenderer().Capture();
        // Hides the words once captured, or the next call would count them too.
        object.SetActive(false);

        int runs = 0;
        bool isInInk = false;
        for (int x = 0; x < screen.width; ++x) {
            bool hasInk = false;
            // The threshold leaves out the faint edges of smoothed letters, which could bridge a
            // narrow gap.
            for (int y = 0; y < screen.height && !hasInk; ++y) hasInk = screen.At(x, y).g > 96;
            runs += hasInk && !isInInk;
            isInInk = hasInk;
        }
        return runs;
    };

    for (const std::string_view quoted : {"e\u201D?", "W\u201D", "\u201CW"}) {
        int apart = 0;
        for (const char32_t letter : DecodeUtf8(quoted))
            apart += inkRuns(EncodeUtf8(std::u32string(1, letter)));
        EXPECT_EQ(inkRuns(quoted), apart) << quoted;
    }
}

TEST_F(Drawing, WhatIsMissingIsNamedOnceAndDrawsNothing) {
    RemoveData("Fonts");
    RemoveData("Atlases/blue.png");
    WriteData("Atlases/torn.json", R"({"pages": [)");
    // The second round asks for the same missing things again and must add nothing to the log.
    for (int i = 0; i < 2; ++i) {
        Place("unicorn", Layer::Interface, {});
        Place("blue", Layer::Interface, {});
        CreateObject("").Add<Text>(TextStyle{}, "words");
        EXPECT_EQ(GetAssets().FindClip("gallop"), nullptr);
        EXPECT_EQ(GetAssets().FindAudio("neigh.ogg"), nullptr);
        EXPECT_EQ(PixelAt({0, 0}), kBlackPixel);
    }
    for (const char* name : {"unicorn", "blue.png", "torn.json", "Fonts", "gallop", "neigh.ogg"})
        EXPECT_EQ(TakeLogged(name), 1) << name;
}

TEST_F(Drawing, AFrameLikeTheLastIsNotDrawnAndAMoveRedrawsOnlyWhereItWasAndIs) {
    Sprite& still = Place("red", Layer::Interface, {-600, 300, 0});
    Sprite& moving = Place("blue", Layer::Interface, {0, 0, 0});
    Renderer& renderer = GetRenderer();
    const auto draw = [&] {
        RunFrames();
        renderer.DrawFrame();
        // Copied, because the areas are compared after the renderer has moved on.
        return std::vector<Rect>(renderer.DrawnAreas().begin(), renderer.DrawnAreas().end());
    };
    ASSERT_EQ(draw().size(), 1) << "the first picture is drawn whole";
    EXPECT_THAT(draw(), testing::IsEmpty());

    moving.Object().localPosition.x = 300;
    const std::vector<Rect> areas = draw();
    const auto isDrawn = [&](Vec2 place) {
        // The drawn areas are in screen pixels, so the place is converted before the search.
        const Vec2 pixel = LayerToScreen(Layer::Interface)(place);
        return std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(pixel); });
    };
    EXPECT_TRUE(isDrawn({0, 0}));
    EXPECT_TRUE(isDrawn({300, 0}));
    EXPECT_FALSE(isDrawn(Vec2(still.Object().localPosition)));
    EXPECT_EQ(PixelAt({0, 0}), kBlackPixel);
    EXPECT_EQ(PixelAt({300, 0}), kBluePixel);

    platform->GetGraphics().ForgetPicture();
    EXPECT_EQ(draw().size(), 1) << "a window that has lost its picture is drawn whole";
}

TEST(Damage, CoversWhatAppearedWentMovedOrChangedItsOrderAndNothingElse) {
    using Mark = DrawList::Mark;
    // Every mark is a square of 20, and its first number stands for what is drawn: a new number
    // means a changed look or place.
    const auto at = [](std::uint64_t content, float left, float bottom) {
        return Mark{content, {{left, bottom}, {left + 20, bottom + 20}}};
    };
    // Far from the others, so that no redrawn area of any case may touch it.
    const Mark still = at(1, 250, 150);
    const Mark sky = at(2, 0, 0);
    const Mark bird = at(3, 10, 10);
    const Mark birdFlown = at(4, 100, 60);
    const Mark tree = at(5, 5, 5);
    struct Case {
        std::string name;
        std::vector<Mark> before;
        std::vector<Mark> now;
        std::vector<Rect> changed;
    };
    // Changing the order of two marks matters only where they overlap: bird covers 10 to 30 and
    // tree 5 to 25, which leaves 10 to 25 both ways.
    for (const Case& each : std::vector<Case>{
             {"the same", {sky, bird, still}, {sky, bird, still}, {}},
             {"moved", {sky, bird, still}, {sky, birdFlown, still}, {bird.area, birdFlown.area}},
             {"came", {sky, still}, {sky, bird, still}, {bird.area}},
             {"went", {sky, bird, still}, {sky, still}, {bird.area}},
             {"in front now",
              {sky, bird, tree, still},
              {sky, tree, bird, still},
              {bird.area.Intersection(tree.area)}},
             {"the same twice, one gone", {sky, tree, tree, still}, {sky, tree, still}, {tree.area}},
         }) {
        // Compare sets each list against the one before it, so every case starts with a fresh
        // Damage and gives it the earlier list first.
        Damage damage;
        EXPECT_EQ(damage.Compare(each.before, {320, 200}).size(), 1) << "all of it, the first time";
        const std::vector<Rect> areas = damage.Compare(each.now, {320, 200});
        EXPECT_EQ(areas.empty(), each.changed.empty()) << each.name;
        for (const Rect& changed : each.changed) {
            // The areas may be larger than the change, so it is enough that a single one contains
            // it whole.
            EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) {
                return area.Contains(changed.min) && area.Contains(changed.max);
            })) << each.name;
        }
        for (const Rect& area : areas) EXPECT_FALSE(area.Overlaps(still.area)) << each.name;
    }

    Damage damage;
    const std::vector<Mark> marks{sky, still};
    damage.Compare(marks, {320, 200});
    // The marks are the same and only the width differs, so the one area returned comes from the
    // new size.
    const std::vector<Rect> resized = damage.Compare(marks, {300, 200});
    ASSERT_EQ(resized.size(), 1);
    EXPECT_EQ(resized[0].max, Vec2(300, 200)) << "a new size of screen draws all of it";
}

}  // namespace
}  // namespace hearthward
