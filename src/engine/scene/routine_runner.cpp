/*
 * Runs coroutines in slices, one phase of a frame at a time. A wait inside a routine notes its
 * phase and due time on a shared record and suspends; Resume later picks the records that are due
 * and runs each up to its next wait. Awaiting another routine changes the record's innermost
 * frame, so the whole chain waits as one. Ending marks the record, and Sweep drops it.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace hearthward {

/// A started routine, with the chain of routines that it is awaiting.
struct RunningRoutine {
    // Without this, twelve frames of 1/60 s would fall a rounding error short of 0.2 s.
    static constexpr double kTimeSlack = 1e-4;

    RunningRoutine(RoutineRunner& runner, Routine routine, Routine::Frame first, Component& owner)
        : runner(runner),
          outermost(std::move(routine)),
          innermost(first),
          owner(owner),
          ownerEpoch(owner.routineEpoch) {}

    bool IsRunning() const { return !ended && owner && owner->routineEpoch == ownerEpoch; }

    std::suspend_always WaitFor(RoutinePhase awaited, float seconds = 0) {
        phase = awaited;
        // At time 10 a wait of 0.2 s is due from 10.1999. A wait of zero seconds is due by time at
        // once, so the frame check in IsDue is what holds it back.
        dueTime = Time() + seconds - kTimeSlack;
        waitingSinceFrame = runner.frame;
        waitingSincePass = runner.pass;
        return {};
    }

    // An Update wait needs a new frame, while the other phases need only a new pass: a wait begun
    // in pass 5 can end in pass 6 of the same frame, but not in pass 5 itself.
    bool IsDue() const {
        if (phase != RoutinePhase::Update) return waitingSincePass != runner.pass;
        return waitingSinceFrame != runner.frame && Time() >= dueTime;
    }

    void Run() {
        // Awaiting a routine or ending one comes back here, so a long chain of them never deepens the stack.
        do {
            hasSwitched = false;
            innermost.resume();
        } while (hasSwitched);
    }

    void SwitchTo(Routine::Frame frame) {
        innermost = frame;
        hasSwitched = true;
    }

    RoutineRunner& runner;
    Routine outermost;
    Routine::Frame innermost;
    Ref<Component> owner;
    unsigned ownerEpoch;
    bool ended = false;
    bool hasSwitched = false;
    RoutinePhase phase = RoutinePhase::Update;
    double dueTime = 0;
    std::uint64_t waitingSinceFrame = 0;
    std::uint64_t waitingSincePass = 0;
};

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return running->WaitFor(RoutinePhase::Update);
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    return running->WaitFor(RoutinePhase::EndOfFrame);
}

std::suspend_always Routine::promise_type::await_transform(PhysicsStep) {
    return running->WaitFor(RoutinePhase::Physics);
}

std::suspend_always Routine::promise_type::await_transform(AnimationStep) {
    return running->WaitFor(RoutinePhase::Animation);
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    return running->WaitFor(RoutinePhase::Update, seconds.count);
}

// The callee shares the caller's record, so its waits land there. Suspending returns control to
// Run, which then resumes the callee.
void Routine::promise_type::Call::await_suspend(Frame caller) const {
    callee.promise().running = caller.promise().running;
    callee.promise().caller = caller;
    caller.promise().running->SwitchTo(callee);
}

void Routine::promise_type::Return::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    if (promise.caller) {
        promise.running->SwitchTo(promise.caller);
    } else {
        promise.running->ended = true;
    }
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    // This only sets a mark, so a routine that stops itself runs on to its next wait.
    if (const auto running = routine.lock()) running->ended = true;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    const Routine::Frame first = routine.frame;
    const auto running = std::make_shared<RunningRoutine>(*this, std::move(routine), first, owner);
    // The promise needs this pointer before the first resume, since each wait is recorded through
    // it.
    first.promise().running = running.get();
    routines.push_back(running);
    running->Run();
    return RoutineHandle(running);
}

void RoutineRunner::Resume(RoutinePhase phase) {
    ++pass;
    // Indexed, with the count fixed beforehand, because a resumed routine may start others. Those
    // grow the vector and have already run to their first wait.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.phase == phase && routine.IsDue() && routine.IsRunning()) routine.Run();
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace hearthward
