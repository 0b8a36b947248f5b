#pragma once

#include <memory>
#include <string>

#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace airline {

/// Lets a main-thread routine wait for blocking work, which runs on a worker of `owner` and must own all
/// that it uses. When the routine ends early the work is cancelled. `result` keeps its value if the work
/// throws.
template <class Work>
engine::Routine InBackground(engine::Component* owner, std::string threadName, engine::Priority priority,
                             Work work, std::invoke_result_t<Work&>* result) {
    struct Running {
        engine::WorkerHandle worker;
        ~Running() { worker.Stop(); }
    };

    const auto outcome = std::make_shared<std::invoke_result_t<Work&>>(*result);
    auto body = [outcome, work = std::move(work)]() -> engine::Routine {
        *outcome = co_await engine::unlocked(std::cref(work));
    };
    const Running running{owner->StartWorker(std::move(threadName), priority, std::move(body))};
    while (running.worker.IsRunning()) co_await engine::EndOfFrame();
    *result = std::move(*outcome);
}

/// Sends a request without holding up a frame.
inline engine::Routine Exchange(engine::Component* owner, engine::HttpRequest request,
                                engine::HttpResponse* response) {
    return InBackground(
        owner, "Web request", engine::Priority::Normal,
        [request = std::move(request)] { return engine::Send(request); }, response);
}

}  // namespace airline
