/*
 * Fits a label's text into maxSizeX. SetText starts from the largest scale, lowers it towards
 * minTextScale, and only then cuts the text through TruncateOnce, until it fits or is no longer
 * than the dots. OnEnable takes the width from the layout, if there is one, and fits the text as
 * it is shown, so letters cut earlier do not come back.
 */
#include "framework/widgets/truncate_label.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/scene/scene_object.h"

namespace hearthward {
namespace {

constexpr std::u32string_view kDots = U"...";
// One more than the dots that replace them, so a cut makes the text shorter: "abcdef" cut on the
// right becomes "ab...".
constexpr std::size_t kCut = kDots.size() + 1;
constexpr float kScaleStep = 0.01f;

std::u32string CutCenter(std::u32string letters) {
    // Dots from an earlier cut go first, or they would pile up.
    if (const auto dots = letters.find(kDots); dots != std::u32string::npos)
        letters.erase(dots, kDots.size());
    const std::size_t middle = letters.size() / 2;
    // Below six letters, middle - kDots.size() would wrap around.
    if (middle < kDots.size()) return std::u32string(kDots);
    return letters.erase(middle - kCut / 2, kCut).insert(middle - kDots.size(), kDots);
}

}  // namespace

std::string TruncateOnce(const std::string& text, TruncateStyle style) {
    std::u32string letters = DecodeUtf8(text);
    if (letters.size() < kCut) return EncodeUtf8(kDots);
    if (style == TruncateStyle::kTruncateCenter) return EncodeUtf8(CutCenter(letters));
    const std::size_t from = style == TruncateStyle::kTruncateLeft ? 0 : letters.size() - kCut;
    return EncodeUtf8(letters.replace(from, kCut, kDots));
}

const std::string& TruncateLabel::text() const {
    return label->GetText();
}

void TruncateLabel::SetText(std::string value) {
    label->SetText(std::move(value));
    // Without a style the scale is left alone too.
    if (truncateStyle == TruncateStyle::kNone) return;

    Vec3& labelScale = label->Object().localScale;
    labelScale = {maxTextScale, maxTextScale, 1};
    while (IsTooWide() && labelScale.x > minTextScale) {
        // A reference to the object's scale, so the next IsTooWide measures the new size; max
        // makes the last step land on minTextScale.
        labelScale.x = labelScale.y = std::max(labelScale.x - kScaleStep, minTextScale);
    }
    while (IsTooWide() && DecodeUtf8(text()).size() > kDots.size()) {
        label->SetText(TruncateOnce(text(), truncateStyle));
    }
}

Rect TruncateLabel::Bounds() const {
    const Rect bounds = label->Bounds();
    return {bounds.min * Vec2(scale()), bounds.max * Vec2(scale())};
}

Vec3 TruncateLabel::scale() const {
    return label->Object().localScale;
}

Color TruncateLabel::color() const {
    return label->color;
}

void TruncateLabel::SetColor(Color value) {
    label->color = value;
}

void TruncateLabel::OnEnable() {
    if (parentLayout) maxSizeX = parentLayout->Bounds().Size().x - sizeOffsetFromLayoutWidth;
    SetText(text());
}

}  // namespace hearthward
