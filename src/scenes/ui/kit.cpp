/*
 * Builds the common pieces of the interface: texts, sprites, buttons, toggles, sliders and scroll
 * areas. Each function adds a child to the given parent, puts the components on it and returns the
 * part a caller is likely to adjust, while the scene keeps the object. The larger pieces are made
 * of the smaller ones: both kinds of button go through AddButtonFaces, and their faces through
 * AddPanel. Handlers that touch a child are bound to that child.
 */
#include "scenes/ui/kit.h"

#include <array>

#include "data/audio/button_sound.h"
#include "data/localization/localization_item.h"
#include "engine/assets/assets.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_area.h"
#include "framework/widgets/sprite_button.h"

namespace hearthward {
namespace {

constexpr Color kOutline = Color::Hex(0x4a2414);
// A 48 point button label gets an outline of 48 * 0.09 = 4.32.
constexpr float kOutlineShare = 0.09f;  // Of the font size.

constexpr float kButtonTextSize = 48;
constexpr Vec2 kButtonPadding{64, 20};
constexpr float kButtonLift =
    4;  // The face of a button that is not pressed stands this far above its middle.
constexpr float kRoundButtonSize = 140;

/// A button that shows `<face>_normal`, `_hover`, `_pressed` or `_disabled`. Its label goes on its child
/// "Label".
SpriteButton& AddButtonFaces(SceneObject& object, const std::string& face, Vec2 size, Callback<> onClick) {
    TapItem& item = object.Add<TapItem>();
    object.Add<ButtonSound>();
    SpriteButton& button = object.Add<SpriteButton>();
    button.buttonSpriteNormal = AddPanel(object, face + "_normal", {}, size);
    button.buttonSpriteHover = AddPanel(object, face + "_hover", {}, size);
    button.buttonSpritePressed = AddPanel(object, face + "_pressed", {}, size);
    button.buttonSpriteDisabled = AddPanel(object, face + "_disabled", {}, size);

    // Starts raised, drops to 0 while the button is held and rises again on release, so the label
    // moves with the face. What hangs on it, text or icon, moves along.
    SceneObject& label = object.AddChild("Label", {0, kButtonLift, 0});
    item.event_down.Add(Bind(&label, [&label] { label.localPosition.y = 0; }));
    item.event_up.Add(Bind(&label, [&label] { label.localPosition.y = kButtonLift; }));
    // The wrapper drops the tapped item, so callers can give a callback without arguments.
    item.event_click.Add([onClick = std::move(onClick)] { onClick(); });
    return button;
}

}  // namespace

TextStyle OnWood(float size, Vec2 box, Align align) {
    return {.size = size,
            .color = kCream,
            .outline = size * kOutlineShare,
            .outlineColor = kOutline,
            .align = align,
            .box = box};
}

// Dark ink without an outline, unlike OnWood, and with wider line spacing.
TextStyle OnParchment(float size, Vec2 box, Align align) {
    return {.size = size, .color = kInk, .align = align, .box = box, .lineSpacing = 1.3f};
}

SceneObject& AddAnchor(SceneObject& parent, std::string name, Vec2 anchor, float depth) {
    SceneObject& object = parent.AddChild(std::move(name), {0, 0, depth});
    object.Add<ScreenAnchor>(anchor);
    return object;
}

// The TapItem has no handler: it is there to take the taps that would otherwise reach what lies
// behind. At twice the widest view the area reaches a full view from its centre each way, so it
// still covers the screen when its parent is half a view off centre.
SceneObject& AddBlocker(SceneObject& parent, std::string name, float depth) {
    SceneObject& blocker = parent.AddChild(std::move(name), {0, 0, depth});
    blocker.Add<Collider>(Rect::Centered(2.0f * kWidestView));
    blocker.Add<TapItem>();
    return blocker;
}

// The scale is set on the object, so children of the sprite are scaled too, and an animation that
// writes localScale replaces it. The object is named after the sprite.
Sprite& AddSprite(SceneObject& parent, const std::string& sprite, Vec2 position, float scale) {
    SceneObject& object = parent.AddChild(sprite, {position, 0});
    object.localScale = {scale, scale, 1};
    return object.Add<Sprite>(sprite);
}

// Takes a size where AddSprite takes a scale. The object keeps scale 1, so labels and other
// children hung on a panel are not stretched.
Sprite& AddPanel(SceneObject& parent, const std::string& sprite, Vec2 position, Vec2 size) {
    return parent.AddChild(sprite, {position, 0}).Add<Sprite>(sprite, size);
}

// Loads by path through the assets, then sets the size, so the picture is drawn at the size asked
// for and not at its own.
Sprite& AddPicture(SceneObject& parent, const std::string& path, Vec2 position, Vec2 size) {
    Sprite& picture = parent.AddChild(path, {position, 0}).Add<Sprite>(GetAssets().LoadPicture(path));
    picture.size = size;
    return picture;
}

Text& AddText(SceneObject& parent, Vec2 position, const TextStyle& style, std::string text) {
    return parent.AddChild("Text", {position, 0}).Add<Text>(style, std::move(text));
}

// With an empty id no LocalizationItem is added, and the caller sets the text itself.
Text& AddLabel(SceneObject& parent, const std::string& stringId, Vec2 position, const TextStyle& style) {
    Text& label = AddText(parent, position, style);
    if (!stringId.empty()) label.Object().Add<LocalizationItem>(stringId);
    return label;
}

SpriteButton& AddButton(SceneObject& parent, std::string name, const std::string& stringId, Vec2 position,
                        Callback<> onClick, const ButtonLook& look) {
    // Indexed by the value of ButtonColor, so the order must follow that enum. A colour without an
    // entry here makes at() throw.
    static constexpr std::array kFaces{"button_green", "button_orange", "button_red"};

    SceneObject& object = parent.AddChild(std::move(name), {position, 0});
    object.Add<Collider>(Rect::Centered(look.size));
    SpriteButton& button = AddButtonFaces(object, kFaces.at(static_cast<std::size_t>(look.color)), look.size,
                                          std::move(onClick));
    // The padding is taken off the whole size, not off each side: a button of 230 by 104 leaves
    // 166 by 84 for its text.
    AddLabel(*object.FindChild("Label"), stringId, {}, OnWood(kButtonTextSize, look.size - kButtonPadding));
    return button;
}

SpriteButton& AddRoundButton(SceneObject& parent, std::string name, const std::string& icon, Vec2 position,
                             Callback<> onClick, const RoundButtonLook& look) {
    SceneObject& object = parent.AddChild(std::move(name), {position, 0});
    // The button is built at its full 140 and scaled as a whole, so face, icon and the lift of the
    // label keep their proportions.
    object.localScale = {look.scale, look.scale, 1};
    object.Add<Collider>(Circle{kRoundButtonSize / 2});
    const std::string face = look.isGreen ? "button_round_green" : "button_round";
    SpriteButton& button = AddButtonFaces(object, face, Vec2(kRoundButtonSize), std::move(onClick));
    AddSprite(*object.FindChild("Label"), icon);
    return button;
}

Toggle& AddToggle(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& object = parent.AddChild(std::move(name), {position, 0});
    object.Add<Collider>(Rect::Centered({180, 100}));
    Toggle& toggle = object.Add<Toggle>();
    // Both pictures hang under one "Face", so hovering swells whichever shows. The Collider is on
    // the outer object, and the swelling leaves it alone.
    SceneObject& face = object.AddChild("Face");
    toggle.whenOn = AddSprite(face, "toggle_on").Object();
    toggle.whenOff = AddSprite(face, "toggle_off").Object();
    toggle.event_hoverOver.Add(Bind(&face, [&face] { face.localScale = {1.06f, 1.06f, 1}; }));
    toggle.event_hoverOut.Add(Bind(&face, [&face] { face.localScale = {1, 1, 1}; }));
    object.Add<ButtonSound>();
    return toggle;
}

ScrollBar& AddSlider(SceneObject& parent, std::string name, Vec2 position, float width) {
    constexpr float kKnob = 80;
    SceneObject& object = parent.AddChild(std::move(name), {position, 0});
    // Wider than the travel by one knob, so the knob can be caught at either end. For a width of
    // 400 its centre stops at 200 and its edge at 240, which is half of 480.
    object.Add<Collider>(Rect::Centered({width + kKnob, kKnob}));
    ScrollBar& slider = object.Add<ScrollBar>(Vec2(-width / 2, 0), Vec2(width / 2, 0));
    // The track is 8 larger than the fill both ways, which leaves a rim of 4 all round.
    AddPanel(object, "slider_track", {}, {width + 8, 40});
    slider.fill = object.Add<ProgressBar>(AddPanel(object, "slider_fill", {}, {width, 32}));
    slider.thumb = AddSprite(object, "slider_knob").Object();
    return slider;
}

ProgressBar& AddProgressBar(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                            const std::string& fill, const std::string& track) {
    constexpr float kInset = 6;
    SceneObject& object = parent.AddChild(std::move(name), {position, 0});
    object.Add<Sprite>(track, size);
    // The inset counts on both sides: a bar of 300 by 40 gets a fill of 288 by 28, centred on the
    // track.
    return object.Add<ProgressBar>(object.AddChild("Fill").Add<Sprite>(fill, size - 2 * kInset));
}

// The bar is a sibling of the area, named with "Bar" added, so it does not scroll with the
// content. Its centre is 36 beyond the right edge and its Collider 72 wide, so the touch area
// begins just where the scroll area ends.
ScrollArea& AddScrollArea(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    constexpr Vec2 kThumb{36, 110};
    SceneObject& barObject =
        parent.AddChild(name + "Bar", {position.x + size.x / 2 + kThumb.x, position.y, 0});
    barObject.Add<Sprite>("scroll_track", Vec2(kThumb.x, size.y));
    barObject.Add<Collider>(Rect::Centered({2 * kThumb.x, size.y}));
    // The thumb's centre stops half a thumb short of each end. With a height of 600 it travels
    // from 245 to -245, and its edge then meets the track's end at 300. The top is given first, as
    // the start of the bar.
    const Vec2 top(0, (size.y - kThumb.y) / 2);
    ScrollBar& bar = barObject.Add<ScrollBar>(top, -top);
    bar.thumb = AddPanel(barObject, "scroll_thumb", {}, kThumb).Object();

    // The name is moved only here, since the bar's name above is still made from it.
    SceneObject& object = parent.AddChild(std::move(name), {position, 0});
    ScrollArea& area = object.Add<ScrollArea>(size, object.AddChild("Content"));
    area.scrollBar = bar;
    return area;
}

}  // namespace hearthward
