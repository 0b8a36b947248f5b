/*
 * Drives a frame: new components start, updates run, routines resume, late updates and
 * end-of-frame routines follow, and doomed objects go last. Admit wakes components, and Schedule
 * queues them until StartNewcomers merges them into the sorted update list. Handlers may stop or
 * add things while a list is being walked, so flags are checked again at each step and removal
 * waits for fixed points.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/threads/Fiber.h"

namespace engine {

// A routine with the clock readings from its last stop, against which IsDue measures. The wait
// pointer refers into the fiber and holds only until the next resume.
struct RunningRoutine {
    explicit RunningRoutine(Routine routine) : fiber(std::move(routine)) {}

    Fiber fiber;
    const Wait* wait = nullptr;
    std::int64_t waitFrame = 0;
    double waitScaled = 0;
    double waitReal = 0;
    bool ended = false;
};

namespace {

bool IsDue(const RunningRoutine& routine) {
    // Frame times are floats: without this, sixty frames would fall just short of a second.
    constexpr double kSlack = 1e-6;
    const Wait& wait = *routine.wait;
    const auto frames = static_cast<double>(Time::FrameCount() - routine.waitFrame);
    // Nothing becomes due in the frame in which it began to wait, so Frames(0) acts like
    // Frames(1). Frames(3) begun in frame 10 is due in frame 13.
    if (frames == 0) return false;
    switch (wait.kind) {
        case Wait::Kind::Frames:
            return frames >= wait.amount;
        case Wait::Kind::Seconds:
            return Time::Scaled() - routine.waitScaled + kSlack >= wait.amount;
        case Wait::Kind::RealSeconds:
            return Time::Real() - routine.waitReal + kSlack >= wait.amount;
        case Wait::Kind::Condition:
            return wait.condition();
        default:
            return false;
    }
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    // Only marks the routine, so that it can stop itself while its own frame is still executing.
    if (const auto routine = routine_.lock()) routine->ended = true;
}

void Scheduler::RunFrame() {
    StartNewcomers();
    RunUpdates(&Component::Update, &Component::updates_);
    ResumeRoutines(false);
    RunUpdates(&Component::LateUpdate, &Component::lateUpdates_);
    ResumeRoutines(true);
    ForgetEndedRoutines();
    DestroyDoomed();
}

void Scheduler::Build(const std::function<void()>& build) {
    // A nested build adds to the outer list, so its components wake only when the outermost build
    // is complete.
    if (underConstruction_) return build();

    std::vector<Component*> built;
    underConstruction_ = &built;
    try {
        build();
    } catch (...) {
        underConstruction_ = nullptr;
        throw;
    }
    // Cleared before waking: a component added by a wake handler then opens a build of its own
    // instead of growing the list being walked.
    underConstruction_ = nullptr;
    for (Component* component : built) component->Wake();
    for (Component* component : built) component->RefreshRunning();
}

void Scheduler::Admit(Component& component) {
    // Breaks ties between components with equal update order in favour of the one admitted first.
    component.serial_ = nextSerial_++;
    Build([&] { underConstruction_->push_back(&component); });
}

void Scheduler::Schedule(Component& component) {
    const bool hasWork = !component.started_ || component.updates_ || component.lateUpdates_;
    // The flag keeps a component from being queued twice; it is set only when there is work.
    if (hasWork && !std::exchange(component.scheduled_, true)) newcomers_.emplace_back(component);
}

void Scheduler::StartNewcomers() {
    const auto runsFirst = [](const Handle<Component>& a, const Handle<Component>& b) {
        // Order counts first, then serial: (0, 7) runs before (1, 2).
        return std::pair(a->UpdateOrder(), a->serial_) < std::pair(b->UpdateOrder(), b->serial_);
    };
    // Dead handles must go before the merge below, because the comparison dereferences them.
    // Clearing the flag lets a dropped component be scheduled again.
    std::erase_if(updating_, [](const Handle<Component>& component) {
        if (!component) return true;
        component->scheduled_ = component->running_ && (component->updates_ || component->lateUpdates_);
        return !component->scheduled_;
    });

    // A start handler may activate more components, which then start in this frame too.
    while (!newcomers_.empty()) {
        // Taking the batch out leaves an empty list for components scheduled by start handlers;
        // the next round picks them up.
        std::vector<Handle<Component>> batch = std::exchange(newcomers_, {});
        EraseDead(batch);
        std::sort(batch.begin(), batch.end(), runsFirst);
        // An index rather than an iterator, since the appends below may move the storage.
        const auto settled = std::ssize(updating_);
        for (Handle<Component>& component : batch) {
            component->scheduled_ = component->running_;
            if (!component->running_) continue;
            // Marked as started before the call, so a start handler that throws is not run again.
            if (!std::exchange(component->started_, true)) Guarded([&] { component->Start(); });
            updating_.push_back(std::move(component));
        }
        // Both halves are sorted already, so merging is enough.
        std::inplace_merge(updating_.begin(), updating_.begin() + settled, updating_.end(), runsFirst);
    }
}

void Scheduler::RunUpdates(void (Component::*handler)(), bool Component::*wanted) {
    for (const Handle<Component>& handle : updating_) {
        Component& component = *handle;
        if (component.running_ && component.*wanted) Guarded([&] { (component.*handler)(); });
    }
}

std::shared_ptr<RunningRoutine> Scheduler::AddRoutine(Routine routine) {
    return routines_.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
}

void Scheduler::Resume(RunningRoutine& routine) {
    routine.wait = routine.fiber.ResumeInline();
    // A stop requested during the step must survive it; a null wait means that the routine ran to
    // its end.
    routine.ended = routine.ended || !routine.wait;
    routine.waitFrame = Time::FrameCount();
    routine.waitScaled = Time::Scaled();
    routine.waitReal = Time::Real();
}

void Scheduler::ResumeRoutines(bool atEndOfFrame) {
    // Routines started on the way have had their first step, and are not looked at again in this pass.
    // NOLINTNEXTLINE(modernize-loop-convert): they are appended to the list, which may move it
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        // Refers to the routine itself, not to its list entry, so it stays valid when the list
        // grows.
        RunningRoutine& routine = *routines_[i];
        if (routine.ended) continue;
        bool due = routine.wait->kind == Wait::Kind::EndOfFrame;
        // In the ordinary pass IsDue overrides the first guess and refuses EndOfFrame waits. A
        // condition that throws ends its routine.
        if (!atEndOfFrame && !Guarded([&] { due = IsDue(routine); })) routine.ended = true;
        if (due && !routine.ended) Resume(routine);
    }
}

void Scheduler::ForgetEndedRoutines() {
    std::erase_if(routines_, [](const auto& routine) { return routine->ended; });
}

void Scheduler::DestroyDoomed() {
    while (!doomed_.empty()) {
        // The list is swapped out because OnDestroy handlers may doom more objects, which the
        // outer loop then takes in another round.
        for (const Handle<Object>& object : std::exchange(doomed_, {})) {
            if (!object) continue;
            object->SetActive(false);
            object->ForEach<Component>([](Component& component) {
                if (component.awake_) Guarded([&] { component.OnDestroy(); });
                component.StopRoutines();
            });
            // A routine's locals may refer to the components, so they go first.
            ForgetEndedRoutines();
            object->Detach();
        }
    }
}

}  // namespace engine
