/*
 * Small components that each change one thing on the object they sit on: its sorting layer, its
 * mirrored scale, its collider or the picture of its camera. They share no state.
 */
#include "framework/scene_utilities.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/drawing/camera.h"
#include "engine/input/collider.h"
#include "engine/scene/scene_object.h"
#include "platform/image.h"

namespace hearthward {
namespace {

/// An object without a layer of its own follows its parent's.
void ForgetLayersBelow(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        child->layer.reset();
        ForgetLayersBelow(*child);
    }
}

}  // namespace

void SortingLayerFixer::Apply() {
    const std::optional<Layer> layer = FindLayer(sortinglayer);
    if (!layer) {
        LogError("Invalid Sorting Layer");
        return;
    }
    Object().layer = layer;
    // Layers set further down would otherwise win over the new one.
    ForgetLayersBelow(Object());
}

void Flip2DObj::FlipObject() {
    // Starts from the scale kept by Awake, so a scale given to the object since then is
    // overwritten.
    myScale.x = -myScale.x;
    Object().localScale = myScale;
}

void Flip2DObj::FlipObject(int additionalInfo) {
    if (additionalInfo == 1) FlipObject();
}

void Flip2DObj::Awake() {
    myScale = Object().localScale;
}

void ZqMeshOff::Start() {
    if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(false);
}

void SepiaCameraEffect::OnEnable() {
    auto* camera = Object().Get<Camera>();
    if (!camera || !m_SepiaMaterial) return;
    // The matrix is copied in, so a later change to m_SepiaMaterial shows only after the next
    // OnEnable.
    camera->imageEffect = [material = *m_SepiaMaterial](Image& image) {
        for (Rgba& pixel : image.pixels) {
            // Clamped before narrowing to bytes: with kSepia, white gives a red of 1.351 * 255,
            // about 344.
            const glm::vec<3, std::uint8_t> tone(
                glm::clamp(material * Vec3(pixel.r, pixel.g, pixel.b), 0.0f, 255.0f));
            pixel = {tone.r, tone.g, tone.b, pixel.a};
        }
    };
}

void SepiaCameraEffect::OnDisable() {
    if (auto* camera = Object().Get<Camera>()) camera->imageEffect = nullptr;
}

}  // namespace hearthward
