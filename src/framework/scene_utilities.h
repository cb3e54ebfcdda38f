#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace hearthward {

/// Moves everything on and below its object to a sorting layer.
class SortingLayerFixer final : public Component {
public:
    void Apply();

    std::string sortinglayer;
};

/// Mirrors its object, on an animation's cue.
class Flip2DObj final : public Component {
public:
    void FlipObject();

    /// Flips only for 1.
    void FlipObject(int additionalInfo);

private:
    void Awake() override;

    Vec3 myScale{1, 1, 1};
};

/// Switches off its object's collider at its start.
class ZqMeshOff final : public Component {
private:
    void Start() override;
};

/// Recolours the picture of the `Camera` on its object.
class SepiaCameraEffect final : public Component {
public:
    /// Each column is what one of red, green and blue turns into.
    static constexpr glm::mat3 kSepia{0.393f, 0.349f, 0.272f, 0.769f, 0.686f, 0.534f, 0.189f, 0.168f, 0.131f};

    /// Without it the picture is left alone.
    std::optional<glm::mat3> m_SepiaMaterial;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Names the text that a translated window title would use.
class WindowsSetTitle final : public Component {
public:
    std::string m_LocalizationKey = "windowname_txt_windows";
};

}  // namespace hearthward
