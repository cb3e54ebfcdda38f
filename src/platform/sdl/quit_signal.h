#pragma once

namespace hearthward {

/// SIGTERM and SIGINT ask the game to quit, as closing its window does, and end the process outright if no
/// frame has seen the signal half a second later, or if the window is still open a little later: a frame that
/// is busy for longer, or a thread that will not stop, cannot keep the game running. The window library would
/// only see the signal at its next look for events. A signal is a matter of the whole process, so this is
/// too: one window at a time.
class QuitSignal final {
public:
    /// Takes the two signals over, and holds the process to them while it lives.
    QuitSignal();
    QuitSignal(const QuitSignal&) = delete;
    ~QuitSignal();

    /// True once for each signal that came since the last call.
    bool Take();
};

}  // namespace hearthward
