#pragma once

#include "framework/singleton.h"
#include "framework/windows/window_manager.h"

namespace hearthward {

class StartMessage;

/// Where anything in a scene finds the scene's window manager.
class zvSingleWindowManager final : public zvLocalSingletonBehaviour<zvSingleWindowManager> {
public:
    static zvWindowManager& GetWndManager() { return *I().wndManager; }

    /// Set in a level only.
    Ref<StartMessage> _StartMessage;

    /// Made on this object when the scene sets none.
    Ref<zvWindowManager> wndManager;

private:
    void DoAwake() override {
        if (wndManager) return;
        wndManager = Object().Add<zvWindowManager>();
        wndManager->managerName = Object().name;
    }
};

}  // namespace hearthward
