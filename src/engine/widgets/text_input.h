#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace hearthward {

class Text;

/// One line that takes what is typed for as long as it is live: a window holds at most one.
class TextInput final : public Component {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    std::size_t maxLength = 16;  ///< In characters.

    Ref<Text> label;
    Ref<Text> placeholder;   ///< Shown while the line is empty.
    Ref<SceneObject> caret;  ///< A child of the label.

    /// Enter was pressed.
    Event<> event_submitted;

private:
    void Update() override;

    std::string text;
};

}  // namespace hearthward
