#include "platform/sdl/quit_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

namespace hearthward {
namespace {

/// A frame that has not looked for events this long after a signal is stuck, and the process is ended.
constexpr auto kUnseen = std::chrono::milliseconds(500);

/// Once a frame has seen the signal, the game has this long from the signal to close its window in the usual
/// way (a quarter of a second, here), and is then gone within the second, with the time that the system takes
/// to end a process of a gigabyte.
constexpr auto kClosing = std::chrono::milliseconds(800);

// Shared with the signal handler and the watch, which may outlive any one window: only what a handler may
// touch.
std::atomic<int> raised = 0;
std::atomic<int> lastSignal = 0;
std::atomic<unsigned> window = 0;  // Changes whenever a window opens or closes.
std::atomic<unsigned> raisedInWindow = 0;
int wake[2] = {-1, -1};

void OnSignal(int signal) {
    lastSignal = signal;
    raisedInWindow = window.load();
    ++raised;
    const char byte = 1;
    [[maybe_unused]] const auto written = write(wake[1], &byte, 1);
}

/// Ends the process when a signal is not seen in time, or its window is not closed in time.
void Watch() {
    for (char byte = 0; read(wake[0], &byte, 1) > 0;) {
        const unsigned signalled = raisedInWindow;
        std::this_thread::sleep_for(kUnseen);
        if (window != signalled) continue;
        if (raised == 0) std::this_thread::sleep_for(kClosing - kUnseen);
        if (window != signalled) continue;
        constexpr char kLine[] = "hearthward: still running a second after the signal to quit; ending now\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
        _exit(128 + lastSignal);
    }
}

void StartWatch() {
    if (pipe(wake) != 0) return;
    fcntl(wake[1], F_SETFL, O_NONBLOCK);  // A handler never blocks, even on a burst of signals.
    std::thread(Watch).detach();
}

/// As the window library does, a signal that is ignored, as SIGINT is in a shell's background job, stays so.
void Handle(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    if (action.sa_handler != SIG_DFL && action.sa_handler != OnSignal) return;
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignal::QuitSignal() {
    static std::once_flag started;
    std::call_once(started, StartWatch);
    ++window;
    raised = 0;
    for (const int signal : {SIGTERM, SIGINT}) Handle(signal);
}

QuitSignal::~QuitSignal() {
    ++window;
}

bool QuitSignal::Take() {
    return raised.exchange(0) > 0;
}

}  // namespace hearthward
