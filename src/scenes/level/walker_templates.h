#pragma once

namespace hearthward {

class ObjectsManager;

/// Gives the registry the crew, the beasts and the raiders, and the scene loader the chest.
void SetWalkerTemplates(ObjectsManager& objects);

/// The named templates of a dark level: its light and its layer of clouds.
void RegisterDarknessTemplates();

}  // namespace hearthward
