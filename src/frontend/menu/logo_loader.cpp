/*
 * Picks the logo by system language, reads it from the data folder and puts it on the sprite.
 * Languages other than Russian get the English file.
 */
#include "frontend/menu/logo_loader.h"

#include "engine/assets/local_file.h"
#include "engine/assets/sprite_frame.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace hearthward {

std::string LogoLoader::LogoPath() {
    const bool isRussian = GetPlatform().Info().language == Language::Russian;
    return isRussian ? "Localization_ru/game_logo.png" : "Localization_en/game_logo.png";
}

Routine LogoLoader::LoadLogo() {
    LocalFile file = LocalFile::InData(LogoPath());
    co_await file.Read();
    // If no picture comes of the file, the sprite keeps the frame it had.
    if (const FramePtr picture = file.AsPicture()) logoRender->SetFrame(picture);
}

}  // namespace hearthward
