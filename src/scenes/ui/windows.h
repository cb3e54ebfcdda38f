#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace hearthward {

class Text;
class zvWindowCustomClip;
class zvWindowManager;

/// The scene's window manager with its dimming backdrop, also reachable through `zvSingleWindowManager`.
zvWindowManager& AddWindowManager(SceneObject& root);

/// Gives a window the game's opening and closing clips, and enters it in the manager, closed.
void RegisterWindow(zvWindowManager& manager, zvWindowCustomClip& window);

/// The object under which a manager's windows are made.
SceneObject& WindowsOf(zvWindowManager& manager);

/// An empty window of that name; add its frame and contents to its `Object()`.
template <class Window>
Window& AddWindow(zvWindowManager& manager, std::string name) {
    auto& window = WindowsOf(manager).AddChild(std::move(name)).Add<Window>();
    RegisterWindow(manager, window);
    return window;
}

/// The wooden frame, with a title plank on its top edge. Contents keep 90 units from the edges, and a row of
/// buttons sits on the bottom edge. Returns the title, which is the caller's to fill when `titleId` is empty.
Text& AddWindowFrame(SceneObject& window, Vec2 size, const std::string& titleId = {});

/// "ConfirmPanel" and "MessagePanel".
void AddConfirmWindow(zvWindowManager& manager);
void AddMessageWindow(zvWindowManager& manager);

}  // namespace hearthward
