#pragma once

#include "engine/core/log.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/windows/start_message.h"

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

protected:
    void Awake() override {
        Family::Awake();
        if (StartMessage* message = zvSingleWindowManager::I()._StartMessage)
            message->ClickToStartGame = Bind(this, &RaiderRules::DisableBlockingScreen);
    }
};

}  // namespace hearthward
