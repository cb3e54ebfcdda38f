#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace hearthward {

class Sprite;
class Text;

enum class TruncateStyle { kNone, kTruncateLeft, kTruncateCenter, kTruncateRight };

/// One step of cutting a text short with "...". It counts characters, not bytes.
std::string TruncateOnce(const std::string& text, TruncateStyle style);

/// Fits a text into a width: first by shrinking the label's object, then by cutting the text.
class TruncateLabel final : public Component {
public:
    /// As it is shown, so perhaps cut.
    const std::string& text() const;
    void SetText(std::string value);

    /// What the text covers at its present scale.
    Rect Bounds() const;
    Vec3 scale() const;
    Color color() const;
    void SetColor(Color value);

    Ref<Text> label;
    float maxSizeX = 1;
    float maxTextScale = 1;
    float minTextScale = 1;
    TruncateStyle truncateStyle = TruncateStyle::kNone;

    /// When set, `maxSizeX` is this panel's width less the offset.
    Ref<Sprite> parentLayout;
    float sizeOffsetFromLayoutWidth = 0.1f;

private:
    void OnEnable() override;
    bool IsTooWide() const { return Bounds().Size().x > maxSizeX; }
};

}  // namespace hearthward
