#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace hearthward {

/// A developer's aid: the S key saves a picture of the level without its interface.
class ScreenShooter final : public Component {
public:
    /// In the persistent data folder.
    std::string folderPath = "Screenshots";

    /// What the shot leaves out, with all below it that has no layer of its own.
    std::vector<Ref<SceneObject>> _userInterface;

private:
    void Update() override;
    Routine Capture();
    void SavePicture() const;

    RoutineHandle cr_screenshot;
};

}  // namespace hearthward
