/*
 * Owns the engine's parts and drives them one frame at a time. The accessors reach those parts
 * through one global pointer, which is set from the constructor until the end of the destructor. A
 * frame advances the clocks, takes in input, catches up on fixed steps, then runs updates,
 * animations, destruction and a due scene change before it draws. Plain time and world time
 * advance side by side, and only the latter is scaled.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"
#include "engine/core/per_engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/renderer.h"
#include "engine/input/input.h"
#include "engine/input/taps.h"
#include "engine/input/trigger.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "platform/platform.h"

namespace hearthward {

struct Engine::Parts {
    explicit Parts(Platform& platform)
        : platform(platform),
          assets(platform),
          preferences(platform.Info().persistentFolder),
          renderer(platform.GetGraphics()) {}

    Platform& platform;
    Assets assets;
    Preferences preferences;
    Renderer renderer;
    Input input;
    Taps taps;
    Contacts contacts;
    SceneLoader scenes;
    World world;

    float frameTime = 0;
    double time = 0;
    float worldTimeScale = 1;
    double worldTime = 0;
    double fixedTime = 0;
    bool hasQuit = false;
};

namespace {

// After a stall the game slows down for a moment rather than leaping ahead.
constexpr double kLongestFrame = 0.1;

Engine::Parts* current = nullptr;
std::vector<void (*)()> teardownResets;

}  // namespace

Engine::Engine(Platform& platform) : parts(std::make_unique<Parts>(platform)) {
    assert(!current && "there is one engine at a time");
    current = parts.get();
    SeedRandom(platform.Info().seed);
}

Engine::~Engine() {
    // The objects go while every part still exists, since handlers such as Collider::OnDisable
    // reach other parts through the accessors.
    parts->world.ClearAll();
    while (!teardownResets.empty()) {
        const auto reset = teardownResets.back();
        // Popped before the call, so a reset may itself register another, which the loop then runs
        // too.
        teardownResets.pop_back();
        reset();
    }
    parts.reset();
    current = nullptr;
}

void Engine::Run() {
    while (!HasQuit()) RunFrame();
}

void Engine::RunFrame() {
    World& world = parts->world;
    RoutineRunner& routines = world.Routines();

    // A wait of 0.5 seconds counts as 0.1, which also bounds the fixed steps to catch up on.
    const double elapsed = std::min(parts->platform.WaitForFrame(), kLongestFrame);
    parts->frameTime = static_cast<float>(elapsed);
    parts->time += elapsed;
    parts->worldTime += elapsed * parts->worldTimeScale;
    routines.BeginFrame();

    parts->input.BeginFrame();
    for (const InputEvent& event : parts->platform.PollInput()) {
        parts->hasQuit |= std::holds_alternative<QuitEvent>(event);
        // Input comes first, so handlers raised by the taps already see this event in it.
        parts->input.Apply(event);
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) parts->taps.Apply(*pointer);
    }
    parts->taps.WatchHover();
    world.RunStartHandlers();

    // Steps follow plain time, so a frame may run none or several. If a step were 0.02, a frame of
    // 0.05 would run two and leave 0.01 for later frames.
    for (; parts->fixedTime + kFixedStep <= parts->time; parts->fixedTime += kFixedStep) {
        parts->contacts.Step();
        routines.Resume(RoutinePhase::Physics);
    }
    world.RunUpdates();
    routines.Resume(RoutinePhase::Update);
    routines.Resume(RoutinePhase::Animation);
    world.RunAnimations();
    routines.Resume(RoutinePhase::EndOfFrame);
    world.FinishDestruction();
    parts->scenes.ChangeSceneIfDue();

    // What came to life during this frame gets to set itself up before it is seen.
    world.RunStartHandlers();
    // A hidden game still runs the rest of its frame and skips only the drawing.
    if (parts->platform.IsVisible()) parts->renderer.DrawFrame();
}

bool Engine::HasQuit() const {
    return parts->hasQuit;
}

// clang-format off
Platform& GetPlatform() { return current->platform; }
Assets& GetAssets() { return current->assets; }
Contacts& GetContacts() { return current->contacts; }
Input& GetInput() { return current->input; }
Preferences& GetPreferences() { return current->preferences; }
Renderer& GetRenderer() { return current->renderer; }
SceneLoader& GetScenes() { return current->scenes; }
Taps& GetTaps() { return current->taps; }
World& GetWorld() { return current->world; }
float FrameTime() { return current->frameTime; }
double Time() { return current->time; }
void SetWorldTimeScale(float scale) { current->worldTimeScale = scale; }
// A scale set during a frame shows here at once, but WorldTime takes it up only from the next
// frame.
float WorldFrameTime() { return current->frameTime * current->worldTimeScale; }
double WorldTime() { return current->worldTime; }
// clang-format on

float FrameTimeOf(const SceneObject& object) {
    return object.FollowsWorldClock() ? WorldFrameTime() : FrameTime();
}

void Quit() {
    current->hasQuit = true;
}

void AtEngineTeardown(void (*reset)()) {
    teardownResets.push_back(reset);
}

}  // namespace hearthward
