/*
 * Picks the publisher's pictures for this build, keeps those that load and plays them as clickable
 * splashes. The end of that sequence sets isFinished, which SplashManager polls before it shows
 * the game's own pictures.
 */
#include "frontend/splash/additional_splash_manager.h"

#include <string_view>
#include <utility>
#include <vector>

#include "data/project_settings.h"
#include "engine/assets/local_file.h"
#include "engine/engine.h"
#include "frontend/outside.h"
#include "frontend/splash/splash_sequence.h"
#include "frontend/splash/splashes_list.h"
#include "platform/platform.h"

namespace hearthward {
namespace {

constexpr int kSecondsShown = 4;

/// A build has one publisher: of several switches, the last counts.
std::vector<std::string_view> PublisherPictures(const ProjectSettings& settings) {
    if (GetPlatform().Info().IsPhone()) return {};
    // The first switch that is set decides: with isQPD_build and isRVZ_build both on, only the qpd
    // picture is returned.
    if (settings.isQPD_build) return {"logo/qpd1024.jpg"};
    if (settings.isRVZ_build) return {"logo/rvz1024.jpg"};
    if (settings.isKTQ_build) return {"fsdata/splash2.jpg", "fsdata/splash1.png"};
    return {};
}

}  // namespace

Routine AdditionalSplashManager::ShowPublisherPictures() {
    while (!ProjectSettings::I().isInit) co_await NextFrame{};

    SplashesList list;
    const std::vector<std::string_view> names = PublisherPictures(ProjectSettings::I());
    for (const std::string_view name : names) {
        LocalFile file(PublisherFileAddress(name));
        co_await file.Request();
        // SplashSequence stops at the first picture it cannot read, so a missing file is left out
        // here to let the next one still appear.
        if (file.AsPicture())
            list.splashes.push_back({.pic = file.Path(), .time = kSecondsShown, .clickable = 1});
    }
    // This is called even with an empty list, for which the sequence reports its end at once.
    // Skipping the call would leave isFinished false and the start-up waiting for good.
    sequence->Play(std::move(list), Bind(this, [this] { isFinished = true; }));
}

}  // namespace hearthward
