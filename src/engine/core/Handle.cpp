/*
 * Turns the use of an empty handle into an exception naming its type.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

#include <boost/core/demangle.hpp>

namespace engine {

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::runtime_error("use of an empty " + boost::core::demangle(handleType.name()));
}

}  // namespace engine
