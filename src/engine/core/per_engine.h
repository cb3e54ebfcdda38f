#pragma once

#include <memory>

namespace hearthward {

/// Runs `reset` when the engine is torn down, after its scenes are gone. The latest registered runs first.
void AtEngineTeardown(void (*reset)());

/// The game's stand-in for a static variable: one `T`, made on first use and dropped with the engine, so that
/// one process can play many games.
template <class T>
T& PerEngine() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        AtEngineTeardown([] { instance.reset(); });
    }
    return *instance;
}

}  // namespace hearthward
