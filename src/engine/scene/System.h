#pragma once

#include <memory>

namespace engine {

/// A service that exists once for each engine: input, the ray-cast world, the mixer. It is made by the
/// first Use() and destroyed with the engine, after the scenes. Systems run in the order they were made,
/// so one that depends on another uses it in its constructor.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Before any component runs: input and pointer events.
    virtual void BeginFrame() {}

    /// After deferred destruction, before drawing: layout.
    virtual void EndFrame() {}
};

namespace detail {

template <class T>
inline System* systemSlot = nullptr;

void AdoptSystem(std::unique_ptr<System> system, System*& slot);

}  // namespace detail

/// The running engine's system of this type.
template <class T>
T& Use() {
    if (!detail::systemSlot<T>) detail::AdoptSystem(std::make_unique<T>(), detail::systemSlot<T>);
    return static_cast<T&>(*detail::systemSlot<T>);
}

}  // namespace engine
