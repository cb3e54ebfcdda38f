#pragma once

// The tutorials of the Green Valley. The ids that they point at are pinned in the levels' sources.

namespace hearthward {

class SceneObject;

void FirstStepsScript(SceneObject& root);
void QueueScript(SceneObject& root);
void BuildingScript(SceneObject& root);
void MarketScript(SceneObject& root);
void SpeedBoostScript(SceneObject& root);
void SpringScript(SceneObject& root);
void JesterScript(SceneObject& root);

}  // namespace hearthward
