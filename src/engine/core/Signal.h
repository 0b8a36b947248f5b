#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

/// An event with any number of listeners, called in the order they were connected. An exception ends
/// only the listener that threw it.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// For a listener that lives at least as long as the signal.
    void Connect(Listener listener) { Add({std::nullopt, std::move(listener)}); }

    /// The listener is dropped when `owner` is destroyed.
    void Connect(const Tracked& owner, Listener listener) { Add({&owner, std::move(listener)}); }

    void Clear() { slots_.clear(); }
    bool IsEmpty() const { return slots_.empty(); }

    void Emit(Args... args) const {
        // A copy, because a listener may connect others or destroy this signal.
        for (const auto& slot : std::vector(slots_)) {
            if (slot->IsLive()) Guarded([&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        std::optional<Handle<const Tracked>> owner;
        Listener listener;

        bool IsLive() const { return !owner || *owner; }
    };

    void Add(Slot slot) {
        std::erase_if(slots_, [](const auto& old) { return !old->IsLive(); });
        slots_.push_back(std::make_shared<const Slot>(std::move(slot)));
    }

    std::vector<std::shared_ptr<const Slot>> slots_;
};

}  // namespace engine
