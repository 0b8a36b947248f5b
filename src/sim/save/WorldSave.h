#pragma once

#include <functional>

#include "engine/threads/Routine.h"

namespace airline {

class SaveSnapshot;

/// The action of the "Save" thread: copies the whole world at one instant, then writes it into the save
/// store. `first` adds the records that come before all others, such as the camera's.
engine::Routine SaveWorld(std::function<void(SaveSnapshot&)> first = {});

}  // namespace airline
