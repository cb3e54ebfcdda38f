#pragma once

namespace hearthward {

class ObjectsManager;

// The families of map objects, each in a file of its own.
void SetBuildingTemplates(ObjectsManager& objects);
void SetObstacleTemplates(ObjectsManager& objects);
void SetStructureTemplates(ObjectsManager& objects);

/// Gives the registry a template for every kind of map object that does not walk.
inline void SetObjectTemplates(ObjectsManager& objects) {
    SetBuildingTemplates(objects);
    SetObstacleTemplates(objects);
    SetStructureTemplates(objects);
}

}  // namespace hearthward
