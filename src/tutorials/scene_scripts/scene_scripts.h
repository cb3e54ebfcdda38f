#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

// Components of a few lines, for a scene to put on its objects.

namespace hearthward {

/// Adds goods to the level's wallet when it starts.
class AddResources final : public Component {
public:
    int food = 0;
    int wood = 0;
    int gem = 0;
    int stone = 0;

private:
    void Start() override;
};

/// Passes the events of a panel's clips on to whoever listens.
class AnimatorEvents final : public Component {
public:
    void PanelStartOpenEvent() const { m_OnStartOpen.Raise(); }
    void PanelEndOpenEvent() const { m_OnEndOpen.Raise(); }
    void PanelStartCloseEvent() const { m_OnStartClose.Raise(); }
    void PanelEndCloseEvent() const { m_OnEndClose.Raise(); }

    Event<> m_OnStartOpen;
    Event<> m_OnEndOpen;
    Event<> m_OnStartClose;
    Event<> m_OnEndClose;
};

/// Colours its object's text blue in a dark level, and white in any other.
class ZqChangeStartTextColor final : public Component {
    void Start() override;
};

/// Plays its object's default clip, in its snow form on a snow level.
class ZqPickAnimation final : public Component {
    void Start() override;
};

}  // namespace hearthward
