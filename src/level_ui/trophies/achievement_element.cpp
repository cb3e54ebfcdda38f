/*
 * Chooses the picture of one trophy's icon from its type, the edition and the current profile.
 * Init stores the type and redraws, and enabling the object redraws too, so the profile is read
 * anew whenever the icon appears. Pressing the icon opens the shared AchievementDescription for
 * it, and letting go hides that again.
 */
#include "level_ui/trophies/achievement_element.h"

#include <algorithm>

#include "data/build_type.h"
#include "data/player.h"
#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/engine.h"
#include "framework/lookup.h"
#include "level_ui/trophies/achievement_description.h"

namespace hearthward {
namespace {

using enum AchievementType;

// A picture's name often differs from its type's, as with MusicLover and "second_seed", so it
// can't be derived from the enumerator. An icon whose type has no row here keeps the picture it
// had.
constexpr std::pair<AchievementType, const char*> kSprites[] = {
    {Sinker, "sinker"},
    {ConnoisseurOfAntiques, "gardener"},
    {Builder, "builder"},
    {Repeater, "first_seed"},
    {TRexBoss, "music_lover"},
    {TimeMashine, "third_seed"},
    {FirstPac, "fourth_seed"},
    {SecondPac, "fifth_seed"},
    {ThirdPac, "sixth_seed"},
    {FourthPac, "seventh_seed"},
    {MusicLover, "second_seed"},
    {Pupil, "pupil"},
    {TimeMasters, "time_masters"},
    {ManOfTheCentury, "architect"},
    {Expert04, "expert04"},
    {AchievementType::Wizard, "wizard"},
    {Boatman, "boatman"},
    {FathersDaughter, "all_trophies"},
    {Expert01, "expert01"},
    {Expert02, "expert02"},
    {Expert03, "expert03"},
    {AllTrophies, "fathers_daughter"},
};

}  // namespace

bool IsInThisEdition(AchievementType type) {
    return BuildType::IsCollectEdition() || std::ranges::count(Player::collectedAchievements, type) == 0;
}

void AchievementElement::Init(AchievementType trophy, bool withGlow) {
    type = trophy;
    useAlt = withGlow;
    Redraw();
}

void AchievementElement::Redraw() {
    if (!Player::I().HaveProfiles()) return;
    if (!IsInThisEdition(type)) {
        Object().SetActive(false);
        return;
    }
    const auto base = Lookup(kSprites, type);
    if (!base) return;

    std::string name = *base;
    // For Sinker this gives sinker_dis while unearned. Once earned it is sinker_alt if the glow
    // was asked for and that picture exists, else plain sinker.
    if (Player::I().achievements()[ToNumber(type)] <= 0) {
        name += "_dis";
    } else if (useAlt && GetAssets().HasSprite(name + "_alt")) {
        name += "_alt";
    }
    trophySprite->SetSprite(name);
}

void AchievementElement::OnButtonAchievement_Down() {
    AchievementDescription::I().Show(*this, offsetDirection);
}

void AchievementElement::OnButtonAchievement_Up() {
    AchievementDescription::I().Hide();
}

}  // namespace hearthward
