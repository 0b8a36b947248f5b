/*
 * Opens the city's panel on a click, with a sound, and closes the routes; without a city it does
 * nothing.
 */
#include "globe/pointer/CodeAirportShow.h"

#include "app/sound/SoundManager.h"
#include "globe/Presenter.h"

namespace airline {

void CodeAirportShow::Click() {
    if (!city) return;
    ControlsPresenter::Current().OpenPanelCity(*city);
    SoundManager::PlayClick();
    ControlsPresenter::Current().CloseRoutes();
}

}  // namespace airline
