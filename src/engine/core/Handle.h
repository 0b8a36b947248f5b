#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

template <class T>
class Handle;

/// Base of everything that a Handle can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

protected:
    /// Empties every handle to this, ahead of its destructor.
    void Expire() { *alive_ = false; }

private:
    template <class T>
    friend class Handle;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A reference to an object or a component that reads as empty once its target is destroyed. Using an
/// empty one throws. It converts from a pointer or a reference, and `T` may be only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : target_(target) {
        if (target) alive_ = static_cast<const Tracked*>(target)->alive_;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& target) : Handle(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : target_(other.Get()), alive_(other.alive_) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyHandle(typeid(Handle));
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Handle;
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Drops the handles whose targets are gone.
template <class Handles>
void EraseDead(Handles& handles) {
    erase_if(handles, [](const auto& handle) { return !handle; });
}

}  // namespace engine
