#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace hearthward {

class Text;

/// Puts the text of a string id into the `Text` on its object.
class LocalizationItem final : public Component {
public:
    explicit LocalizationItem(std::string id = {}) : stringId(std::move(id)) {}

    const std::string& StringId() const { return stringId; }
    void SetStringId(std::string id);

private:
    void Start() override { ShowText(); }
    void ShowText() const;

    std::string stringId;
};

/// Writes a comic's captions into the `Text` of the object named "ZqText".
class ZqLocalizationItem final : public Component {
public:
    /// In a caption, a backslash and an n are a line break.
    void SetText(std::string_view id);

private:
    void Awake() override;

    Ref<Text> currentText;
};

}  // namespace hearthward
