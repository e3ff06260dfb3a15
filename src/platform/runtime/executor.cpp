#include "platform/runtime/executor.h"

#include <chrono>
#include <future>
#include <list>
#include <set>

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

class Workers final : public Object {
public:
    Workers() {
        Runtime::OnPhase(Phase::Jobs, Bind([this] { Deliver(false); }));
    }

    void Add(std::function<void()> job, Callback done, Executor::HandBack handBack) {
        const auto policy = Runtime::Options().headless ? std::launch::deferred : std::launch::async;
        _jobs.push_back({std::async(policy, std::move(job)), std::move(done), Time::Frame(), handBack});
    }

    void Deliver(bool wait) {
        // Jobs started since cannot join a group of an earlier frame, so what is found here stays true.
        const std::set<int64_t> unfinished = wait ? std::set<int64_t>() : UnfinishedGroups();
        // One at a time, since a reply may add jobs or drain them.
        while (!_jobs.empty()) {
            const auto next = std::ranges::find_if(_jobs, [&](const Job& job) {
                return wait || (IsDone(job) &&
                                (job.handBack == Executor::HandBack::WhenDone || !unfinished.contains(job.frame)));
            });
            if (next == _jobs.end()) return;
            Job job = std::move(*next);
            _jobs.erase(next);
            if (Guard([&job] { job.result.get(); })) Guard(job.done);
        }
    }

private:
    struct Job {
        std::future<void> result;
        Callback done;
        int64_t frame;
        Executor::HandBack handBack;
    };

    static bool IsDone(const Job& job) {
        return job.frame < Time::Frame() && job.result.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    }

    // The frames of which some job to be handed back with its frame is still running.
    std::set<int64_t> UnfinishedGroups() const {
        std::set<int64_t> frames;
        for (const Job& job : _jobs) {
            if (job.handBack == Executor::HandBack::WithItsFrame && !IsDone(job)) frames.insert(job.frame);
        }
        return frames;
    }

    std::list<Job> _jobs;
};

}  // namespace

void Executor::Run(std::function<void()> job, Callback done, Executor::HandBack handBack) {
    Runtime::Get<Workers>().Add(std::move(job), std::move(done), handBack);
}

void Executor::Drain() {
    Runtime::Get<Workers>().Deliver(true);
}

std::future<void> Executor::Start(std::function<void()> job) {
    return std::async(Runtime::Options().headless ? std::launch::deferred : std::launch::async, std::move(job));
}

std::future<void> Executor::StartDrawing(std::function<void()> job) {
    return std::async(std::launch::async, std::move(job));
}

void Executor::Split(int count, const std::function<void(int)>& part) {
    std::vector<std::future<void>> others;
    for (int index = 1; index < count; ++index) others.push_back(std::async(std::launch::async, part, index));
    // Every part is waited for before the first failure is passed on.
    std::exception_ptr failure;
    try {
        if (count > 0) part(0);
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::future<void>& other : others) {
        try {
            other.get();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Platform
