/*
 * Turns marked UTF-8 text into letters with pen positions in the object's units. The letters are
 * read once, with advances as shares of the font size, then broken into lines at ever smaller
 * scales until they fit the box or may shrink no further. The last attempt is then placed from the
 * top line down. Lines are spans into the vector of letters, which must stay as it is while they
 * are in use.
 */
#include "engine/drawing/text_layout.h"

#include <span>

#include "engine/core/unicode.h"
#include "platform/font.h"

namespace hearthward {
namespace {

using Letter = TextLayout::Letter;
using TextLine = std::span<const Letter>;

// A combining character, so it follows the letter that it strikes.
constexpr char32_t kStrikeThrough = U'\u0336';
constexpr float kCapHeight = 0.76f;
constexpr float kShrinkStep = 0.05f;

/// The letters, with their advances as shares of the font size, and without the marks that only style them.
std::vector<Letter> ReadLetters(std::string_view text, bool colorMarks, Font& font) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<Letter> letters;
    int gradient = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // After the last character this reads the string's terminating zero, which is no digit, so
        // a final ^ is kept as a letter.
        const char32_t next = characters[i + 1];
        if (colorMarks && character == U'^' && next >= U'0' && next <= U'9') {
            // Both characters of the mark are used up, and ^0 returns to the plain colour. In
            // ^3Hi^0! the letters H and i get gradient 3 and the ! gets 0.
            gradient = static_cast<int>(characters[++i] - U'0');
        } else if (character == kStrikeThrough) {
            if (!letters.empty()) letters.back().isStruck = true;
        } else if (character == U'\n') {
            // Line ends stay in the list without an advance, so that BreakLines can find them.
            letters.push_back({.character = character});
        } else if (character >= U' ') {
            // Kerning goes into the advance of the letter before, so a line's width stays a plain
            // sum.
            if (!letters.empty()) letters.back().advance += font.Kerning(letters.back().character, character);
            letters.push_back(
                {.character = character, .advance = font.Advance(character), .gradient = gradient});
        }
    }
    return letters;
}

float WidthOf(TextLine line) {
    float width = 0;
    for (const Letter& letter : line) width += letter.advance;
    return width;
}

/// Breaks at line ends, and at the last space that keeps a line within `width`. A word is never split.
std::vector<TextLine> BreakLines(TextLine letters, float width) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    std::size_t lastSpace = 0;
    // One step past the end counts as a line end, which closes the last line. Empty text therefore
    // gives one empty line, and SizeOf never sees none.
    for (std::size_t i = 0; i <= letters.size(); ++i) {
        const char32_t character = i < letters.size() ? letters[i].character : U'\n';
        if (character != U' ' && character != U'\n') continue;
        // A width of 0 or less turns wrapping off. For "aa bb cc" with advances of 1 and a width
        // of 5, the whole measures 8 at the end, so the line breaks at the second space and leaves
        // "aa bb" and "cc". A word without a space before it overflows.
        if (width > 0 && lastSpace > start && WidthOf(letters.subspan(start, i - start)) > width) {
            lines.push_back(letters.subspan(start, lastSpace - start));
            start = lastSpace + 1;
        }
        lastSpace = i;
        if (character == U'\n') {
            lines.push_back(letters.subspan(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

Vec2 SizeOf(const std::vector<TextLine>& lines, float lineSpacing) {
    float width = 0;
    for (const TextLine line : lines) width = std::max(width, WidthOf(line));
    // The first line is 1 high and the others add the spacing: three lines at 1.2 make 3.4.
    return {width, 1 + static_cast<float>(lines.size() - 1) * lineSpacing};
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Font& font) {
    const std::vector<Letter> letters = ReadLetters(text, style.colorMarks, font);
    TextLayout layout;
    std::vector<TextLine> lines;
    Vec2 size;
    for (int step = 0;; ++step) {
        // With a smallest scale of 0.88 the attempts are 1, 0.95, 0.9 and 0.88. The inner minimum
        // keeps a limit above 1 from enlarging the text.
        const float scale =
            std::max(1 - kShrinkStep * static_cast<float>(step), std::min(style.smallestScale, 1.0f));
        layout.fontSize = style.size * scale;
        // Advances are shares of the font size, so the box is measured in them too: 200 wide at
        // size 40 is 5.
        lines = BreakLines(letters, style.box.x / layout.fontSize);
        size = SizeOf(lines, style.lineSpacing) * layout.fontSize;
        // A box side of 0 or less sets no limit.
        layout.fits =
            (style.box.x <= 0 || size.x <= style.box.x) && (style.box.y <= 0 || size.y <= style.box.y);
        if (layout.fits || scale <= style.smallestScale) break;
    }

    // Values of 0, 1 and 2 become 0, 0.5 and 1. The vertical one is turned round because y grows
    // upwards.
    const Vec2 anchor(static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.verticalAlign) / 2);
    layout.bounds = {-size * anchor, size * (1.0f - anchor)};
    // Centres the capitals in the first line's height. At size 50 the baseline lies 44 below the
    // top and the capitals are 38 high, which leaves 6 above and 6 below.
    float baseline = layout.bounds.max.y - layout.fontSize * (1 + kCapHeight) / 2;
    for (const TextLine line : lines) {
        // Each line is aligned by its own width: one 100 wide with an anchor of 0.5 starts at -50.
        float x = -WidthOf(line) * layout.fontSize * anchor.x;
        // The letter is a copy, so its advance can be turned from a share into units without
        // touching the source.
        for (Letter letter : line) {
            letter.pen = {x, baseline};
            letter.advance *= layout.fontSize;
            x += letter.advance;
            layout.letters.push_back(letter);
        }
        baseline -= layout.fontSize * style.lineSpacing;
    }
    return layout;
}

}  // namespace hearthward
