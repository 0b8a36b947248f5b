#pragma once

namespace engine {

/// Holds the one lock that guards the whole game world. The main thread holds it while it updates, a worker
/// between two waits. Waiting threads get it in turn, and a thread that holds it may take it again.
class WorldLock {
public:
    WorldLock();
    ~WorldLock();
    WorldLock(const WorldLock&) = delete;
    WorldLock& operator=(const WorldLock&) = delete;

    /// Lets go of the lock for a while, however often this thread has taken it.
    class Release {
    public:
        Release();
        ~Release();
        Release(const Release&) = delete;
        Release& operator=(const Release&) = delete;

    private:
        int depth_;
    };
};

}  // namespace engine
