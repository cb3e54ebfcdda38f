#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace hearthward {

class Font;

/// The side of the text that lies on its object.
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 40;
    Color color;
    float outline = 0;  ///< Its thickness in units.
    Color outlineColor = kBlack;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    /// Lines wrap at this width, and the text shrinks until it fits both ways. Zero is no limit.
    Vec2 box{0, 0};
    float smallestScale = 0.7f;

    float lineSpacing = 1.2f;

    /// "^" and a digit switch to that colour gradient. Off for whatever the player has typed.
    bool colorMarks = true;
};

/// Where each character of a text goes, in units around the text's object.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        Vec2 pen{};
        float advance = 0;
        int gradient = 0;
        bool isStruck = false;
    };

    static TextLayout Of(std::string_view text, const TextStyle& style, Font& font);

    std::vector<Letter> letters;
    float fontSize = 0;
    Rect bounds;
    bool fits = true;
};

}  // namespace hearthward
