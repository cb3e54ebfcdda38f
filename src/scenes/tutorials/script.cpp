/*
 * Assembles the scene objects of one tutorial step on behalf of the Script template. AddStep comes
 * first, since it makes the speech that the OK button hangs on and the step that collects the
 * hints. Arrows, hint buttons, the OK button and shown handlers are then added in any number the
 * script asks for. BlockAfterHints is the exception in order: it works on the hints that exist
 * when it is called.
 */
#include "scenes/tutorials/script.h"

#include "data/audio/audio_manager.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "framework/widgets/sprite_button.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/popups/clear_of_warnings.h"
#include "scenes/level/sparkles.h"
#include "scenes/tutorials/pointers.h"
#include "scenes/ui/kit.h"
#include "tutorials/steps/step_components.h"
#include "tutorials/steps/tutorial_step.h"

namespace hearthward::step_parts {
namespace {

constexpr Vec2 kPortraitPlace{-400, 4};
constexpr Vec2 kBubblePlace{125, 20};
constexpr Vec2 kBubbleSize{790, 250};
constexpr Vec2 kTextBox{710, 186};
constexpr Vec2 kOkPlace{370, -128};
constexpr Vec2 kOkSize{230, 104};
// Written out by hand, in the speech's coordinates, to enclose its parts. The bubble ends on the
// right at 125 + 790 / 2 = 520, and the OK button at the bottom at -128 - 104 / 2 = -180. Change
// these bounds along with the places and sizes above.
constexpr Rect kSpeechBounds{{-524, -184}, {524, 164}};
constexpr float kPopInTime = 0.25f;

}  // namespace

TutorialStep& AddStep(SceneObject& tutorial, const std::string& stringId) {
    SceneObject& object = tutorial.AddChild(stringId);
    object.SetActive(false);
    auto& step = object.Add<TutorialStep>();

    // Behind the hints, so that it can never take a tap from one.
    SceneObject& speech = object.AddChild("Speech", {0, 0, 1});
    step.speech = speech;
    speech.Add<ClearOfWarnings>();
    step.speechBounds = kSpeechBounds;
    AddPopIn(speech, kPopInTime);

    // Neither the bubble nor Orla takes a tap: while the player may play, a tap on them is meant for the map.
    SceneObject& bubble = AddPanel(speech, "panel_speech", kBubblePlace, kBubbleSize).Object();
    // Sits 10 beyond the bubble's left edge, at -790 / 2 - 10 = -405, turned towards the portrait.
    AddSprite(bubble, "popup_tail", {-kBubbleSize.x / 2 - 10, -10}).Object().localRotation.z = -90;
    AddLabel(bubble, stringId, {0, 6}, OnParchment(42, kTextBox));
    AddSprite(speech, "orla_portrait", kPortraitPlace);
    return step;
}

TutorialHint& AddArrow(TutorialStep& step, TutorialTarget target) {
    SceneObject& object = step.Object().AddChild("Hint");
    auto& hint = object.Add<TutorialHint>();
    hint.target = std::move(target);
    hint.showsWhenRefused = true;
    hint.arrow = object.AddChild("Arrow");
    AddBobbingArrow(*hint.arrow, "tutorial_arrow");
    step.hints.emplace_back(hint);
    return hint;
}

// Starts as a plain arrow and then turns showsWhenRefused off, so a script that wants the hint to
// show anyway has to say EvenIfRefused afterwards. The ring's depth of 0.5 puts it behind the
// arrow at 0 and before the speech at 1.
TutorialHint& AddHintButton(TutorialStep& step, TutorialTarget target, Callback<TapItem&> onClick) {
    TutorialHint& hint = AddArrow(step, std::move(target));
    hint.showsWhenRefused = false;
    hint.ring = hint.Object().AddChild("Ring", {0, 0, 0.5f});
    AddPulsingRing(*hint.ring);
    hint.button = hint.Object().Add<Collider>(Rect());
    hint.Object().Add<TapItem>().event_click.Add(std::move(onClick));
    return hint;
}

// Plain arrows have no TapItem and are skipped. A hint added to the step after this call is not
// covered, so KeepBlocked has to follow the last Tap.
void BlockAfterHints(TutorialStep& step) {
    for (const TutorialHint* hint : step.hints) {
        if (TapItem* item = hint->Object().Get<TapItem>())
            item->event_click.Add([] { GameGUIManager::I().UIBlockerSetActive(true); });
    }
}

void AddOkButton(TutorialStep& step, Callback<> onClick) {
    const auto press = [&step, onClick = std::move(onClick)] {
        // A double click must not pass two steps.
        step.okButton->Object().SetActive(false);
        AudioManager::I().PlaySound(AudioClipId::sound_tutorial_disappear);
        onClick();
    };
    // The button is stored only once it is built. The press handler reads it through the step at
    // click time, so it finds it there.
    step.okButton = AddButton(*step.speech, "TutorialOkButton", "tutorial_btn_ok", kOkPlace,
                              Bind(&step, press), {ButtonColor::Green, kOkSize})
                        .Object()
                        .Get<TapItem>();
}

void AddShownEvent(TutorialStep& step, Callback<> onShown) {
    step.Object().Add<Zq2TutorialEvent>().event_shown.Add(std::move(onShown));
}

}  // namespace hearthward::step_parts
