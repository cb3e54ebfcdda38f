
/*
 * Checks the widgets by what a player would see: the text of a label, the picture of a button, the
 * corners and pixels of a sprite. Objects whose parts must be set before they start are built
 * inactive and switched on at the end.
 */
#include "engine/drawing/camera.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/text.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "framework/scene_utilities.h"
#include "framework/widgets/filled_sprite.h"
#include "framework/widgets/sprite_button.h"
#include "framework/widgets/truncate_label.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using enum TruncateStyle;
using WidgetTest = EngineTest;

// Each Cyrillic letter takes two bytes in UTF-8, so a cut by bytes could split one. One call turns
// nine letters into five and three dots, eight characters in all.
TEST(Truncation, CutsCharactersNotBytes) {
    const std::tuple<const char*, TruncateStyle, const char*> cases[] = {
        {"абвгдежзи", kTruncateRight, "абвгд..."},
        {"абвгдежзи", kTruncateLeft, "...дежзи"},
        {"1234567890", kTruncateCenter, "12...3890"},
        {"12...3890", kTruncateCenter, "...10"},
        {"12345", kTruncateCenter, "..."},
        {"абв", kTruncateRight, "..."},
    };
    for (const auto& [text, style, cut] : cases) EXPECT_EQ(TruncateOnce(text, style), cut);
}

TEST_F(WidgetTest, ALabelShrinksBeforeItCuts) {
    SceneObject& object = CreateObject("Label");
    object.SetActive(false);
    auto& label = object.Add<TruncateLabel>();
    label.label = object.Add<Text>(TextStyle{}, "Hearthkeeper");
    // At 0.8 of its natural width the name fits by shrinking, well above the smallest scale of
    // 0.5; the longer text below would need less than that, so it is also cut.
    label.maxSizeX = label.Bounds().Size().x * 0.8f;
    label.minTextScale = 0.5f;
    label.truncateStyle = kTruncateRight;
    object.SetActive(true);
    EXPECT_EQ(label.text(), "Hearthkeeper");
    EXPECT_NEAR(label.scale().x, 0.8f, 0.02f);
    label.SetText("Hearthkeeper of the Green Valley");
    EXPECT_THAT(label.text(), testing::EndsWith("..."));
    EXPECT_LE(label.Bounds().Size().x, label.maxSizeX);
}

TEST_F(WidgetTest, AButtonFollowsThePointerUntilItIsDisabled) {
    SceneObject& object = CreateObject("Button");
    object.Add<Collider>(Rect::Centered({100, 100}));
    int clicks = 0;
    object.Add<TapItem>().event_click.Add([&] { ++clicks; });
    auto& button = object.Add<SpriteButton>();
    button.buttonSpriteNormal = object.AddChild("Normal").Add<Sprite>();
    button.buttonSpritePressed = object.AddChild("Pressed").Add<Sprite>();
    // Pressed without a release, so that the button is disabled while it is held down.
    platform->Inject(PointerEvent{PointerEvent::Kind::Pressed, ScreenPosition(object)});
    RunFrames();
    EXPECT_TRUE(button.buttonSpritePressed->IsLive() && !button.buttonSpriteNormal->IsLive());
    button.SetButtonState(eButtonState::kDisabled);
    Click(object);
    EXPECT_FALSE(button.buttonSpritePressed->IsLive() || button.buttonSpriteNormal->IsLive());
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ReshapingMovesEachCornerButNeverCollapsesAnAxis) {
    auto& bar = CreateObject("Bar").Add<FilledSprite>(kWhite, Vec2(100));
    // Each corner is moved by its own offset: x goes from -50..50 to -60..80. On y the edges would
    // cross at 30 and -30, so that axis keeps -50..50.
    bar.ReshapeBounds({-10, 80}, {30, -80});
    const Rect bounds = bar.Object().WorldTransform()(bar.Bounds());
    EXPECT_EQ(bounds.min, Vec2(-60, -50));
    EXPECT_EQ(bounds.max, Vec2(80, 50));
}

TEST_F(WidgetTest, AHalfFilledSpriteIsDrawnInSepiaOnItsLayer) {
    SceneObject& camera = CreateObject("Camera");
    camera.SetActive(false);
    camera.Add<Camera>();
    camera.Add<SepiaCameraEffect>().m_SepiaMaterial = SepiaCameraEffect::kSepia;
    camera.SetActive(true);

    SceneObject& holder = CreateObject("Holder");
    auto& bar = holder.AddChild("Bar").Add<FilledSprite>(Color{0, 0, 1, 1}, Vec2(400));
    bar.Object().layer = Layer::Interface;
    bar.fillValue = 0.5f;
    bar.isFillInverted = true;
    bar.Build();
    auto& fixer = holder.Add<SortingLayerFixer>();
    for (const char* layer : {"Flat", "Cellar"}) {
        fixer.sortinglayer = layer;
        fixer.Apply();
    }
    EXPECT_EQ(TakeLogged("Invalid Sorting Layer"), 1);

    const Image image = GetRenderer().Capture();
    // Pixels lie row by row, 1280 to a row. The bar is pure blue, so red above blue has to come
    // from the sepia, and the inverted half fill covers the right side.
    const Rgba right = image.pixels[400 * 1280 + 680];
    EXPECT_EQ(image.pixels[400 * 1280 + 600].r, 0);
    EXPECT_GT(right.r, right.b);
}

}  // namespace

}  // namespace hearthward
