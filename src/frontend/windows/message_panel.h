#pragma once

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class Text;

/// Shows the notice that its caller has left in `GUIPanelsParams`. The callback decides what becomes of the
/// window; without one it closes.
class MessagePanel final : public zvWindowCustomClip {
public:
    void OnStartShow() override;
    void OnButtonClick_Ok();

    Ref<Text> textTitle;  ///< Optional.
    Ref<Text> textBody;
};

}  // namespace hearthward
