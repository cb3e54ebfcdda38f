/*
 * Counts the taps on a running chest. Each tap before the last plays a blink and lets it run on,
 * while the last one stops the patrol and starts the death clip. An event of that clip calls
 * OnDead, which pays the player and removes the chest. A chest that survives its patrol goes back
 * to its first point and leaves from there.
 */
#include "objects/enemies/chest.h"

#include "data/audio/audio_manager.h"
#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/tap_item.h"
#include "simulation/game_logic_manager.h"

namespace hearthward {
namespace {

constexpr const char* kBlinkState = "Blink";
constexpr const char* kDeadState = "Dead";

constexpr int kLeastTreasure = 3;
constexpr int kMostTreasure = 6;

}  // namespace

void Chest::Awake() {
    BaseMoveableObject::Awake();

    // On the press: by the release the chest has run out from under the pointer.
    uiItem->event_down.Add(Bind(this, &Chest::HandleOnClick));
    animator->event_finished.Add(Bind(this, &Chest::OnStateFinished));
}

void Chest::CopyStart() {
    patrol.Start(info.path, Bind(this, &Chest::RunToSpawnPoint));
}

void Chest::RunToSpawnPoint() {
    SetColliderEnabled(false);
    patrol.RunToSpawnPoint();
}

void Chest::HandleOnClick() {
    GameLogicManager::I().SelectObject(this);
    // With the default of 3, the first two taps blink and return, and the third goes on to the
    // death below.
    if (++m_ClickCount < m_DeadClickCount) {
        AudioManager::I().PlaySound(AudioClipId::sound_chest_click);
        PlayState(kBlinkState);
        return;
    }
    patrol.Stop();
    SetColliderEnabled(false);
    PlayState(kDeadState);
}

void Chest::OnStateFinished(const std::string& state) {
    // The patrol is not stopped for a blink, so only the clip has to be put back.
    if (state == kBlinkState) PlayAnimation();
}

void Chest::OnDead() {
    AudioManager::I().PlaySound(AudioClipId::sound_chest_die);
    ResourcesAmount treasure;
    // Each resource gets a draw of its own, so one chest may give 3 of one and 6 of another.
    for (int* amount : {&treasure.food, &treasure.gem, &treasure.stone, &treasure.wood})
        *amount = RandomInt(kLeastTreasure, kMostTreasure + 1);
    Player::I().AddResources(treasure, Position());
    DeInit(true, 0);
}

}  // namespace hearthward
