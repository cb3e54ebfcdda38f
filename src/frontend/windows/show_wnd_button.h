#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace hearthward {

/// Lets a button of a map or of the main menu open a window by name.
class ShowWndButton final : public Component {
public:
    explicit ShowWndButton(std::string wndName) : wndName(std::move(wndName)) {}

    void HandleOnButtonClick() const;
    void HandleOnButtonClickInMainMenu() const;

private:
    std::string wndName;
};

}  // namespace hearthward
