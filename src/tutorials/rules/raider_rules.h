#pragma once

#include "engine/core/log.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/windows/start_message.h"
#include "objects/enemies/enemy_manager.h"

namespace hearthward {

/// Frees input soon after the level has begun, so that the player can play on until the raider comes.
template <class Family>
class RaiderRules : public Family {
public:
    void DisableBlockingScreen() {
        constexpr float kDelay = 1;
        this->Invoke(Bind(this, &RaiderRules::DeferredDisableBlocking), kDelay);
    }

    void DeferredDisableBlocking() {
        this->DeactivateUIBlocker();
        LogDebug("The player may play while the first step waits for the raider");
    }

    /// The step that shows ends once any raider is driven off, whoever sent the fireman: the player need not
    /// have pressed its hint.
    void EndWhenARaiderIsDrivenOff() { raiderStep = this->curTutorialIndex; }

protected:
    void Awake() override {
        Family::Awake();
        if (StartMessage* message = zvSingleWindowManager::I()._StartMessage)
            message->ClickToStartGame = Bind(this, &RaiderRules::DisableBlockingScreen);
    }

    void OnEnable() override {
        Family::OnEnable();
        EnemyManager::I().raiderDrivenOff_event.Add(Bind(this, &RaiderRules::OnRaiderDrivenOff));
    }

    void OnDisable() override {
        Family::OnDisable();
        if (EnemyManager::Inited())
            EnemyManager::I().raiderDrivenOff_event.Remove(Bind(this, &RaiderRules::OnRaiderDrivenOff));
    }

private:
    void OnRaiderDrivenOff() {
        // Its hint, when pressed, has ended the step already.
        if (this->curTutorialIndex == raiderStep && !this->IsChangingStep()) this->Next();
    }

    int raiderStep = -1;
};

}  // namespace hearthward
