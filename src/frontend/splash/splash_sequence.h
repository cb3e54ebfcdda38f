#pragma once

#include <cstddef>

#include "engine/scene/component.h"
#include "frontend/splash/splashes_list.h"

namespace hearthward {

class Sprite;

/// Shows pictures one after another: each fades in, holds and fades out.
class SplashSequence final : public Component {
public:
    /// Each `pic` is a whole path or address. A picture that cannot be read ends the sequence.
    void Play(SplashesList list, Callback<> finished);

    /// Skips the picture, if it is clickable and is not already leaving.
    void OnPointer_Down();

    Ref<Sprite> image;

private:
    Routine IE_ShowImage();
    Routine IE_HideImage();
    Routine FadeTo(float alpha);

    SplashesList splashesList;
    Callback<> onFinished;
    std::size_t index = 0;
    bool isCanClick = false;
};

}  // namespace hearthward
