/*
 * Turns a level's decoration records into child objects, and takes them all away again after use.
 * A kind with its own template is built from that; the others share the base template and get
 * their picture from Init.
 */
#include "simulation/backdrop/environment_manager.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "simulation/backdrop/base_env_object.h"

namespace hearthward {
namespace {

// A decoration at y 500 gets depth 0.05 and one at y -500 gets -0.05. A ground patch gets 1, more
// than any decoration below y 10000.
constexpr float kDepthPerUnitUp = 0.0001f;
constexpr float kGroundPatchDepth = 1;

}  // namespace

void EnvironmentManager::LoadData(const std::vector<LDEnvObject>& env_objects, int snow) {
    for (const LDEnvObject& record : env_objects) {
        const auto type = static_cast<EnvironmentType>(record.type);
        const bool isPatch =
            type == EnvironmentType::Env_place_big || type == EnvironmentType::Env_place_small;
        const float depth = isPatch ? kGroundPatchDepth : record.pos_y * kDepthPerUnitUp;
        const Vec3 position{record.pos_x, record.pos_y, Position().z + depth};

        // Init is not called on these, so `snow` has no effect on them here.
        if (const Template* own = GetEnvironmentTemplate(type)) {
            Instantiate(*own, &Object(), position);
        } else {
            Instantiate(baseEnvObjectTemplate, &Object(), position).Get<BaseEnvObject>()->Init(type, snow);
        }
    }
}

void EnvironmentManager::ClearAll() {
    // From the last, which the scene takes out at once.
    const std::vector<SceneObject*> decorations = Object().Children();
    for (SceneObject* decoration : std::views::reverse(decorations)) DestroyNow(*decoration);
}

// The pointer leads into _environments, so it must not be kept across a change to that list.
const Template* EnvironmentManager::GetEnvironmentTemplate(EnvironmentType environmentType) const {
    const auto found =
        std::ranges::find(_environments, environmentType, &EnvironmentTemplate::_environmentType);
    return found == _environments.end() ? nullptr : &found->_environmentTemplate;
}

}  // namespace hearthward
