#include "platform/runtime/executor.h"

#include <chrono>
#include <future>
#include <list>
#include <set>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

// How much less the workers that draw pictures for later frames count than the thread that runs the frames.
constexpr int kDrawingNiceness = 8;

// On a thread of its own, which nobody waits to end: the future is ready once the job has run and let go of what it
// captured. A future of std::async would also wait for its thread to end, which on a busy machine can hold the frame
// that takes the result for milliseconds.
std::future<void> StartThread(std::function<void()> job) {
    std::promise<void> promise;
    std::future<void> result = promise.get_future();
    std::thread([job = std::move(job), promise = std::move(promise)]() mutable {
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        job = nullptr;
        if (failure) {
            promise.set_exception(failure);
        } else {
            promise.set_value();
        }
    }).detach();
    return result;
}

class Workers final : public Object {
public:
    Workers() {
        Runtime::OnPhase(Phase::Jobs, Bind([this] { Deliver(false); }));
    }

    // A job still running ends before the runtime does; one that waits for its frame, headless, never runs.
    ~Workers() override {
        for (const Job& job : _jobs) {
            if (job.isOnThread) job.result.wait();
        }
        for (const std::future<void>& job : _beside) job.wait();
    }

    void AddBeside(std::function<void()> job) { _beside.push_back(StartThread(std::move(job))); }

    void Add(std::function<void()> job, Callback done, Executor::HandBack handBack) {
        const bool isOnThread = !Runtime::Options().headless;
        std::future<void> result =
            isOnThread ? StartThread(std::move(job)) : std::async(std::launch::deferred, std::move(job));
        _jobs.push_back({std::move(result), std::move(done), Time::Frame(), handBack, isOnThread});
    }

    void Deliver(bool wait) {
        // What they threw is told as an error that the game plays on after: such work writes what only a later run
        // reads, and a full disk is no reason to quit, as an exception nobody caught would be.
        std::erase_if(_beside, [wait](std::future<void>& job) {
            if (!wait && job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            try {
                job.get();
            } catch (const std::exception& error) {
                Log::Error(std::string("Work beside the frames failed: ") + error.what());
            }
            return true;
        });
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
        bool isOnThread;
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
    std::vector<std::future<void>> _beside;
};

}  // namespace

void Executor::Run(std::function<void()> job, Callback done, Executor::HandBack handBack) {
    Runtime::Get<Workers>().Add(std::move(job), std::move(done), handBack);
}

void Executor::RunBeside(std::function<void()> job) {
    Runtime::Get<Workers>().AddBeside(std::move(job));
}

void Executor::Drain() {
    Runtime::Get<Workers>().Deliver(true);
}

std::future<void> Executor::Start(std::function<void()> job) {
    if (Runtime::Options().headless) return std::async(std::launch::deferred, std::move(job));
    return StartThread(std::move(job));
}

std::future<void> Executor::StartDrawing(std::function<void()> job) {
    return StartThread([job = std::move(job)] {
        // Yields to the frame's own thread where the two share a processor; what it splits into inherits this.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kDrawingNiceness);
        job();
    });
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
