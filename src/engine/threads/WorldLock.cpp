#include "engine/threads/WorldLock.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex gate;
std::mutex world;
thread_local int depth = 0;

// A thread waits for the world while holding the gate, so the thread that has just let go cannot take the
// world straight back. Without the gate a busy worker starves the main thread for seconds.
void Acquire() {
    const std::scoped_lock turn(gate);
    world.lock();
}

}  // namespace

WorldLock::WorldLock() {
    if (depth++ == 0) Acquire();
}

WorldLock::~WorldLock() {
    if (--depth == 0) world.unlock();
}

WorldLock::Release::Release() : depth_(std::exchange(depth, 0)) {
    if (depth_ > 0) world.unlock();
}

WorldLock::Release::~Release() {
    if (depth_ > 0) Acquire();
    depth = depth_;
}

}  // namespace engine
