/*
 * Fills one row of the guide list and passes its click up to the GuideController above it.
 */
#include "tutorials/guides/guide_button.h"

#include "data/player.h"
#include "engine/drawing/text.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/button.h"
#include "tutorials/guides/guide_controller.h"
#include "tutorials/guides/guide_view.h"

namespace hearthward {

void GuideButton::SetInformation(int number) {
    _guideNumber = number;
    _levelName->SetText(GuideTitle(number));

    // Guides count from 0 and levels from 1: a highest level of 3 opens guides 0 to 2.
    const bool isReached = Player::I().MaxAvailableLevel() > number;
    padlock->SetActive(!isReached);
    Button& button = *Object().Get<Button>();
    button.SetInteractable(isReached);
    // No earlier handler is removed, so call this once per button.
    button.event_click.Add(Bind(this, &GuideButton::OpenGuide));
}

void GuideButton::OpenGuide() const {
    Object().GetInParents<GuideController>()->ShowGuide(_guideNumber);
}

}  // namespace hearthward
