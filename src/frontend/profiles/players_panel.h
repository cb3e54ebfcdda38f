#pragma once

#include <vector>

#include "framework/windows/window_custom_clip.h"

namespace hearthward {

class SceneObject;
class SpriteButton;
class TapItem;
class Text;

/// The list of profiles. Choosing and deleting take effect at once, and are saved by OK.
class PlayersPanel final : public zvWindowCustomClip {
public:
    void OnStartShow() override;
    void UpdateList();
    void UpdateButtons();

    /// `item` is on the object of one of `playersElements`.
    void OnPlayerElement_Clicked(TapItem& item);
    void OnButtonOk_Clicked();
    void OnButtonCreate_Clicked();
    void OnButtonDelete_Clicked();
    void OnDeleteConfirm_Yes();
    void OnDeleteConfirm_No();

    std::vector<Ref<Text>> playersElements;
    std::vector<Ref<SceneObject>> elementsBorders;  ///< One to a slot; it frames the selected profile.
    Ref<SpriteButton> buttonNew;
    Ref<SpriteButton> buttonDelete;
};

}  // namespace hearthward
