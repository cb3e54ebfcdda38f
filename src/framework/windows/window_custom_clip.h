#pragma once

#include <optional>

#include "framework/windows/custom_clip.h"
#include "framework/windows/window.h"

namespace hearthward {

class OpacityAdapter;

/// The base of the game's windows: it plays a clip to show and to hide, on plain time so that it moves while
/// the game is paused. With an `OpacityAdapter` on its object, the clips fade it too.
class zvWindowCustomClip : public zvWindow {
public:
    using Clip = std::optional<zvCustomClip>;

    void Show() override;
    void Hide() override;

    Clip animShowClip;
    Clip animHideClip;
    Clip animShowReverseClip;
    Clip animHideReverseClip;
    Clip altAnimShowClip;
    Clip altAnimHideClip;
    Clip altAnimShowReverseClip;
    Clip altAnimHideReverseClip;

protected:
    void Awake() override;

private:
    const Clip& ShowClip() const;
    const Clip& HideClip() const;
    Routine ShowWindow(zvCustomClip clip);
    Routine HideWindow(zvCustomClip clip);
    Routine Play(zvCustomClip clip);
    void Pose(const zvCustomClip& clip, float t);

    Ref<OpacityAdapter> opacityAdapter;
};

}  // namespace hearthward
