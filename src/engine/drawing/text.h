#pragma once

#include <optional>
#include <string>

#include "engine/drawing/graphic.h"
#include "engine/drawing/text_layout.h"

namespace hearthward {

/// UTF-8 text, drawn at the screen's own resolution. `color` is that of the letters; the outline keeps its
/// own and follows only the alpha.
class Text final : public Graphic {
public:
    explicit Text(const TextStyle& style, std::string text = {});

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    /// What the text covers, in its object's units.
    Rect Bounds() const { return Layout().bounds; }

    /// False when it overflows its box even at its smallest.
    bool Fits() const { return Layout().fits; }

private:
    const TextLayout& Layout() const;
    void Draw(DrawList& list) override;
    void DrawLetters(DrawList& list, Font& font, bool asOutline) const;
    void DrawStrikes(DrawList& list) const;

    TextStyle style;
    std::string text;
    mutable std::optional<TextLayout> layout;
};

}  // namespace hearthward
