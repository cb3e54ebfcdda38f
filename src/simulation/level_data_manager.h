#pragma once

#include <string_view>

#include "data/level_description.h"
#include "framework/singleton.h"

namespace hearthward {

/// Reads the file of the player's current level when the level scene starts, and hands each section of it to
/// the manager that builds that part of the level.
class LevelDataManager final : public zvLocalSingletonBehaviour<LevelDataManager> {
public:
    const LDLevel& LevelData() const { return levelData; }

    /// False until the level is built, and for good when its file is missing or broken.
    bool IsLoaded() const { return isLoaded; }

    /// Whether the level allows this building at its upgrade level.
    bool IsBuildingPresent(ObjectType type) const {
        return levelData.start_condition.IsBuildingPresent(type);
    }

    void LoadLevel(std::string_view json);
    void ClearLevel();
    void InitStartParameters();

    // These prepare for a new load of the level scene, which is the caller's to start.
    void RestartLevel();
    void NextLevel();
    void PrevLevel();

private:
    void Start() override;

    Routine Load();

    LDLevel levelData;
    bool isLoaded = false;
};

}  // namespace hearthward
