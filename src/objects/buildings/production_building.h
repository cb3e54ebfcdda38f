#pragma once

#include "data/audio_clip_id.h"
#include "objects/buildings/base_building.h"

namespace hearthward {

class Humorist;

/// A workshop. Whenever no pile lies at it, it runs one cycle and throws out a new one.
class ProductionBuilding : public BaseBuilding {
public:
    bool DeInit(bool destroy, float destroyDelay) override;

    Humorist* CurrentHumorist() const { return m_CurrentHumorist; }
    void SetCurrentHumorist(Humorist* humorist);
    float HumoristBoostScale() const { return m_CurrentHumorist ? 2.0f : 1.0f; }

    /// Shows the icon that invites a humorist, if the level has one to send.
    void Main();

    /// The pile that lies at the building.
    Ref<BaseObject> product;
    ResourceType product_type = ResourceType::Res_Food;

    Ref<SceneObject> m_HumoristIcon;
    Ref<SceneObject> m_ActiveHumoristIcon;

    /// Ends the running cycle at its next step.
    bool forceProduce = false;

    /// Raised when a product starts to fly.
    Event<> productCreated_event;

protected:
    void Update() override;

    /// Whether a cycle can go on.
    virtual bool IsManned() const { return true; }
    virtual int GetProductionTime() const;
    virtual ObjectType GetResType();
    virtual AudioClipId GetAudioClipId() const;

    static ObjectType PileOf(ResourceType resource);

private:
    bool ShouldProduce() const;
    /// One cycle.
    Routine playAnim();
    void OnProductionFinished();
    void OnItemFlyFinish(ObjectType type, Vec3 landingSpot);

    Ref<Humorist> m_CurrentHumorist;
    bool isProductionAnimationPlaying = false;  // Until the product has landed.
    bool destroyed = false;
};

}  // namespace hearthward
