#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/windows/window.h"

namespace hearthward {

/// Opens and closes a scene's windows. A request only joins a queue, which is worked off once a frame. The
/// latest window stands nearest, a backdrop dims the scene, and no tap reaches what is behind the top window.
class zvWindowManager final : public Component {
public:
    using Windows = std::vector<Ref<zvWindow>>;

    void ShowWnd(zvWindow& wnd, bool isAnimated = true, bool isReverse = false, bool showShadow = true);
    void ShowWnd(std::string_view wndName, bool isAnimated = true, bool isReverse = false,
                 bool showShadow = true);

    /// Dropped while the window plays a clip.
    void HideWnd(zvWindow& wnd, bool isAnimated = true, bool isReverse = false);
    void HideWnd(std::string_view wndName, bool isAnimated = true, bool isReverse = false);
    void HideAll(bool isAnimated = true);

    /// Closes the top window and opens another. Going back up the list of `windows` plays the reverse clips.
    void ChangeWndTo(zvWindow& wnd, bool isAnimatedHide = true, bool isAnimatedShow = true,
                     bool showShadow = true);
    void ChangeWndTo(std::string_view wndName, bool isAnimatedHide = true, bool isAnimatedShow = true,
                     bool showShadow = true);

    /// Null when no window has that name.
    zvWindow* FindWindow(std::string_view wndName) const;

    /// The window whose show began last, until the next request.
    zvWindow* CurrentWindow() const { return currentWindow; }

    bool isContainersEmpty() const { return showedWndList.empty() && !isAnimatePlaying(); }
    bool isAnimatePlaying() const { return !toShowWndList.empty() || !toHideWndList.empty(); }
    bool isNeedToHideShadow() const;

    std::string managerName;
    Windows windows;

    /// The backdrop: an inactive object with a sprite. Optional.
    Ref<SceneObject> shadow;
    float minShadowAlpha = 0;
    float maxShadowAlpha = 0.4f;
    float shadowEffectSpeed = 2;

    float windowLayer = 900;     ///< The depth of the first open window.
    float offWindowLayer = -10;  ///< The step in depth from one to the next.

    // With none of these, every waiting hide finishes before a show begins, one window at a time.
    bool isShowThenHide = false;
    bool isShowHideTogether = false;
    bool isGroupAnimation = false;

    bool isNeedReverseAnims = false;

    Event<zvWindow&> OnWindowShowed;
    Event<zvWindow&> OnWindowHided;

private:
    void Awake() override;
    void Update() override;

    Windows Due(const Windows& queue) const;
    void StepShow();
    void StepHide();
    void AdmitShown();
    void QueueHide(zvWindow& wnd, bool isAnimated);
    void RecalculateLayers();
    void PlaceTapGuard();

    void FadeShadow(bool isShown);
    Routine FadeShadowTo(float alpha);

    Windows toShowWndList;
    Windows toHideWndList;
    Windows showedWndList;
    Ref<zvWindow> currentWindow;
    int layersTaken = 0;

    Ref<SceneObject> tapGuard;
    RoutineHandle shadowFade;
    bool isShadowLeaving = false;
};

}  // namespace hearthward
