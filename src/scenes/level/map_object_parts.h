#pragma once

#include <string>

#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "objects/base_map_object.h"

namespace hearthward {

/// How the crew gets at a map object.
enum class Stance {
    OnRoad,      ///< It stands on its node, and the crew beside it.
    BehindNode,  ///< It stands at the end of a road, and the crew in front of it.
};

/// Gives a map object what all have: its picture with its overlays, a tap shape, a glow and work points.
void AddMapObjectParts(BaseMapObject& body, const std::string& sprite, Stance stance);

template <class T>
T& AddMapObject(SceneObject& object, const std::string& sprite, Stance stance) {
    T& body = object.Add<T>();
    AddMapObjectParts(body, sprite, stance);
    return body;
}

/// A template for a kind that needs nothing more.
template <class T>
Template PlainMapObject(std::string name, const std::string& sprite, Stance stance) {
    return {std::move(name), [=](SceneObject& object) { AddMapObject<T>(object, sprite, stance); }};
}

void AddWorkPoint(BaseMapObject& body, Vec2 place);

/// Lets the object switch between the "_work" and "_rest" overlays of its picture.
void AddWorkAnimator(BaseMapObject& body);

/// A picture over the object's own.
Sprite& AddPicture(SceneObject& parent, const std::string& name, const std::string& sprite,
                   Vec2 place = {0, 0});

/// An inactive child that loops a clip once it is activated.
SceneObject& AddHiddenClip(SceneObject& parent, const std::string& clip);

/// Makes an object float up and down about where it is.
void AddBobbing(SceneObject& object, float height);

}  // namespace hearthward
