#pragma once

#include "objects/enemies/raider.h"

namespace hearthward {

class Sprite;

/// The snatcher, who makes off with a pile that nobody has been sent for. Driven off, it gives the pile up.
class Gremlin final : public Raider {
public:
    Gremlin();

    void CopyStart() override;
    void PrepareForFireman() override;
    void RunToDie() override;
    bool DeInit(bool destroy, float destroyDelay) override;

    bool IsHaveResource() const;
    bool IsCanTakeResource() const { return m_IsCanTakeResource && !IsHaveResource(); }

    /// Stoops for the pile; the clip's event, `PickUpResource`, lifts it.
    void TakeResource(Obstacle& pile);
    void PickUpResource();

    /// The player gets what the pile is worth.
    void DropResource();
    void DestroyResource();

    Ref<Sprite> m_ResourceIcon;

private:
    void OnTouched(Collider& other) override;
    void LetGoOfUnliftedPile();

    bool m_IsCanTakeResource = true;
    bool m_IsResourcePickUp = false;
    Ref<Obstacle> m_CurrentResource;
};

}  // namespace hearthward
