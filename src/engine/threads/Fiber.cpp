/*
 * Runs nested routines from one loop over an explicit stack, where awaiting a routine pushes its
 * frame and awaiting a Wait leaves the loop.
 */
#include "engine/threads/Fiber.h"

#include "engine/core/Log.h"

namespace engine {

void Routine::await_suspend(Frame caller) {
    caller.promise().fiber->Push(frame_);
}

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame caller) {
    caller.promise().fiber->wait_ = std::move(*this);
}

Routine Keep(std::function<Routine()> body) {
    co_await body();
}

Fiber::Fiber(Routine root) : root_(std::move(root)) {
    Push(root_->frame_);
}

void Fiber::Push(Routine::Frame frame) {
    frame.promise().fiber = this;
    stack_.push_back(frame);
}

const Wait* Fiber::Resume() {
    wait_.reset();
    while (!stack_.empty()) {
        const Routine::Frame top = stack_.back();
        top.resume();
        if (wait_) return &*wait_;
        // A frame that is neither done nor waiting has pushed a nested routine, which runs next.
        if (top.done()) stack_.pop_back();
    }
    // No routine awaits the root, so its error surfaces here.
    if (root_) Guarded([this] { root_->await_resume(); });
    Abandon();
    return nullptr;
}

const Wait* Fiber::ResumeInline() {
    const Wait* wait = Resume();
    while (wait && wait->kind == Wait::Kind::Job) {
        wait->job();
        wait = Resume();
    }
    return wait;
}

void Fiber::Abandon() {
    wait_.reset();
    // These handles own nothing; nested frames are destroyed along with the root.
    stack_.clear();
    root_.reset();
}

}  // namespace engine
