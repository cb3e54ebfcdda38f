/*
 * Plays the game at random through a Pointer and returns a text about what went wrong, or nothing.
 * Both entry points run the same loop and differ only in the steering callback, which is called
 * before each random act. While the loop runs, the pointer's frame hook feeds a referee, so the
 * rules are also checked on the frames that pass in the middle of a press. After the loop the hook
 * stays on until the level has gone quiet or has had long enough to do so.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>

#include <fmt/format.h>

#include "data/player.h"
#include "engine/core/time.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_loader.h"
#include "framework/app_timer.h"
#include "frontend/loader/loader.h"
#include "objects/buildings/house.h"
#include "objects/crew/unit.h"
#include "simulation/actions_queue_manager.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

// Of game time. A full queue worked off by one worker takes less than this.
constexpr float kLongestJob = 240;

// Most of the screen is scenery, so some presses are aimed at things that answer.
constexpr double kAimedShare = 0.7;
constexpr int kAimsPerPress = 8;

// Longer than any loading screen, fade or cut scene.
constexpr double kLongestWithNothingToPress = 20;

// What is as wide as the narrowest view only keeps presses from the things behind it.
constexpr float kBlockerWidth = 2048;

constexpr double kSecondsPerDrawing = 120;
constexpr double kSecondsPerScene = 25;

/// Times how long each unit has been busy and each order open, without a break.
class Referee {
public:
    // Runs once a frame. Ages live in two maps: this frame's are built from the last frame's, and
    // whatever is not seen busy or open this frame drops out, so its count starts again from zero.
    // Once there is a fault, no more ages are taken.
    void Watch() {
        // Ages from a level that is gone must not run on into the next one. It also makes
        // IsAllQuiet true outside a level.
        if (!ObjectsManager::Inited()) lastFrame.clear();
        if (fault || !ObjectsManager::Inited()) return;
        const ResourcesAmount& wallet = Player::I().ResourcesHave();
        if (!wallet.IsEnoughResources({})) fault = "the wallet is negative: " + wallet.ToString();

        for (const House* house : ObjectsManager::I().HousesList()) {
            for (const Unit* unit : house->workers) {
                if (unit && !unit->IsFree()) Age(*unit, "stays busy");
            }
        }
        const ActionsQueueManager& queue = ActionsQueueManager::I();
        for (const auto* actions : {&queue.ActionsQueue(), &queue.ActionsInProgress()}) {
            for (const auto& action : *actions) {
                if (action->target) Age(*action->target, "has an order that never closes");
            }
        }
        lastFrame = std::exchange(thisFrame, {});
    }

    bool IsAllQuiet() const { return lastFrame.empty(); }

    std::optional<std::string> fault;

private:
    void Age(const BaseObject& object, std::string_view trouble) {
        const std::uint64_t key = object.Object().Serial();
        // An object met twice in a frame, say in both queues, gets the same sum again and not a
        // double one. A new one starts from the zero that the map inserts.
        const float age = thisFrame[key] = lastFrame[key] + AppTimer::I().gameDTime();
        if (age > kLongestJob)
            fault = fmt::format("{} #{} {}", object.Object().name, object.ObjectID(), trouble);
    }

    std::map<std::uint64_t, float> lastFrame;
    std::map<std::uint64_t, float> thisFrame;
};

// Seven times in ten it draws up to eight items and takes the first that can be reached. If none
// can, or the press is not aimed, it is a random point of the view.
Vec2 ChoosePlace(std::mt19937& random) {
    std::uniform_real_distribution<float> share;
    const std::vector<TapItem*> items = FindAll<TapItem>();
    // Emptiness is tested here because the draw below takes a remainder by the number of items.
    const bool isAimed = !items.empty() && share(random) < kAimedShare;
    for (int aim = 0; isAimed && aim < kAimsPerPress; ++aim) {
        if (const auto place = Pointer::PlaceToPress(items[random() % items.size()])) return *place;
    }
    return Viewport().At({share(random), share(random)});
}

// Of sixteen equal chances, eight are presses at a person's pace. Three are single quick presses
// of two frames, and case 4 falls through to make two of those in a row.
void Act(Pointer& pointer, std::mt19937& random) {
    using enum PointerEvent::Kind;
    const auto drag = [&](Vec2 from, Vec2 to) {
        pointer.Send(PointerEvent{Pressed, from});
        if (from != to) pointer.Send(PointerEvent{Moved, to});
        pointer.Send(PointerEvent{Released, to});
    };
    // Drawn before the kind of act, and so even for typing. Moving it would change what a given
    // seed plays.
    const Vec2 place = ChoosePlace(random);
    switch (random() % 16) {
        case 0: drag(place, ChoosePlace(random)); break;
        case 1: pointer.Send(TypingEvent{random() % 2 ? "Ab {0}^" : "ёß火"}); break;
        case 2: pointer.Send(KeyEvent{random() % 2 ? Key::Enter : Key::Backspace}); break;
        case 3: pointer.Send(WheelEvent{random() % 2 ? 3.0f : -3.0f}); break;
        case 4: drag(place, place); [[fallthrough]];
        case 5:
        case 6:
        case 7: drag(place, place); break;
        default: pointer.Press(place);
    }
}

bool CanPressAnything() {
    return std::ranges::any_of(FindAll<TapItem>(), [](const TapItem* item) {
        // Must come first: a place is given only when there is a live collider, which the width
        // test then uses without a check.
        return Pointer::PlaceToPress(item) &&
               item->Object().Get<Collider>()->Bounds().Size().x < kBlockerWidth;
    });
}

std::optional<std::string> RunMonkey(Pointer& pointer, float seconds, unsigned seed,
                                     const std::function<void(std::mt19937&)>& steer) {
    std::mt19937 random(seed);
    Referee referee;
    const std::function<void()> outerWatch = pointer.onFrame;
    // The hook refers to locals of this function, so it has to be taken off again before they go.
    pointer.onFrame = [&referee, &outerWatch] {
        referee.Watch();
        if (outerWatch) outerWatch();
    };
    double lastDrawing = Time();
    double lastChoice = Time();
    for (const double end = Time() + seconds; Time() < end && !referee.fault;) {
        steer(random);
        Act(pointer, random);
        if (CanPressAnything()) lastChoice = Time();
        if (Time() - lastChoice > kLongestWithNothingToPress)
            referee.fault = "nothing can be pressed in the scene " + GetScenes().ActiveScene();
        if (Time() - lastDrawing > kSecondsPerDrawing) {
            GetRenderer().DrawFrame();
            lastDrawing = Time();
        }
    }

    // Left alone, whatever is still going on must come to an end.
    pointer.WaitUntil([&] { return referee.fault || referee.IsAllQuiet(); }, kLongestJob + 1);
    // Only after the wait, in which the referee still needs every frame. That wait is a second
    // longer than kLongestJob, so an order opened at the last moment can still pass the limit and
    // be reported, if game time keeps up with Time().
    pointer.onFrame = outerWatch;
    return referee.fault;
}

}  // namespace

std::optional<std::string> RunMonkeyInLevel(Pointer& pointer, int level, float seconds, unsigned seed) {
    return RunMonkey(pointer, seconds, seed, [level](std::mt19937&) {
        const std::string& scene = GetScenes().ActiveScene();
        // While Loader is active nothing is asked for, so a change of scene is not requested again
        // on each turn.
        if (scene == "Game_temp" || scene == "Loader") return;
        Player::I().SetCurrentLevel(level);
        GoToScene("Game_temp");
    });
}

std::optional<std::string> RunMonkeyInEveryScene(Pointer& pointer, float seconds, unsigned seed) {
    std::vector<std::string> scenes = GetScenes().SceneNames();
    std::erase(scenes, "Splash");
    std::erase(scenes, "Loader");
    double arrival = Time();
    std::size_t visits = 0;
    return RunMonkey(pointer, seconds, seed, [&](std::mt19937& random) {
        // The first change comes only after a full stay where the run began: 100 seconds allow at
        // most three, near 25, 50 and 75.
        if (Time() - arrival < kSecondsPerScene) return;
        arrival = Time();
        Player::I().SetCurrentLevel(std::uniform_int_distribution(1, Player::MAX_LEVEL)(random));
        GoToScene(scenes[visits++ % scenes.size()]);
    });
}

}  // namespace hearthward
