#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Calls the components and resumes their routines, in the order of a frame. Only the engine uses it.
class Scheduler {
public:
    void RunFrame();

    /// Runs `build`, holding back the components that it adds; then all of them wake, then all are enabled.
    void Build(const std::function<void()>& build);

    void Admit(Component& component);
    void Schedule(Component& component);

    std::shared_ptr<RunningRoutine> AddRoutine(Routine routine);
    static void Resume(RunningRoutine& routine);

    void Doom(Object& object) { doomed_.emplace_back(object); }
    void DestroyDoomed();

private:
    void StartNewcomers();
    void RunUpdates(void (Component::*handler)(), bool Component::*wanted);
    void ResumeRoutines(bool atEndOfFrame);
    void ForgetEndedRoutines();

    std::uint64_t nextSerial_ = 0;
    std::vector<Component*>* underConstruction_ = nullptr;
    std::vector<Handle<Component>> newcomers_;
    std::vector<Handle<Component>> updating_;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<Handle<Object>> doomed_;
};

}  // namespace engine
