#pragma once

#include "framework/singleton.h"

namespace hearthward {

class BaseObject;

/// Finds the blocked ways to an object that the crew cannot reach, and has them shown.
class PathsUtility final : public zvLocalSingletonBehaviour<PathsUtility> {
public:
    /// Null clears the display.
    void HighlightPathsForObject(BaseObject* obj);
};

}  // namespace hearthward
