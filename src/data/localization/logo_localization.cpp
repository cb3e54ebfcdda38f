/*
 * Picks a logo file by language and edition, reads it in a routine begun at Start, and puts it on
 * a sprite.
 */
#include "data/localization/logo_localization.h"

#include "data/build_type.h"
#include "data/localization/localization_manager.h"
#include "engine/assets/local_file.h"
#include "engine/drawing/sprite.h"

namespace hearthward {

std::string ZqLogoLocalization::GetFileName() const {
    return BuildType::IsCollectEdition() ? collectedEditionLogo : standardEditionLogo;
}

std::string ZqLogoLocalization::DefaultLogoPath() {
    return LocalizationManager::LanguageFolder() + "/" +
           (BuildType::IsCollectEdition() ? kCollectedEditionLogo : kStandardEditionLogo);
}

void ZqLogoLocalization::Start() {
    StartRoutine(LoadLogo());
}

Routine ZqLogoLocalization::LoadLogo() {
    LocalFile file = LocalFile::InData(LocalizationManager::LanguageFolder() + "/" + GetFileName());
    co_await file.Read();

    // The explicitly set sprite wins over the one on this object; with neither, the picture is
    // dropped.
    Sprite* sprite = imageUI ? imageUI.Get() : Object().Get<Sprite>();
    if (!sprite) co_return;
    sprite->SetFrame(file.AsPicture());
    if (sprite->size) sprite->FitInside(*sprite->size);
    // Comes last, so a sprite that was disabled until now appears with its picture and fit already
    // in place.
    sprite->SetEnabled(true);
}

}  // namespace hearthward
