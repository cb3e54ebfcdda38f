#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Text;

/// Shows the launch settings' copyright text.
class CopyrightText final : public Component {
public:
    /// When unset, the text on this object.
    Ref<Text> copyrightText;

private:
    void Start() override;
};

/// When the launch settings ask for it, shows the version in the first `Text` below it and stays on the
/// screen for the rest of the run.
class VersionText final : public Component {
private:
    void Start() override;

    static inline Ref<VersionText> instance;
};

}  // namespace hearthward
