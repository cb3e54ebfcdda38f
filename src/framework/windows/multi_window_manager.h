#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "framework/windows/window_manager.h"

namespace hearthward {

/// Finds a window manager by name, in a scene that has several.
class zvMultiWindowManager final : public zvLocalSingletonBehaviour<zvMultiWindowManager> {
public:
    /// Null when there is none of that name.
    static zvWindowManager* GetWndManager(const std::string& name) {
        const auto found = I().allManagers.find(name);
        return found == I().allManagers.end() ? nullptr : found->second.Get();
    }

    /// A manager without a name takes its object's.
    void AddManager(zvWindowManager& manager) {
        if (manager.managerName.empty()) manager.managerName = manager.Object().name;
        allManagers.emplace(manager.managerName, manager);
    }

    std::vector<Ref<zvWindowManager>> managers;

private:
    void DoAwake() override {
        for (zvWindowManager* manager : managers) {
            if (manager) AddManager(*manager);
        }
    }

    std::map<std::string, Ref<zvWindowManager>> allManagers;
};

}  // namespace hearthward
