#pragma once

#include <vector>

#include "engine/threads/Routine.h"

namespace engine {

/// A started routine with the routines it is nested in. Nested routines are resumed from the loop here:
/// symmetric transfer would overflow the stack in builds that make no tail calls.
class Fiber {
public:
    explicit Fiber(Routine root);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs to the next wait and gives it, or null at the end. An uncaught exception is logged.
    const Wait* Resume();

    /// The same, running unlocked work on the spot.
    const Wait* ResumeInline();

    /// Destroys the routine where it stands.
    void Abandon();

private:
    friend class Routine;
    friend struct Wait;

    void Push(Routine::Frame frame);

    std::optional<Routine> root_;
    std::vector<Routine::Frame> stack_;
    std::optional<Wait> wait_;
};

}  // namespace engine
