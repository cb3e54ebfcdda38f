#pragma once

#include "engine/core/event.h"
#include "framework/singleton.h"
#include "frontend/screen.h"

namespace hearthward {

class SceneObject;

/// Runs a map of levels. The spots keep no state: they redraw from the profile on `OnMapButtonUpdate`.
class MetaMapManager final : public zvLocalSingletonBehaviour<MetaMapManager>, public Screen {
public:
    /// Whether a player who has come as far as `level` is asked for a rating. Variant 3 asks on both maps,
    /// variants 1 and 2 only on the first.
    static bool CheckRate(int level, int variant);

    void UpdateButtons();

    void OpenAchievementsPanel();
    void OpenSettingsPanel();
    void OpenExtrasPanel();

    /// The Play button.
    void MoveToGame() { Leave(Exit::Play); }
    void MoveToMainMenu() { Leave(Exit::MainMenu); }
    void ReloadThisScene() { StartRoutine(FadeOut(Exit::Reload)); }

    Event<> OnMapButtonUpdate;
    Ref<SceneObject> trophyButton;
    Ref<SceneObject> selectEffect;  ///< Marks the current level's spot.

private:
    enum class Exit { MainMenu, Play, Reload };

    void Start() override;
    void Update() override;
    void AskForRatingIfDue();
    void Leave(Exit exit);
    Routine FadeOut(Exit exit);
};

}  // namespace hearthward
