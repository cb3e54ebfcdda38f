/*
 * Splits a job between the calling thread and parked helpers. Run publishes the job's address
 * under the mutex and waits until the helpers in Serve have counted `working` down to zero, so the
 * job outlives its use.
 */
#include "platform/software/row_team.h"

namespace hearthward {

RowTeam::RowTeam(int size) {
    for (int member = 1; member < size; ++member) helpers.emplace_back(&RowTeam::Serve, this, member);
}

RowTeam::~RowTeam() {
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    wakeUp.notify_all();
    for (std::thread& helper : helpers) helper.join();
}

void RowTeam::Run(const std::function<void(RowShare)>& work) {
    if (helpers.empty()) {
        work({});
        return;
    }
    {
        const std::scoped_lock lock(mutex);
        job = &work;
        working = static_cast<int>(helpers.size());
        ++round;
    }
    wakeUp.notify_all();
    work({0, Size()});

    std::unique_lock lock(mutex);
    allDone.wait(lock, [&] { return working == 0; });
    job = nullptr;
}

void RowTeam::Serve(int member) {
    std::uint64_t served = 0;
    std::unique_lock lock(mutex);
    while (true) {
        // A changed round, not a wake-up, means new work, so a spurious wake or a quick finish
        // never runs a job twice.
        wakeUp.wait(lock, [&] { return isStopping || round != served; });
        if (isStopping) return;
        served = round;
        const auto* const work = job;
        lock.unlock();
        (*work)({member, Size()});
        lock.lock();
        if (--working == 0) allDone.notify_one();
    }
}

}  // namespace hearthward
