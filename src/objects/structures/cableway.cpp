/*
 * Pairs stations that share `additionalInfo_1` and runs a cabin between them. Restoring one
 * station marks both as restored and starts a single `Shuttle` routine. A walker who goes in is
 * paused, hidden and listed in `unitsWaiting` of the station he entered; when the cabin reaches
 * the other end, that list is emptied there. `LetOff` is the way out of the list before that.
 */
#include "objects/structures/cableway.h"

#include <fmt/core.h>
#include <algorithm>
#include <utility>

#include "data/audio/audio_manager.h"
#include "engine/drawing/mesh.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "framework/app_timer.h"
#include "objects/base_moveable_object.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

/// In units a second of game time.
constexpr float kCabinSpeed = 300;

}  // namespace

void Cableway::Init(ObjectType objType) {
    Restorable::Init(objType);
    FindOtherStation();
    ShowStation();
    // The partner may have drawn itself while still alone, guessing its direction from
    // `additionalInfo_2`; now it can compare positions.
    if (otherPortal) otherPortal->ShowStation();

    // The far station is mended from the near one.
    if (additionalInfo_2 == 1) SetColliderEnabled(false);
}

// The first station of a pair finds nobody. The second finds the first and links both ways;
// stations that already have a partner are passed over.
void Cableway::FindOtherStation() {
    for (BaseObject* object : ObjectsManager::I().ObjectsList()) {
        auto* station = dynamic_cast<Cableway*>(object);
        if (!station || station == this || station->otherPortal ||
            station->additionalInfo_1 != additionalInfo_1)
            continue;
        otherPortal = station;
        station->otherPortal = this;
        return;
    }
}

void Cableway::ShowStation() {
    // The boom of the first picture points right, and that of the second left.
    const bool pointsLeft = otherPortal ? otherPortal->Position().x < Position().x : additionalInfo_2 == 1;
    ShowSprite(fmt::format("station_{}{}", isRestore ? "" : "destroy_", pointsLeft ? 2 : 1));
}

Vec3 Cableway::Pulley() const {
    return Position() + Vec3(spriteObject->Frame()->Point("rope"), 0);
}

void Cableway::ShowRestored() {
    sparkleParticles->Play();
    ShowStation();
    // If the partner is already restored, the cabin is running, and going on would start a second
    // routine.
    if (!otherPortal || otherPortal->isRestore) return;

    otherPortal->isRestore = true;
    otherPortal->ShowStation();
    Rope->points = {Pulley(), otherPortal->Pulley()};
    Cabin->SetPosition(Pulley());
    Cabin->SetActive(true);
    StartRoutine(Shuttle());
}

Routine Cableway::Shuttle() {
    Ref<Cableway> from = this;
    Ref<Cableway> to = otherPortal;
    while (from && to) {
        const Vec2 way = to->Pulley() - Cabin->Position();
        const float step = kCabinSpeed * AppTimer::I().gameDTime();
        // The step is cut to the distance left, so the cabin cannot overshoot the pulley.
        Cabin->localPosition += Vec3(Normalized(way) * std::min(step, glm::length(way)), 0);

        // `way` still holds the distance before the move. With a step of 6 and 4 left, the cabin
        // lands and arrives in the same frame; with exactly 6 left, it counts as arrived a frame
        // later.
        if (step > glm::length(way)) {
            // The list is emptied before anyone is set down, so nobody is carried twice and
            // whoever enters meanwhile waits for a later arrival.
            for (BaseMoveableObject* walker : std::exchange(from->unitsWaiting, {})) from->Teleport(walker);
            std::swap(from, to);
        }
        co_await NextFrame{};
    }
}

void Cableway::HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj) {
    if (!isRestore || !otherPortal) return;
    obj->SetPause(true);
    obj->SetVisibleCharacterModel(false);
    // This is the exit station, so the walker is listed at its partner, where he went in.
    otherPortal->unitsWaiting.emplace_back(obj);
    AudioManager::I().PlaySound(AudioClipId::sound_portal);
}

bool Cableway::LetOff(BaseMoveableObject& obj) {
    // The number erased doubles as the test: zero means he was not waiting here, and he is left
    // untouched.
    if (std::erase_if(unitsWaiting, [&](const auto& walker) { return walker.Get() == &obj; }) == 0)
        return false;
    obj.SetObjectPathPoint(ObjectPathPoint());
    obj.SetPause(false);
    obj.SetVisibleCharacterModel(true);
    return true;
}

void Cableway::Teleport(BaseMoveableObject* obj) {
    if (!obj || !otherPortal) return;
    obj->SetPosition({Vec2(otherPortal->Position()), obj->Position().z});
    obj->ContinueRunAnimation();
    obj->SetPause(false);
    obj->SetVisibleCharacterModel(true);
}

}  // namespace hearthward
