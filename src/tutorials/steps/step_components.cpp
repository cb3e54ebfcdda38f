/*
 * Ties arrows and a panel's position to the life of a tutorial step: Start or OnEnable finds an
 * object in the scene and changes it, and OnDisable hides the arrow again. The button components
 * keep the arrow they found, so that hiding needs no second search.
 */
#include "tutorials/steps/step_components.h"

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "level_ui/hud/timer_panel.h"
#include "tutorials/scene_scripts/zq_animator.h"

namespace hearthward {
namespace {

void PutMenuButtonInTutorialMode() {
    // Both the component and its animator are optional; the arrow shows without them.
    const ZqAnimator* panels = Find<ZqAnimator>();
    if (panels && panels->buttonAnimation) panels->buttonAnimation->Play("tutorialMode");
}

}  // namespace

void Zq2ButtonTutorial::Start() {
    const SceneObject* owner = findObjName.empty() ? nullptr : FindObject(findObjName);
    if (!owner || owner->Children().empty()) return;
    _tutorialArrow = owner->Children().front();
    _tutorialArrow->SetActive(true);
    PutMenuButtonInTutorialMode();
}

void Zq2ButtonTutorial::OnDisable() {
    // Still null when Start found no arrow.
    if (_tutorialArrow) _tutorialArrow->SetActive(false);
}

void ZqButtonTutorial::Start() {
    const SceneObject* owner = FindObject("ArrowTutorial");
    _tutorialArrow = owner ? owner->Get<Sprite>() : nullptr;
    if (!_tutorialArrow) return;
    _tutorialArrow->SetEnabled(true);
    PutMenuButtonInTutorialMode();
}

void ZqButtonTutorial::OnDisable() {
    if (_tutorialArrow) _tutorialArrow->SetEnabled(false);
}

void ZqTutorialArrowEnable::OnDisable() {
    if (arrow) arrow->SetActive(false);
}

void PanelTutorialLevel4::OnEnable() {
    // With the clock at x 900 and an offset of 600 the object moves to x 300. Without a clock it
    // stays put.
    if (const TimerPanel* clock = Find<TimerPanel>())
        Object().SetPosition({clock->Position().x - xOffset, Position().y, Position().z});
}

}  // namespace hearthward
