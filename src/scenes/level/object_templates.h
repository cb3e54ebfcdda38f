#pragma once

namespace hearthward {

class ObjectsManager;

/// Gives the registry a template for every kind of map object that does not walk.
void SetObjectTemplates(ObjectsManager& objects);

}  // namespace hearthward
