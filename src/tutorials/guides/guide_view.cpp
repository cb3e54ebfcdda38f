/*
 * Fills a guide window with a level's title, picture and starting resources, and makes the title
 * that the list rows use too.
 */
#include "tutorials/guides/guide_view.h"

#include "data/localization/localization_manager.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "framework/strings.h"
#include "tutorials/guides/guide_data.h"

namespace hearthward {

void GuideView::Show(int guideNumber) const {
    _levelNumber->SetText(GuideTitle(guideNumber));
    _guideText->SetText(LocalizationManager::GetLocalizedString("guide_text"));
    _guideImage->SetFrame(GuideData::GetSprite(guideNumber));

    // A level that cannot be read gives zeros, so the counts then show 0 instead of keeping their
    // old text.
    const LevelGuide guide = GuideData::GetGuide(guideNumber);
    _foodCount->SetText(std::to_string(guide.foodCount));
    _woodCount->SetText(std::to_string(guide.woodCount));
    _stoneCount->SetText(std::to_string(guide.stoneCount));
    _crystalCount->SetText(std::to_string(guide.colbCount));
}

std::string GuideTitle(int guideNumber) {
    // Guide 4 is titled as level 5.
    return Format(LocalizationManager::GetLocalizedString("goal_txt_header"), guideNumber + 1);
}

}  // namespace hearthward
