/*
 * Sends pointer, wheel, key and typing events to the test platform and checks what the scene
 * reports after the next frames. Handlers append to one shared list, clicks, so its order is the
 * order of the reports. ClickAt makes a whole click and empties the list as it returns it, while
 * Point sends a single event and lets the list grow. Both take places in interface coordinates and
 * turn them into screen coordinates.
 */
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/input/taps.h"
#include "engine/input/trigger.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/text_input.h"
#include "test_atlas.h"

namespace hearthward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEvent::Kind;

struct Pointing : AtlasTest {
    template <class Item = TapItem, class... Args>
    Item& AddItem(SceneObject& object, Collider::Shape shape, Args... args) {
        object.Add<Collider>(std::move(shape));
        Item& item = object.Add<Item>(args...);
        item.event_click.Add([this](TapItem& clicked) { clicks.push_back(clicked.Object().name); });
        return item;
    }

    void Point(PointerEvent::Kind kind, Vec2 place) {
        platform->Inject(PointerEvent{kind, LayerToScreen(Layer::Interface)(place)});
        RunFrames();
    }

    std::vector<std::string> ClickAt(Vec2 place) {
        Click(LayerToScreen(Layer::Interface)(place));
        return std::exchange(clicks, {});
    }

    std::vector<std::string> clicks;
};

TEST_F(Pointing, ATapGoesToTheNearestShapeUnderIt) {
    SceneObject& triangle = CreateObject("triangle");
    // The triangle is in front and fills the half of its square where x + y is at most 0, so (-50,
    // -50) lies over both shapes and (50, 50) over the square alone.
    triangle.localPosition.z = -1;
    AddItem(triangle, Ref<Sprite>(triangle.Add<Sprite>("red")));
    AddItem(CreateObject("square"), Rect::Centered({400, 400}));

    EXPECT_THAT(ClickAt({-50, -50}), ElementsAre("triangle"));
    EXPECT_THAT(ClickAt({50, 50}), ElementsAre("square"));
    EXPECT_EQ(RayCast(LayerToScreen(Layer::Interface)(Vec2(-50, -50))).size(), 2u);

    // An object that takes no taps still shields what is behind it; the tap gets through once the
    // collider is disabled.
    triangle.takesTaps = false;
    EXPECT_THAT(ClickAt({-50, -50}), IsEmpty());
    triangle.Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(ClickAt({-50, -50}), ElementsAre("square"));
}

TEST_F(Pointing, APressThatSlidesOffIsNoClick) {
    TapItem& item = AddItem(CreateObject("click"), Circle{100});
    item.event_hoverOver.Add([this] { clicks.emplace_back("over"); });
    item.event_hoverOut.Add([this] { clicks.emplace_back("out"); });
    item.event_down.Add([this] { clicks.emplace_back("down"); });
    item.event_up.Add([this] { clicks.emplace_back("up"); });
    item.event_release.Add([this] { clicks.emplace_back("release"); });

    EXPECT_THAT(ClickAt({0, 0}), ElementsAre("over", "down", "up", "click", "release"));
    // The pointer already rests on the circle after the click above, so no second "over" is noted.
    Point(Pressed, {0, 0});
    Point(Released, {300, 0});
    EXPECT_THAT(clicks, ElementsAre("down", "up", "out", "release"));
}

TEST_F(Pointing, AScrollAreaFollowsDragWheelAndBarWithoutClickingItsButtons) {
    ScrollBar& bar = AddItem<ScrollBar>(CreateObject("bar"), Rect{{400, -200}, {440, 200}}, Vec2(420, 200),
                                        Vec2(420, -200));
    const ScrollArea& area =
        *Instantiate({"list",
                      [&](SceneObject& list) {
                          SceneObject& content = list.AddChild("content");
                          AddItem<Button>(content.AddChild("row", {0, -300, 0}), Rect::Centered({400, 400}));
                          // Inside a template nothing is awake yet, so the area has its height and
                          // bar before it comes to life.
                          ScrollArea& added = list.Add<ScrollArea>(Vec2(400, 400), content);
                          added.contentHeight = 1400;
                          added.scrollBar = bar;
                      }})
             .Get<ScrollArea>();
    EXPECT_THAT(ClickAt({0, -100}), ElementsAre("row"));
    EXPECT_THAT(ClickAt({0, -250}), IsEmpty());

    Point(Pressed, {0, -100});
    Point(Moved, {0, 0});
    Point(Released, {0, 0});
    EXPECT_THAT(clicks, IsEmpty());
    // The content can travel 1400 - 400 = 1000, so a drag of 100 puts the bar at 100 / 1000 = 0.1.
    EXPECT_NEAR(area.Offset(), 100, 0.1);
    EXPECT_NEAR(bar.Value(), 0.1, 0.001);

    platform->Inject(WheelEvent{50});
    RunFrames();
    EXPECT_EQ(area.Offset(), 0);
    // This is halfway between the bar's ends at 200 and -200, and half of 1000 is 500.
    ClickAt({420, 0});
    EXPECT_NEAR(area.Offset(), 500, 0.1);
}

TEST_F(Pointing, AToggleTellsOnlyOfThePlayersFlips) {
    Toggle& toggle = AddItem<Toggle>(CreateObject("toggle"), Circle{50});
    int flips = 0;
    toggle.event_toggled.Add([&] { ++flips; });
    // Setting the toggle from code raises no event, so the one flip counted is the click that
    // turns it off.
    toggle.SetOn(true);
    ClickAt({0, 0});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(flips, 1);
}

TEST_F(Pointing, ATextInputCountsCharactersNotBytes) {
    TextInput& input = CreateObject("name").Add<TextInput>();
    input.maxLength = 4;
    // Four of the five letters fit, Backspace takes off the whole two-byte last one, and the new
    // letter fills the free place.
    platform->Inject(TypingEvent{"Ёжики"});
    platform->Inject(KeyEvent{Key::Backspace});
    platform->Inject(TypingEvent{"é"});
    RunFrames();
    EXPECT_EQ(input.GetText(), "Ёжиé");
}

TEST_F(Pointing, ATriggerReportsEachComingAndGoingOnce) {
    Trigger& trigger = CreateObject("nose").Add<Trigger>(30);
    trigger.event_entered.Add([this](Collider& other) { clicks.push_back("in " + other.Object().name); });
    trigger.event_exited.Add([this](Collider& other) { clicks.push_back("out " + other.Object().name); });
    SceneObject& box = CreateObject("box");
    box.localPosition.x = 200;
    box.Add<Collider>(Rect::Centered({100, 100}));

    // The box spans 150 to 250. With a radius of 30 the trigger reaches 30, then 155, stays inside
    // at 200, and at 290 begins at 260, beyond the box. The extra frames at each stop would show a
    // repeated report.
    for (const float x : {0.0f, 125.0f, 200.0f, 290.0f}) {
        trigger.Object().localPosition.x = x;
        RunFrames(4);
    }
    EXPECT_THAT(clicks, ElementsAre("in box", "out box"));
}

}  // namespace
}  // namespace hearthward
