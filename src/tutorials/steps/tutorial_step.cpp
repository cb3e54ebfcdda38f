#include "tutorials/steps/tutorial_step.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "data/audio/audio_manager.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene.h"
#include "level_ui/hud/timer_panel.h"
#include "level_ui/popups/action_panels_manager.h"
#include "objects/base_object.h"
#include "objects/crew/unit.h"
#include "objects/enemies/raider.h"
#include "simulation/objects_manager.h"
#include "tutorials/steps/tutorial_hint.h"
#include "tutorials/tutorial_implementation.h"

namespace hearthward {
namespace {

// They keep the speech off the HUD's strips and the screen's edges.
constexpr Vec2 kLowMargin{24, 184};
constexpr Vec2 kHighMargin{24, 136};
/// A lesson often earns a trophy, whose banner slides into the top right corner.
constexpr Vec2 kBannerRoom{640, 280};
constexpr Vec2 kPlacesTried{16, 12};

// What covering one square unit is worth, in units of distance from the target.
constexpr float kCostOfHidingATarget = 100;
constexpr float kCostOfHidingAThing = 0.009f;
/// Orla often speaks of the crew and the raiders without pointing at them.
constexpr float kCostOfHidingSomeone = 0.04f;

float AreaHidden(const Rect& cover, const std::vector<Rect>& things) {
    float area = 0;
    for (const Rect& thing : things) {
        if (!cover.Overlaps(thing)) continue;
        const Vec2 size = cover.Intersection(thing).Size();
        area += size.x * size.y;
    }
    return area;
}

std::vector<Rect> BoundsOfEach(const auto& objects) {
    std::vector<Rect> all;
    for (const BaseObject* object : objects) {
        if (const auto bounds = InterfaceBoundsOf(object->Object())) all.push_back(*bounds);
    }
    return all;
}

/// The warning that a tap has just put up is often what Orla speaks of, as when a job lacks a worker.
std::vector<Rect> WarningsShown() {
    if (!ActionPanelsManager::Inited() || !ActionPanelsManager::I().panelsContainer) return {};
    return InterfaceBoundsOfPictures(*ActionPanelsManager::I().panelsContainer);
}

/// The margins keep the speech off the HUD's strips, but the level's tag hangs lower, below the clock.
std::vector<Rect> ClockParts() {
    std::vector<Rect> all;
    const TimerPanel* clock = Find<TimerPanel>();
    for (const Collider* part :
         clock ? clock->Object().GetAllInChildren<Collider>() : std::vector<Collider*>{}) {
        if (const auto bounds = part->IsLive() ? InterfaceBoundsOf(part->Object()) : std::nullopt)
            all.push_back(*bounds);
    }
    return all;
}

}  // namespace

TutorialStep* TutorialStep::Of(const TutorialImplementation& tutorial) {
    const SceneObject* step = tutorial.ShownStep();
    return step ? step->Get<TutorialStep>() : nullptr;
}

void TutorialStep::OnEnable() {
    speech->SetActive(false);
    for (TutorialHint* hint : hints) hint->Follow();
}

void TutorialStep::Update() {
    const std::vector<TutorialHint*> open = OpenHints();
    std::vector<Rect> targets;
    for (TutorialHint* hint : open) {
        hint->Follow();
        if (hint->Area()) targets.push_back(*hint->Area());
    }

    // Orla waits with her hints, and waits again when their targets go: a raider who has left with his loot
    // cannot be tapped.
    const bool hasNothingToShow =
        !okButton && !open.empty() && !IsTargetComing() && std::ranges::none_of(open, &TutorialHint::IsShown);
    if (hasNothingToShow) {
        speech->SetActive(false);
        return;
    }
    if (!IsSpeaking()) {
        speech->SetActive(true);
        AudioManager::I().PlaySound(AudioClipId::sound_tutorial_appear);
    } else if (const Rect covered = SpeechAt(speech->localPosition);
               AreaHidden(covered, targets) == 0 && AreaHidden(covered, ClockParts()) == 0 &&
               InterfaceBounds().Contains(covered.min) && InterfaceBounds().Contains(covered.max)) {
        return;
    }
    speech->localPosition = {BestPlace(targets), speech->localPosition.z};
}

Vec2 TutorialStep::BestPlace(std::vector<Rect> targets) const {
    const Rect screen = InterfaceBounds();
    const Rect range{screen.min + kLowMargin - speechBounds.min, screen.max - kHighMargin - speechBounds.max};
    const std::vector<Rect> things = BoundsOfEach(ObjectsManager::I().ObjectsList());
    const std::vector<Rect> crew = BoundsOfEach(FindAll<Unit>());
    const std::vector<Rect> raiders = BoundsOfEach(FindAll<Raider>());
    const std::vector<Rect> warnings = WarningsShown();
    const Vec2 focus = targets.empty() ? screen.Center() : targets.front().Center();
    targets.push_back({screen.max - kBannerRoom, screen.max});
    std::ranges::copy(ClockParts(), std::back_inserter(targets));

    Vec2 best{0, 0};
    float leastCost = std::numeric_limits<float>::max();
    for (int row = 0; row <= static_cast<int>(kPlacesTried.y); ++row) {
        for (int column = 0; column <= static_cast<int>(kPlacesTried.x); ++column) {
            const Vec2 place = range.At(Vec2(column, row) / kPlacesTried);
            const Rect cover = SpeechAt(place);
            const float cost =
                glm::distance(place, focus) +
                kCostOfHidingATarget * (AreaHidden(cover, targets) + AreaHidden(cover, warnings)) +
                kCostOfHidingSomeone * (AreaHidden(cover, crew) + AreaHidden(cover, raiders)) +
                kCostOfHidingAThing * AreaHidden(cover, things);
            if (cost >= leastCost) continue;
            leastCost = cost;
            best = place;
        }
    }
    return best;
}

std::vector<TutorialHint*> TutorialStep::OpenHints() const {
    std::vector<TutorialHint*> open;
    for (TutorialHint* hint : hints) {
        if (hint->Object().IsActive()) open.push_back(hint);
    }
    return open;
}

bool TutorialStep::IsSpeaking() const {
    return speech->IsActiveInHierarchy();
}

TapItem* TutorialStep::ItemToPress() const {
    for (const TutorialHint* hint : OpenHints()) {
        if (hint->IsShown() && hint->button) return hint->Object().Get<TapItem>();
    }
    return okButton && okButton->IsLive() ? okButton.Get() : nullptr;
}

bool TutorialStep::IsTargetComing() const {
    return std::ranges::count(OpenHints(), Sighting::State::Coming, &TutorialHint::State) > 0;
}

bool TutorialStep::HasLostItsTargets() const {
    const std::vector<TutorialHint*> open = OpenHints();
    return !open.empty() &&
           std::ranges::count(open, Sighting::State::Gone, &TutorialHint::State) == std::ssize(open);
}

}  // namespace hearthward
