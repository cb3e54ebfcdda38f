#pragma once

#include "framework/singleton.h"

namespace hearthward {

class BaseObject;

/// Finds the blocked ways to an object that the crew cannot reach, and has them shown.
class PathesUtility final : public zvLocalSingletonBehaviour<PathesUtility> {
public:
    /// Null clears the display.
    void HighlightPathesForObject(BaseObject* obj);
};

}  // namespace hearthward
