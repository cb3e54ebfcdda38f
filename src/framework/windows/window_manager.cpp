/*
 * Runs each window through three lists: waiting to show, showed, and waiting to hide. Requests
 * change the lists, and Update then starts clips and polls each window's state to see when it may
 * move on. A window therefore stays in its queue while its clip plays. The count of layers taken
 * rises when a show is queued and falls when a hide ends or a waiting show is dropped; it gives a
 * new window its depth. The backdrop and the tap guard follow what the lists hold.
 */
#include "framework/windows/window_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"

namespace hearthward {
namespace {

bool Holds(const zvWindowManager::Windows& list, const zvWindow& wnd) {
    return std::ranges::find(list, &wnd, &Ref<zvWindow>::Get) != list.end();
}

bool Remove(zvWindowManager::Windows& list, const zvWindow* wnd) {
    return std::erase_if(list, [wnd](const Ref<zvWindow>& each) { return each.Get() == wnd; }) > 0;
}

}  // namespace

void zvWindowManager::ShowWnd(zvWindow& wnd, bool isAnimated, bool isReverse, bool showShadow) {
    currentWindow = nullptr;
    // A smaller z is nearer. With the default depths and two layers taken, the window goes to 900
    // + 2 * -10 = 880, in front of those at 900 and 890.
    wnd.SetLayer(windowLayer + static_cast<float>(layersTaken) * offWindowLayer);
    FadeShadow(showShadow);
    // A window that only waits to hide gets past this check and then stands in both queues;
    // StepShow settles that case by cancelling the hide.
    if (Holds(toShowWndList, wnd) || Holds(showedWndList, wnd) ||
        (isShowHideTogether && wnd.IsAnimatePlaying()))
        return;

    wnd.isAnimated = isAnimated;
    wnd.isReverse = isReverse && isNeedReverseAnims;
    toShowWndList.emplace_back(wnd);
    ++layersTaken;
    PlaceTapGuard();
    OnWindowShowed.Raise(wnd);
}

void zvWindowManager::ShowWnd(std::string_view wndName, bool isAnimated, bool isReverse, bool showShadow) {
    if (zvWindow* wnd = FindWindow(wndName)) {
        ShowWnd(*wnd, isAnimated, isReverse, showShadow);
    } else {
        LogInfo("Cant find window with name {}", wndName);
    }
}

void zvWindowManager::HideWnd(zvWindow& wnd, bool isAnimated, bool isReverse) {
    currentWindow = nullptr;
    if (Holds(toHideWndList, wnd) || wnd.IsAnimatePlaying()) return;

    // A window whose clip has just ended may still be in the show queue. Without this call it
    // would take the branch below, which drops it without a hide, and it would stay on the screen.
    AdmitShown();
    if (Remove(showedWndList, &wnd)) {
        wnd.isReverse = isReverse && isNeedReverseAnims;
        QueueHide(wnd, isAnimated);
        OnWindowHided.Raise(wnd);
    } else if (Remove(toShowWndList, &wnd)) {
        // The show has not begun, so there is nothing to play: only the layer and, if nothing else
        // is open, the backdrop are given back.
        --layersTaken;
        if (isContainersEmpty()) FadeShadow(false);
    }
}

void zvWindowManager::HideWnd(std::string_view wndName, bool isAnimated, bool isReverse) {
    if (zvWindow* wnd = FindWindow(wndName)) HideWnd(*wnd, isAnimated, isReverse);
}

void zvWindowManager::HideAll(bool isAnimated) {
    for (zvWindow* wnd : std::exchange(showedWndList, {})) {
        if (wnd) QueueHide(*wnd, isAnimated);
    }
    for (zvWindow* wnd : std::exchange(toShowWndList, {})) {
        // Unlike HideWnd, this also catches a window in the middle of its show clip; StepHide
        // waits for the clip to end before it hides the window. One that is still hidden, or
        // already in the hide queue, only gives back the layer of its show request.
        if (wnd && !wnd->IsHidden() && !Holds(toHideWndList, *wnd)) {
            QueueHide(*wnd, isAnimated);
        } else {
            --layersTaken;
        }
    }
    if (isContainersEmpty()) FadeShadow(false);
}

void zvWindowManager::ChangeWndTo(zvWindow& wnd, bool isAnimatedHide, bool isAnimatedShow, bool showShadow) {
    const auto place = [this](const zvWindow* each) {
        return std::ranges::find(windows, each, &Ref<zvWindow>::Get);
    };
    AdmitShown();
    zvWindow* top = showedWndList.empty() ? nullptr : showedWndList.back().Get();
    // With `windows` holding A, B and C, going from C to A is a step back and from A to C a step
    // forward. A window that is not listed counts as standing after all the others.
    const bool isBack = top && place(top) >= place(&wnd);
    if (top) HideWnd(*top, isAnimatedHide, isBack);
    ShowWnd(wnd, isAnimatedShow, isBack, showShadow);
}

void zvWindowManager::ChangeWndTo(std::string_view wndName, bool isAnimatedHide, bool isAnimatedShow,
                                  bool showShadow) {
    if (zvWindow* wnd = FindWindow(wndName)) ChangeWndTo(*wnd, isAnimatedHide, isAnimatedShow, showShadow);
}

zvWindow* zvWindowManager::FindWindow(std::string_view wndName) const {
    const auto found = std::ranges::find_if(
        windows, [&](const zvWindow* wnd) { return wnd && wnd->WindowName() == wndName; });
    return found == windows.end() ? nullptr : found->Get();
}

bool zvWindowManager::isNeedToHideShadow() const {
    // True while the last window is leaving, so that the backdrop fades along with its clip rather
    // than after it.
    return toShowWndList.empty() && toHideWndList.size() == 1 && showedWndList.empty();
}

void zvWindowManager::Awake() {
    tapGuard = Object().AddChild("TapGuard");
    tapGuard->SetActive(false);
    tapGuard->Add<Collider>(Rect::Centered(2.0f * kWidestView));
    tapGuard->Add<TapItem>();
}

void zvWindowManager::Update() {
    // Clears out references that have become null, which would otherwise keep a queue from ever
    // being empty.
    for (Windows* list : {&toShowWndList, &toHideWndList, &showedWndList}) Remove(*list, nullptr);

    if (isShowHideTogether) {
        StepShow();
        StepHide();
    } else if (isShowThenHide ? !toShowWndList.empty() : toHideWndList.empty()) {
        StepShow();
    } else {
        StepHide();
    }

    if (shadow && isNeedToHideShadow()) {
        if (isShowHideTogether) shadow->SetActive(false);
        FadeShadow(false);
    }
    PlaceTapGuard();
}

/// A copy, since a window's hooks may make requests while the step runs.
zvWindowManager::Windows zvWindowManager::Due(const Windows& queue) const {
    // Without `isGroupAnimation` only the front window is handled, so the next one waits until it
    // has left the queue. The test for empty keeps front() from being called on an empty list.
    return isGroupAnimation || queue.empty() ? queue : Windows{queue.front()};
}

void zvWindowManager::StepShow() {
    for (zvWindow* wnd : Due(toShowWndList)) {
        // The step walks a copy, so a window may have left the real queue since the copy was made.
        if (!wnd || !Holds(toShowWndList, *wnd)) continue;
        if (wnd->IsShowed()) {
            // Asked back before its hide began.
            if (Remove(toHideWndList, wnd)) --layersTaken;
            // QueueHide turned taps off, and a cancelled hide brings no change of state that would
            // turn them on again.
            wnd->Object().takesTaps = true;
            AdmitShown();
        } else if (!wnd->IsAnimatePlaying()) {
            wnd->Object().SetActive(true);
            wnd->Show();
            currentWindow = wnd;
        }
    }
}

void zvWindowManager::StepHide() {
    for (zvWindow* wnd : Due(toHideWndList)) {
        if (!wnd) continue;
        // Reached on a later pass than Hide() below, once the state says that the clip is over.
        // Only then is the object made inactive, or the clip would be cut short.
        if (wnd->IsHidden()) {
            Remove(toHideWndList, wnd);
            --layersTaken;
            if (currentWindow.Get() == wnd) currentWindow = nullptr;
            wnd->Object().takesTaps = true;
            wnd->Object().SetActive(false);
            RecalculateLayers();
            if (isContainersEmpty()) FadeShadow(false);
        } else if (!wnd->IsAnimatePlaying()) {
            wnd->Hide();
        }
    }
}

/// Requests call this too: a window can be pressed between the end of its clip and the next step.
void zvWindowManager::AdmitShown() {
    for (zvWindow* wnd : Windows(toShowWndList)) {
        // A window that also waits to hide is left for StepShow, which must cancel the hide first.
        if (!wnd || !wnd->IsShowed() || Holds(toHideWndList, *wnd)) continue;
        Remove(toShowWndList, wnd);
        showedWndList.emplace_back(wnd);
        RecalculateLayers();
    }
}

void zvWindowManager::QueueHide(zvWindow& wnd, bool isAnimated) {
    wnd.isAnimated = isAnimated;
    // Turned off at the request, since the hide itself may wait behind other windows for many
    // frames.
    wnd.Object().takesTaps = false;
    toHideWndList.emplace_back(wnd);
}

void zvWindowManager::RecalculateLayers() {
    float layer = windowLayer;
    // Closes the gap that a hidden window leaves: of three at 900, 890 and 880, losing the middle
    // one moves the last to 890.
    for (zvWindow* wnd : showedWndList) {
        if (wnd) wnd->SetLayer(layer);
        layer += offWindowLayer;
    }
}

/// The guard is the manager's rather than a window's, because a window's clip shrinks all that it holds.
void zvWindowManager::PlaceTapGuard() {
    if (!tapGuard) return;
    std::optional<float> nearest;
    for (const Windows* list : {&toShowWndList, &toHideWndList, &showedWndList}) {
        for (const zvWindow* wnd : *list) {
            // A window waiting to show counts even while inactive, so taps are blocked from the
            // moment of the request.
            if (!wnd || (list != &toShowWndList && !wnd->Object().IsActive())) continue;
            nearest = std::min(wnd->Position().z, nearest.value_or(wnd->Position().z));
        }
    }
    tapGuard->SetActive(nearest.has_value());
    // Half a step behind the nearest window: for one at 880 the guard stands at 885, in front of
    // the next at 890.
    if (nearest) tapGuard->SetPosition({0, 0, *nearest - offWindowLayer / 2});
}

void zvWindowManager::FadeShadow(bool isShown) {
    // A repeated call in the same direction must not restart the fade, as Update asks again on
    // each frame while the last window leaves. A call in the other direction replaces it.
    if (!shadow || (shadowFade.IsRunning() && isShadowLeaving != isShown)) return;
    shadowFade.Stop();
    isShadowLeaving = !isShown;
    if (isShown) {
        shadow->SetActive(true);
        shadow->SetPosition({0, 0, windowLayer + 1});
    }
    shadowFade = StartRoutine(FadeShadowTo(isShown ? maxShadowAlpha : minShadowAlpha));
}

Routine zvWindowManager::FadeShadowTo(float alpha) {
    const Ref<Sprite> sprite = shadow->Get<Sprite>();
    while (sprite && sprite->color.a != alpha) {
        // The speed is in alpha per second: from 0 to 0.4 at a speed of 2 takes 0.2 s.
        sprite->SetAlpha(
            std::min(MoveTowards(sprite->color.a, alpha, shadowEffectSpeed * FrameTime()), maxShadowAlpha));
        co_await NextFrame{};
    }
    if (shadow && isShadowLeaving) shadow->SetActive(false);
}

}  // namespace hearthward
