#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hearthward {

/// The rows of a picture that one member of a team fills: every `step`-th row from `first` on.
struct RowShare {
    int first = 0;
    int step = 1;
};

/// Threads that share out the rows of each drawing. Each member fills only its own rows, taking the
/// triangles in their order, so the picture comes out the same as if one thread had drawn it.
class RowTeam final {
public:
    /// `size` members, the calling thread among them.
    explicit RowTeam(int size);
    ~RowTeam();

    RowTeam(const RowTeam&) = delete;
    RowTeam& operator=(const RowTeam&) = delete;

    int Size() const { return static_cast<int>(helpers.size()) + 1; }

    /// Calls `job` with each member's share at once, and returns when all are done.
    void Run(const std::function<void(RowShare)>& job);

private:
    void Serve(int member);

    std::mutex mutex;
    std::condition_variable wakeUp;
    std::condition_variable allDone;
    const std::function<void(RowShare)>* job = nullptr;
    std::uint64_t round = 0;
    int working = 0;
    bool isStopping = false;
    std::vector<std::thread> helpers;
};

}  // namespace hearthward
