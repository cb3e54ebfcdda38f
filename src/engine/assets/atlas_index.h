#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/sprite_frame.h"

namespace hearthward {

/// What the atlases of a folder hold, by name. Names are unique across atlases, so nobody has to know which
/// one a sprite is in. The files are described in docs/art.md.
struct AtlasIndex {
    /// An atlas that cannot be read is logged and left out.
    static AtlasIndex Read(const std::string& folder);

    std::unordered_map<std::string, FramePtr> sprites;
    std::unordered_map<std::string, FrameClip> clips;
    std::multimap<std::string, std::shared_ptr<Page>> pagesByAtlas;
};

}  // namespace hearthward
