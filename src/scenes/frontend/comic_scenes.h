#pragma once

namespace hearthward {

class SceneLoader;

/// The seven comics of the story, each a scene of its own.
void RegisterComicScenes(SceneLoader& scenes);

}  // namespace hearthward
