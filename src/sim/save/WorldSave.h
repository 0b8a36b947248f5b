#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/threads/Routine.h"

namespace airline {

class SaveSnapshot;
struct CitySave;

/// The action of the "Save" thread: copies the whole world at one instant, then writes it into the save
/// store. `first` adds the records that come before all others, such as the camera's.
engine::Routine SaveWorld(std::function<void(SaveSnapshot&)> first = {});

/// A record for each city to be copied into.
using CityBuffers = std::vector<std::shared_ptr<CitySave>>;

/// Fills the buffers one city at a time. Copying into memory that is already there is many times faster,
/// which keeps the one long hold of the lock short.
engine::Routine PrepareBuffers(CityBuffers* buffers);

/// The part of a save during which the world stands still.
void CopyWorld(SaveSnapshot& snapshot, const CityBuffers& buffers);

}  // namespace airline
