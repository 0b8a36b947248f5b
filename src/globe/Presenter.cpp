/*
 * Keeps one connected presenter for the globe's controls, and falls back to a silent one with the
 * empty defaults.
 */
#include "globe/Presenter.h"

#include "engine/scene/System.h"

namespace airline {
namespace {

struct Connection : engine::System {
    ControlsPresenter silent;
    ControlsPresenter* presenter = nullptr;
    engine::Handle<const engine::Tracked> owner;
};

}  // namespace

ControlsPresenter& ControlsPresenter::Current() {
    auto& connection = engine::Use<Connection>();
    // The owner's handle is tested before the raw pointer is used, so the presenter must live as
    // long as its owner.
    return connection.owner ? *connection.presenter : connection.silent;
}

void ControlsPresenter::Connect(ControlsPresenter& presenter, const engine::Tracked& owner) {
    auto& connection = engine::Use<Connection>();
    connection.presenter = &presenter;
    connection.owner = owner;
}

}  // namespace airline
