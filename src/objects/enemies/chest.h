#pragma once

#include "objects/base_moveable_object.h"
#include "objects/enemies/patrol.h"

namespace hearthward {

/// A chest on legs that runs its path once. Three taps open it, for a few of each resource.
class Chest final : public BaseMoveableObject {
public:
    /// The name of its template.
    static constexpr const char* kTemplate = "Chest";

    /// Starts the patrol of `info`.
    void CopyStart();

    void HandleOnClick();

    /// The event of the clip in which it bursts.
    void OnDead();

    EnemyInfo info;
    int m_DeadClickCount = 3;

private:
    void Awake() override;
    void OnStateFinished(const std::string& state);
    void RunToSpawnPoint();

    Patrol patrol{*this};
    int m_ClickCount = 0;
};

}  // namespace hearthward
