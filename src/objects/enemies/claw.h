#pragma once

#include "objects/enemies/raider.h"

namespace hearthward {

class Worker;

/// The raptor, who pounces on each worker it meets and sends him home.
class ZqClaw final : public Raider {
public:
    ZqClaw();

    void PrepareForFireman() override;
    bool DeInit(bool destroy, float destroyDelay) override;

    /// The clip's event, `StopAttack`, ends it.
    void Attack(Worker& worker);
    void StopAttack();

private:
    void OnTouched(Collider& other) override;
    void LetWorkerGo();

    Ref<Worker> targetWorker;
};

}  // namespace hearthward
