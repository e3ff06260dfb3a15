#include "platform/runtime/executor.h"

#include <chrono>
#include <future>
#include <list>

#include "platform/runtime/clock.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

class Workers final : public Object {
public:
    Workers() {
        Runtime::OnPhase(Phase::Jobs, Bind([this] { HandBack(false); }));
    }

    void Add(std::function<void()> job, Callback done) {
        const auto policy = Runtime::Options().headless ? std::launch::deferred : std::launch::async;
        _jobs.push_back({std::async(policy, std::move(job)), std::move(done), Time::Frame()});
    }

    void HandBack(bool wait) {
        // One at a time, since a reply may add jobs or drain them.
        while (!_jobs.empty()) {
            const auto next = std::ranges::find_if(_jobs, [wait](const Job& job) { return wait || IsReady(job); });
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
    };

    static bool IsReady(const Job& job) {
        return job.frame < Time::Frame() && job.result.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
    }

    std::list<Job> _jobs;
};

}  // namespace

void Executor::Run(std::function<void()> job, Callback done) {
    Runtime::Get<Workers>().Add(std::move(job), std::move(done));
}

void Executor::Drain() {
    Runtime::Get<Workers>().HandBack(true);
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
