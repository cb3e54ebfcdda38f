#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace hearthward {

// What a routine can wait for. All of them count plain time.
struct NextFrame {};
struct EndOfFrame {};
struct PhysicsStep {};
struct AnimationStep {};  ///< The point of the frame at which tweens move.
struct Seconds {
    float count;
};

struct RunningRoutine;

/// Work that spans frames, written as a coroutine: `co_await` one of the waits above, or another routine.
/// It does nothing until `Component::StartRoutine` or an awaiting routine runs it.
///
/// A routine outlives the call that made it: take arguments by value, and never make one of a capturing
/// lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one, if any.
        struct Return : std::suspend_always {
            void await_suspend(Frame frame) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        [[noreturn]] void unhandled_exception() const { throw; }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(PhysicsStep);
        std::suspend_always await_transform(AnimationStep);
        std::suspend_always await_transform(Seconds seconds);

        struct Call : std::suspend_always {
            void await_suspend(Frame caller) const;
            Frame callee;
        };
        Call await_transform(Routine&& callee) const { return {{}, callee.frame}; }

        RunningRoutine* running = nullptr;
        Frame caller;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}

    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Watches or stops one started routine or tween. Dropping the handle lets the routine run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;

    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace hearthward
