#include "data/widgets/screen_shooter.h"

#include <fmt/chrono.h>
#include <ctime>

#include "data/player.h"
#include "engine/core/log.h"
#include "engine/drawing/renderer.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/platform.h"

namespace hearthward {

void ScreenShooter::Update() {
    if (!GetInput().WentDown(Key::S)) return;
    LogDebug("Ready for a screenshot: {}", !cr_screenshot.IsRunning());
    if (!cr_screenshot.IsRunning()) cr_screenshot = StartRoutine(Capture());
}

Routine ScreenShooter::Capture() {
    constexpr float kHiddenSeconds = 0.5f;
    std::vector<Ref<SceneObject>> hidden = _userInterface;
    std::erase_if(hidden, [](const SceneObject* object) { return !object || !object->IsActive(); });
    for (SceneObject* object : hidden) object->SetActive(false);

    co_await EndOfFrame{};
    SavePicture();
    co_await Seconds{kHiddenSeconds};

    for (SceneObject* object : hidden) {
        if (object) object->SetActive(true);
    }
}

void ScreenShooter::SavePicture() const {
    const std::string folder = GetPlatform().Info().persistentFolder + "/" + folderPath;
    const std::string path = fmt::format("{}/level{}_{:%Y-%m-%d_%H-%M-%S}.png", folder,
                                         Player::I().CurrentLevel(), fmt::localtime(std::time(nullptr)));
    if (MakeFolder(folder) && SavePng(GetRenderer().Capture(), path)) {
        LogInfo("Saved {}", path);
    } else {
        LogError("Cannot save {}", path);
    }
}

}  // namespace hearthward
