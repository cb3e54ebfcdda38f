#pragma once

#include <vector>

#include "data/environment_type.h"
#include "data/level_description.h"
#include "framework/singleton.h"

namespace hearthward {

/// A kind of decoration that is more than one sprite.
struct EnvironmentTemplate {
    EnvironmentType _environmentType = EnvironmentType::Env_None;
    Template _environmentTemplate;
};

/// Lays out a level's decorations under its own object, the lower on the map the nearer.
class EnvironmentManager final : public zvLocalSingletonBehaviour<EnvironmentManager> {
public:
    void LoadData(const std::vector<LDEnvObject>& env_objects, int snow);
    void ClearAll();

    /// Null for a kind that is a plain sprite.
    const Template* GetEnvironmentTemplate(EnvironmentType environmentType) const;

    /// Its root carries a `BaseEnvObject`.
    Template baseEnvObjectTemplate;
    std::vector<EnvironmentTemplate> _environments;
};

}  // namespace hearthward
