#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

class Fiber;

/// A coroutine that runs step by step, on the main thread (Component::StartRoutine) or as a worker
/// (Component::StartWorker). It does nothing until it is started or another routine awaits it; an exception
/// passes to the routine that awaits it. Take parameters by value: a routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Fiber* fiber = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Fiber;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

/// Runs a coroutine lambda, keeping its captures alive for as long as it runs.
Routine Keep(std::function<Routine()> body);

/// What a suspended routine is waiting for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds, Condition, Job };

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;
    std::function<void()> job;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}
};

inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

inline Wait NextFrame() {
    return Frames(1);
}

/// The end of this frame or, when awaited there, of the next.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Scaled time, which stands still while the game is paused.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// Tested at once, and then once a frame (by a worker, every millisecond).
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A worker's pause, during which it does not hold the world lock.
inline Wait sleep(std::chrono::duration<double> duration) {
    return RealSeconds(duration.count());
}

/// The awaitable of unlocked().
template <class Work>
class [[nodiscard]] UnlockedWork {
public:
    explicit UnlockedWork(Work work) : work_(std::move(work)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) {
        Wait{.kind = Wait::Kind::Job, .job = [this] { Run(); }}.await_suspend(caller);
    }
    auto await_resume() {
        if (error_) std::rethrow_exception(error_);
        if constexpr (!std::is_void_v<Result>) return std::move(*result_);
    }

private:
    using Result = std::invoke_result_t<Work&>;

    void Run() {
        try {
            if constexpr (std::is_void_v<Result>) {
                work_();
            } else {
                result_.emplace(work_());
            }
        } catch (...) {
            error_ = std::current_exception();
        }
    }

    Work work_;
    std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> result_;
    std::exception_ptr error_;
};

/// Runs heavy work outside the world lock and gives its result, or rethrows its error. The work may touch
/// only the routine's own variables. On the main thread and on the virtual clock it simply runs.
template <class Work>
UnlockedWork<Work> unlocked(Work work) {
    return UnlockedWork<Work>(std::move(work));
}

}  // namespace engine
