#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "tutorials/steps/tutorial_hint.h"
#include "tutorials/steps/tutorial_target.h"

// The words in which a tutorial is written; docs/tutorials.md explains them.

namespace hearthward {

class TapItem;
class TutorialStep;

/// The parts of a step, whichever tutorial it belongs to.
namespace step_parts {

TutorialStep& AddStep(SceneObject& tutorial, const std::string& stringId);
TutorialHint& AddArrow(TutorialStep& step, TutorialTarget target);
TutorialHint& AddHintButton(TutorialStep& step, TutorialTarget target, Callback<TapItem&> onClick);
void BlockAfterHints(TutorialStep& step);
void AddOkButton(TutorialStep& step, Callback<> onClick);
void AddShownEvent(TutorialStep& step, Callback<> onShown);

}  // namespace step_parts

/// Builds the template of a tutorial of class `T`. `Say` begins a step, and the other words add to it. A
/// handler is an operation of `T`, or a lambda that takes `T*` and, for a hint, the tapped item.
template <class T>
class Script {
public:
    explicit Script(SceneObject& root) : root(root), tutorial(root.Add<T>()) {}

    Script& Say(const std::string& stringId) {
        step = &step_parts::AddStep(root, stringId);
        return *this;
    }

    /// An arrow, with nothing to press.
    Script& PointAt(TutorialTarget target) {
        hint = &step_parts::AddArrow(*step, std::move(target));
        return *this;
    }

    /// A hint button. With no handler it only passes its tap on, and the step ends when the work is done.
    template <class Handler>
    Script& Tap(TutorialTarget target, Handler handler) {
        hint = &step_parts::AddHintButton(*step, std::move(target), Call<TapItem&>(handler));
        return *this;
    }
    Script& Tap(TutorialTarget target) { return Tap(std::move(target), &T::ObjButton_Clicked); }

    /// The last hint shows even though its tap will start no work: it is refused, or takes an order back.
    Script& EvenIfRefused() {
        hint->showsWhenRefused = true;
        return *this;
    }

    /// Where the last hint's arrow stands.
    Script& From(TutorialHint::Side side) {
        hint->side = side;
        return *this;
    }

    template <class Handler>
    Script& Ok(Handler handler) {
        step_parts::AddOkButton(*step, Call<>(handler));
        return *this;
    }
    Script& Ok() { return Ok(&T::Next); }

    template <class Handler>
    Script& WhenShown(Handler handler) {
        step_parts::AddShownEvent(*step, Call<>(handler));
        return *this;
    }

    /// Input stays blocked after this step's hints, although their handler frees it: the player cannot
    /// forestall the next step.
    Script& KeepBlocked() {
        step_parts::BlockAfterHints(*step);
        return *this;
    }

    /// The player may play on while the step shows, or waits for its target.
    Script& FreeInput() { return WhenShown(&T::DeactivateUIBlocker); }

    /// From this step on, the level's clock stands while a step shows and blocks input, so that reading costs
    /// no star. Under a step that frees input it runs.
    Script& HoldClock() { return WhenShown(&T::Main); }

private:
    template <class... Args, class Handler>
    Callback<Args...> Call(Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Bind(&tutorial, handler);
        } else {
            return Bind(&tutorial, [handler, owner = &tutorial](Args... args) { handler(owner, args...); });
        }
    }

    SceneObject& root;
    T& tutorial;
    TutorialStep* step = nullptr;
    TutorialHint* hint = nullptr;
};

}  // namespace hearthward
