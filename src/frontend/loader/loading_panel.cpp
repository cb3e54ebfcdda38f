/*
 * Runs the base window's own handling first at each stage, then starts the clip for that stage.
 */
#include "frontend/loader/loading_panel.h"

#include "engine/animation/animator.h"

namespace hearthward {

void LoadingPanel::OnStartShow() {
    zvWindowCustomClip::OnStartShow();
    m_Animation->Play("Show");
}

void LoadingPanel::OnFinishShow() {
    zvWindowCustomClip::OnFinishShow();
    m_Animation->Play("Hide");
}

}  // namespace hearthward
