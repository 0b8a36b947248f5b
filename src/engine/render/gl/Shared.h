#pragma once

#include <memory>

namespace engine::gl {

/// The one `T`, such as a shader, that all its users share. It is made for the first and goes with the last.
template <class T>
std::shared_ptr<T> Shared() {
    static std::weak_ptr<T> current;
    std::shared_ptr<T> shared = current.lock();
    if (!shared) current = shared = std::make_shared<T>();
    return shared;
}

}  // namespace engine::gl
