/*
 * Runs workers as fibers, either each on a thread of its own or all on the caller's thread by a
 * virtual clock. Both ways go through Step, which takes a worker from one wait to the next and
 * marks it as ended when no wait is left. A real thread holds the world lock during a step and
 * lets go of it for the wait that follows. Stopping is a request that Step looks for, so the body
 * is not cut off between two waits.
 */
#include "engine/threads/Workers.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/threads/Fiber.h"
#include "engine/threads/WorldLock.h"

namespace engine {

using namespace std::chrono_literals;

struct Worker {
    Worker(Routine body, std::optional<Handle<Object>> ownedBy)
        : fiber(std::move(body)), owner(std::move(ownedBy)) {}

    // An owner that was given but has since gone ends the worker too; a worker without an owner
    // ends early only by request.
    bool MustEnd() const { return stop.stop_requested() || (owner && !*owner); }

    Fiber fiber;
    std::optional<Handle<Object>> owner;
    // Null before the first step and again once the worker has ended.
    const Wait* wait = nullptr;
    bool ended = false;
    std::chrono::nanoseconds wakeAt{0};
    std::stop_source stop;
    // Declared last, so that it is destroyed first: its destructor joins the thread while the
    // fiber and `stop` still exist.
    std::jthread thread;
};

namespace {

constexpr std::chrono::nanoseconds kPollInterval = 1ms;
constexpr std::size_t kLongestThreadName = 15;

thread_local std::stop_token currentStop;

std::chrono::nanoseconds ToNanoseconds(double seconds) {
    return std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

/// A worker knows no frames: it takes every wait but a sleep in short naps.
std::chrono::nanoseconds NapFor(const Wait& wait) {
    if (wait.kind != Wait::Kind::RealSeconds) return kPollInterval;
    // Never zero, so a worker that sleeps for no time still moves on along the virtual clock and
    // the loop in Advance can end.
    return std::max(ToNanoseconds(wait.amount), 1000ns);
}

/// Takes a worker to its next wait, or to its end.
void Step(Worker& worker, const Wait* (Fiber::*resume)()) {
    bool due = true;
    if (!worker.MustEnd() && worker.wait && worker.wait->kind == Wait::Kind::Condition) {
        // When Guarded reports failure, the stop request makes MustEnd true just below, and the
        // fiber is abandoned in this same step.
        if (!Guarded([&] { due = worker.wait->condition(); })) worker.stop.request_stop();
    }
    if (worker.MustEnd()) {
        worker.wait = nullptr;
        worker.fiber.Abandon();
    } else if (due) {
        // A condition that does not hold yet leaves `wait` as it is, so the worker has not ended
        // and asks again after its next nap.
        worker.wait = (worker.fiber.*resume)();
    }
    worker.ended = worker.wait == nullptr;
}

void DescribeThread(const std::string& name, Priority priority) {
    constexpr std::array kNiceness{0, 5, 10};
    // Linux refuses a name of more than 15 characters instead of cutting it short.
    pthread_setname_np(pthread_self(), name.substr(0, kLongestThreadName).c_str());
    // With a thread id this changes the calling thread alone, so it has to run on the worker's own
    // thread. The table follows the order of Priority: BelowNormal is 1 and gets 5.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness.at(static_cast<std::size_t>(priority)));
}

void RunOnThread(Worker& worker) {
    std::mutex napMutex;
    std::condition_variable_any nap;
    currentStop = worker.stop.get_token();

    const WorldLock hold;
    for (Step(worker, &Fiber::Resume); !worker.ended; Step(worker, &Fiber::Resume)) {
        // Ends with each pass, before the loop's next Step, so the fiber is resumed with the lock
        // held again.
        const WorldLock::Release release;
        if (worker.wait->kind == Wait::Kind::Job) {
            worker.wait->job();
        } else {
            std::unique_lock napping(napMutex);
            // The predicate never holds, so a nap lasts its full time unless a stop request wakes
            // it.
            nap.wait_for(napping, currentStop, NapFor(*worker.wait), [] { return false; });
        }
    }
}

}  // namespace

WorkerHandle Workers::Start(std::string name, Priority priority, Routine body,
                            std::optional<Handle<Object>> owner) {
    const WorldLock hold;
    const auto worker = std::make_shared<Worker>(std::move(body), std::move(owner));
    // Due at once: a worker that another one starts during Advance takes its first step in that
    // same call.
    worker->wakeAt = now_;
    workers_.push_back(worker);
    if (threading_ == Threading::Real) {
        worker->thread = std::jthread([&started = *worker, name = std::move(name), priority] {
            DescribeThread(name, priority);
            RunOnThread(started);
            // A pass of the transit paths, for one, frees as much as it built; the main thread would not
            // get it back before the scene is unloaded.
            heap::ReleaseFree();
        });
    }
    return WorkerHandle(worker);
}

void Workers::Advance(double seconds) {
    const auto end = now_ + ToNanoseconds(seconds);
    while (threading_ == Threading::Virtual) {
        Worker* next = nullptr;
        for (const auto& worker : workers_) {
            // Of workers due at the same time, the one started first goes first. The step itself
            // waits until this loop is over, because it may start a worker and so change
            // `workers_`.
            if (!worker->ended && worker->wakeAt < (next ? next->wakeAt : end)) next = worker.get();
        }
        if (!next) break;
        now_ = std::max(now_, next->wakeAt);
        RunVirtualStep(*next);
    }
    now_ = end;
    // Dropping the last reference joins the thread. That does not hang on the world lock, because
    // a thread sets `ended` in its last step and needs the lock no more.
    std::erase_if(workers_, [](const auto& worker) { return worker->ended; });
}

void Workers::RunVirtualStep(Worker& worker) {
    Step(worker, &Fiber::ResumeInline);
    if (!worker.ended) worker.wakeAt = now_ + NapFor(*worker.wait);
}

void Workers::Leave(const Object& root) {
    const auto leaves = [&root](const auto& worker) {
        return !worker->ended && (!worker->owner || !*worker->owner || (*worker->owner)->IsWithin(root));
    };
    // Looks again after each join, because a worker may start another before it ends.
    for (;;) {
        // Shares ownership, because Join lets go of the world lock and the list may change
        // meanwhile.
        std::shared_ptr<Worker> next;
        for (const auto& worker : workers_) {
            if (!leaves(worker)) continue;
            // Each owned worker is asked before the first join, so they wind down side by side.
            if (worker->owner) worker->stop.request_stop();
            next = worker;
        }
        if (!next) return;
        Join(*next);
    }
}

void Workers::Join(Worker& worker) {
    // On the virtual clock the worker is run to its end right here, without waiting for its naps
    // to fall due.
    if (threading_ == Threading::Virtual) {
        while (!worker.ended) RunVirtualStep(worker);
    } else if (worker.thread.joinable()) {
        // The worker needs the world lock for its remaining steps, so joining with it held would
        // deadlock.
        const WorldLock::Release release;
        worker.thread.join();
    }
}

bool WorkerHandle::IsRunning() const {
    const WorldLock hold;
    const auto worker = worker_.lock();
    return worker && !worker->ended;
}

void WorkerHandle::Stop() const {
    if (const auto worker = worker_.lock()) worker->stop.request_stop();
}

void WorkerHandle::Join() const {
    const WorldLock hold;
    if (const auto worker = worker_.lock()) Engine::Current().GetWorkers().Join(*worker);
}

WorkerHandle StartWorkerToFinish(std::string name, Priority priority, Routine body) {
    return Engine::Current().GetWorkers().Start(std::move(name), priority, std::move(body), std::nullopt);
}

std::stop_token StopToken() {
    return currentStop;
}

}  // namespace engine
