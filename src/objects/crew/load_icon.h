#pragma once

#include <string>

namespace hearthward {

class Sprite;
struct ResourcesAmount;

/// Shows the picture of the first thing in the load, standing on the icon's object.
void ShowLoad(Sprite& icon, const ResourcesAmount& load);

/// The same for a picture by name.
void ShowLoad(Sprite& icon, const std::string& picture);

}  // namespace hearthward
