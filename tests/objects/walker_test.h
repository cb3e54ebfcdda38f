#pragma once

#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "objects/buildings/house.h"
#include "objects/crew/unit.h"
#include "simulation/game_logic_manager.h"
#include "support/level_test.h"

namespace hearthward {

/// A level with a few more ways to look at those who walk in it.
class WalkerTest : public LevelTest {
protected:
    using enum ObjectType;

    static constexpr int kPlenty = 20;

    WalkerTest() { StartWith(kPlenty); }

    template <class T = Unit>
    static T& Member(int house, std::size_t index = 0) {
        return dynamic_cast<T&>(*Object<House>(house)->workers.at(index));
    }

    /// As if that many wardens had been hired.
    static void Lodge(int house, int firemen = 1) {
        Wallet().fireman += firemen;
        Object<House>(house)->DeInit(false, 0);
    }

    /// The name of the frame on show, such as "worker/Run/e#2".
    static std::string Picture(const BaseMoveableObject& walker) {
        return walker.modelTransform->Get<Sprite>()->Frame()->name;
    }

    [[nodiscard]] bool RunUntilState(const BaseMoveableObject& walker, const std::string& state) {
        return RunUntil([&] { return walker.animator->State() == state; });
    }

    template <class T>
    T* AwaitArrival() {
        return RunUntil([] { return Find<T>() != nullptr; }) ? Find<T>() : nullptr;
    }
};

}  // namespace hearthward
