/*
 * Edits a line by decoding it to whole characters, applying what was typed since the last update,
 * and storing it again as UTF-8 through the setter that also refreshes the label, placeholder and
 * caret.
 */
#include "engine/widgets/text_input.h"

#include "engine/core/time.h"
#include "engine/core/unicode.h"
#include "engine/drawing/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace hearthward {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretGap = 4;

}  // namespace

void TextInput::SetText(std::string_view value) {
    // The limit is applied to decoded characters, so a cut never splits a multi-byte one.
    text = EncodeUtf8(DecodeUtf8(value).substr(0, maxLength));
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    label->SetText(text);
    // Must follow the label's new text, since the caret stands just past its right edge.
    if (caret) caret->localPosition.x = label->Bounds().max.x + kCaretGap;
}

void TextInput::Update() {
    if (caret) caret->SetActive(std::fmod(Time(), kBlinkPeriod) < kBlinkPeriod / 2);

    const Input& input = GetInput();
    if (!input.Typed().empty()) {
        std::u32string characters = DecodeUtf8(text);
        for (const char32_t character : DecodeUtf8(input.Typed())) {
            if (character == U'\b' && !characters.empty()) characters.pop_back();
            // Backspace sorts below the space, so this test drops it along with other control
            // characters.
            if (character >= U' ' && characters.size() < maxLength) characters += character;
        }
        SetText(EncodeUtf8(characters));
    }
    // Comes after the typing, so listeners read a line that includes this frame's characters.
    if (input.WentDown(Key::Enter) && Object().IsTappable()) event_submitted.Raise();
}

}  // namespace hearthward
