#pragma once

#include <utility>

namespace engine::gl {

/// Tells the wrappers that the context has gone and taken its objects along, so that those which outlive
/// the window do not call into it.
void ForgetContext();

/// Owns one OpenGL object.
class Name {
public:
    using Deleter = void (*)(unsigned id);

    Name() = default;
    Name(unsigned id, Deleter deleter);
    Name(Name&& other) noexcept { Swap(other); }
    Name& operator=(Name&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~Name();

    unsigned Id() const { return id_; }

private:
    void Swap(Name& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        std::swap(context_, other.context_);
    }

    unsigned id_ = 0;
    Deleter deleter_ = nullptr;
    int context_ = 0;
};

}  // namespace engine::gl
