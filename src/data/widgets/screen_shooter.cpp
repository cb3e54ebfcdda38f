/*
 * A press of S starts a routine that waits for the end of the frame, hides the listed objects,
 * saves the picture and puts their layers back. Its handle also limits the rate, since a press
 * while the routine still runs does nothing.
 */
#include "data/widgets/screen_shooter.h"

#include <fmt/chrono.h>
#include <ctime>
#include <map>
#include <optional>
#include <utility>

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
    constexpr float kSecondsBetweenShots = 0.5f;
    co_await EndOfFrame{};

    // Moved out of sight rather than switched off, which would end its routines and strand a window in
    // mid-clip.
    std::map<SceneObject*, std::optional<Layer>> layers;
    for (SceneObject* object : _userInterface) {
        // An object listed twice still gets its own layer back: `emplace` keeps the first entry
        // and ignores the second, which would hold `Offscreen`.
        if (object) layers.emplace(object, std::exchange(object->layer, Layer::Offscreen));
    }
    SavePicture();
    // Nothing is awaited between hiding and this, so the routine cannot be ended with the
    // interface still hidden.
    for (const auto& [object, layer] : layers) object->layer = layer;

    // Keeps the handle running, and so further presses ignored, for this long after the shot.
    co_await Seconds{kSecondsBetweenShots};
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
