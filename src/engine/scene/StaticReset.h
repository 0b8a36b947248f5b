#pragma once

namespace engine {

/// Declared at namespace scope beside static state, it puts that state back to its first values whenever an
/// engine starts. A test can then restart the game within one process.
class StaticReset {
public:
    explicit StaticReset(void (*reset)()) noexcept : reset_(reset), next_(first_) { first_ = this; }
    StaticReset(const StaticReset&) = delete;
    StaticReset& operator=(const StaticReset&) = delete;

    static void RunAll() {
        for (const StaticReset* entry = first_; entry; entry = entry->next_) entry->reset_();
    }

private:
    static constinit inline const StaticReset* first_ = nullptr;
    void (*reset_)();
    const StaticReset* next_;
};

}  // namespace engine
