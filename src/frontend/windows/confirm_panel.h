#pragma once

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class Text;

/// Asks the question that its caller has left in `GUIPanelsParams`. The answer's callback decides what
/// becomes of the window; without one it closes.
class ConfirmPanel final : public zvWindowCustomClip {
public:
    void OnStartShow() override;
    void OnButtonClick_Yes();
    void OnButtonClick_No();

    Ref<Text> textTitle;  ///< Optional.
    Ref<Text> textBody;

private:
    void Answer(const Callback<>& callback);
};

}  // namespace hearthward
