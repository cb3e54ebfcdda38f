/*
 * Launches a tutorial that the scene already carries when the pool announces an enemy by name.
 * Start subscribes to the pool's two events, and Handled() remembers the names so that a repeat
 * launches nothing.
 */
#include "tutorials/older/tutorial_event_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "objects/enemies/objects_pool.h"
#include "tutorials/older/zq_tutorials.h"

namespace hearthward {
namespace {

TutorialImplementation* FindTutorialFor(const std::string& name) {
    if (name == "LizardActivation") return Find<ZqTutorialImplementation21>();
    if (name == "ClawActivation") return Find<ZqTutorialImplementation34>();
    if (name == "PterodactilIsKill") return Find<ZqTutorialImplementation12>();
    return nullptr;
}

}  // namespace

void TutorialEventManager::Start() {
    // Names left from an earlier start would keep their tutorials from launching.
    Handled().clear();
    ZqObjectsPool::LizardActivate().Add(Bind(this, &TutorialEventManager::ZqTutorialEvent));
    ZqObjectsPool::ClawActivate().Add(Bind(this, &TutorialEventManager::ZqTutorialEvent));
}

void TutorialEventManager::ZqTutorialEvent(const std::string& name) {
    // The name is recorded even when no tutorial is found for it, so the scene is searched at most
    // once per name.
    const bool isFirst = Handled().insert(name).second;
    if (TutorialImplementation* implementation = isFirst ? FindTutorialFor(name) : nullptr) {
        implementation->LaunchEvent();
    } else {
        LogDebug("The lesson object for {} was not found", name);
    }
}

}  // namespace hearthward
