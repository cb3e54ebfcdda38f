#pragma once

#include <memory>

namespace hearthward {

class Assets;
class Contacts;
class Input;
class Platform;
class Preferences;
class Renderer;
class SceneLoader;
class Taps;
class World;

/// Runs the frames. There is one engine at a time, and the functions below reach its parts.
/// Tearing it down destroys every object and every `PerEngine` value.
class Engine {
public:
    explicit Engine(Platform& platform);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs frames until the game quits.
    void Run();

    void RunFrame();
    bool HasQuit() const;

    struct Parts;

private:
    std::unique_ptr<Parts> parts;
};

Platform& GetPlatform();
Assets& GetAssets();
Contacts& GetContacts();
Input& GetInput();
Preferences& GetPreferences();
Renderer& GetRenderer();
SceneLoader& GetScenes();
Taps& GetTaps();
World& GetWorld();

/// Ends the game after this frame.
void Quit();

}  // namespace hearthward
