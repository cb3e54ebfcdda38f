/*
 * Looks up string ids in LocalizationManager and hands the result to a Text at the moment of the
 * call, so a table that loads later does not refresh it.
 */
#include "data/localization/localization_item.h"

#include "data/localization/localization_manager.h"
#include "engine/drawing/text.h"
#include "framework/strings.h"

namespace hearthward {

void LocalizationItem::SetStringId(std::string id) {
    stringId = std::move(id);
    ShowText();
}

void LocalizationItem::ShowText() const {
    if (auto* text = Object().Get<Text>()) text->SetText(LocalizationManager::GetLocalizedString(stringId));
}

void ZqLocalizationItem::SetText(std::string_view id) {
    if (currentText)
        currentText->SetText(ReplaceAll(LocalizationManager::GetLocalizedString(id), "\\n", "\n"));
}

void ZqLocalizationItem::Awake() {
    // Without such an object currentText stays unset, and SetText does nothing.
    if (const SceneObject* caption = FindObject("ZqText")) currentText = caption->Get<Text>();
}

}  // namespace hearthward
