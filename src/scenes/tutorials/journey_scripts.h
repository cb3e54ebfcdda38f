#pragma once

// The tutorials of the Long Sands and the White Reach. The ids that they point at are pinned in the levels'
// sources.

namespace hearthward {

class SceneObject;

void WardenScript(SceneObject& root);
void BeastsScript(SceneObject& root);
void FireScript(SceneObject& root);
void PortalScript(SceneObject& root);
void SnatcherScript(SceneObject& root);
void FreezeScript(SceneObject& root);
void RaptorScript(SceneObject& root);
void CatapultScript(SceneObject& root);

}  // namespace hearthward
