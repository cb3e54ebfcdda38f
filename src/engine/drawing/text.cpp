/*
 * Turns a styled string into quads, one for each letter that is not a space, plus bars for struck
 * letters. The layout is worked out when first asked for and kept until SetText or SetStyle drops
 * it. Draw lays down the outlines, then the letters, then the bars, with glyph pictures from the
 * renderer's cache.
 */
#include "engine/drawing/text.h"

#include <array>

#include "engine/assets/assets.h"
#include "engine/drawing/glyph_cache.h"
#include "engine/drawing/renderer.h"
#include "engine/engine.h"

namespace hearthward {
namespace {

struct Gradient {
    Color top;
    Color bottom;
};

// For the marks ^1 to ^9: one warm ramp over one, two and three lines, then red, green and blue.
constexpr std::array<Gradient, 9> kGradients{{
    {Color::Hex(0xfff7c8), Color::Hex(0xffb42e)},
    {Color::Hex(0xfff7c8), Color::Hex(0xffd67b)},
    {Color::Hex(0xffd67b), Color::Hex(0xffb42e)},
    {Color::Hex(0xfff7c8), Color::Hex(0xffe195)},
    {Color::Hex(0xffe195), Color::Hex(0xffca61)},
    {Color::Hex(0xffca61), Color::Hex(0xffb42e)},
    {Color::Hex(0xe5552f), Color::Hex(0xb52d14)},
    {Color::Hex(0x4fa52f), Color::Hex(0x23753a)},
    {Color::Hex(0x2c9fdc), Color::Hex(0x1b62b2)},
}};

// As shares of the font size.
constexpr float kStrikeHeight = 0.28f;
constexpr float kStrikeThickness = 0.09f;

}  // namespace

Text::Text(const TextStyle& style, std::string text) : text(std::move(text)) {
    SetStyle(style);
}

void Text::SetText(std::string value) {
    // Setting the same text every frame costs a comparison and no new layout.
    if (value == text) return;
    text = std::move(value);
    layout.reset();
}

void Text::SetStyle(const TextStyle& value) {
    style = value;
    // This replaces any colour or alpha set on the graphic before.
    color = value.color;
    layout.reset();
}

const TextLayout& Text::Layout() const {
    // The layout is mutable so that const questions such as Bounds and Fits can fill it. Without a
    // font it is empty.
    if (!layout) {
        Font* font = GetAssets().GetFont();
        layout = font ? TextLayout::Of(text, style, *font) : TextLayout{};
    }
    return *layout;
}

void Text::Draw(DrawList& list) {
    Font* font = GetAssets().GetFont();
    if (!font) return;
    // The letters carry their colour in their vertices, so the tint brings only the alpha. The
    // full colour would be multiplied in twice.
    list.SetTint(kWhite.WithAlpha(color.a));
    // A separate pass for the outlines keeps one letter's outline from covering its neighbour.
    if (style.outline > 0) DrawLetters(list, *font, true);
    DrawLetters(list, *font, false);
    DrawStrikes(list);
}

void Text::DrawLetters(DrawList& list, Font& font, bool asOutline) const {
    // Letters are made for the object at rest, so that a window that grows does not make them at every size.
    GlyphCache& glyphs = GetRenderer().Glyphs();
    const float fontSize = Layout().fontSize;
    const float pixelsPerUnit = glyphs.PixelsPerUnit();
    // A font size of 20 at 1.5 pixels a unit asks for glyphs of 30 pixels; tiny text still gets 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    const int outline =
        asOutline ? std::max(1, static_cast<int>(std::lround(style.outline * pixelsPerUnit))) : 0;
    const Transform& toPixels = list.ToPixels();
    const Transform fromPixels = toPixels.Inverse();

    for (const TextLayout::Letter& letter : Layout().letters) {
        const Color plain = (asOutline ? style.outlineColor : color).WithAlpha(1);
        // Gradient 0 means no mark, so mark 1 finds its colours at index 0. Outlines ignore the
        // marks.
        const Gradient fill =
            asOutline || letter.gradient == 0 ? Gradient{plain, plain} : kGradients[letter.gradient - 1];
        // The pen is rounded in pixels and taken back to units: one at pixel 10.4 moves to 10,
        // which keeps the glyph on the pixel grid.
        const Vec2 pen = fromPixels(glm::round(toPixels(letter.pen)));
        if (letter.character != U' ') {
            const SpriteFrame& glyph = glyphs.Get(font, letter.character, pixelSize, outline);
            // Glyph bounds are in pixels, so they are divided back into the object's units.
            const Rect area{pen + glyph.bounds.min / pixelsPerUnit, pen + glyph.bounds.max / pixelsPerUnit};
            list.AddQuad(&glyph, area, DrawList::kWholeFrame, fill.bottom, fill.top);
        }
    }
}

void Text::DrawStrikes(DrawList& list) const {
    const float fontSize = Layout().fontSize;
    for (const TextLayout::Letter& letter : Layout().letters) {
        if (!letter.isStruck) continue;
        // A bar has one flat colour, so it takes the lower end of the letter's gradient.
        const Color ink = letter.gradient == 0 ? color.WithAlpha(1) : kGradients[letter.gradient - 1].bottom;
        const Vec2 start = letter.pen + Vec2(0, kStrikeHeight * fontSize);
        // The bar is as long as the advance, so bars of neighbouring letters meet, across spaces
        // too. At a font size of 20 it starts 5.6 above the baseline and is 1.8 thick.
        const Rect bar{start, start + Vec2(letter.advance, kStrikeThickness * fontSize)};
        list.AddQuad(nullptr, bar, DrawList::kWholeFrame, ink, ink);
    }
}

}  // namespace hearthward
