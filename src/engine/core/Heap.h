#pragma once

/// How the program's heap gives memory back to the system. Any thread may call these.
namespace engine::heap {

/// Keeps large blocks out of the heaps. Called once, before the first thread is started.
void Tune();

/// Returns the free pages of every thread's heap to the system. It takes a few milliseconds on a large game,
/// so it is called where much has just been freed: when a scene is unloaded or a worker ends.
void ReleaseFree();

}  // namespace engine::heap
