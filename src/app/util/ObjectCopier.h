#pragma once

#include "engine/io/Json.h"

namespace airline {

/// Deep copies of records.
struct ObjectCopier {
    /// Copies the saved fields, so that the result shares no pointer's target with `source`. Null stays null.
    /// A type that cannot be saved is refused by the compiler.
    template <class T>
    static T Clone(const T& source) {
        return engine::FromJson<T>(engine::ToJson(source));
    }
};

}  // namespace airline
