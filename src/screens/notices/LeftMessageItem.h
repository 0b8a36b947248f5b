#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Ui.h"
#include "sim/fleet/Airplane.h"

namespace airline {

class City;

/// One notice of the feed. Its times are scaled, so it stands still while the game is paused.
class LeftMessageItem : public engine::Component {
public:
    enum class Type { Info, FullTerminal };
    /// Gets the id of the notice's city or airplane when its link is clicked.
    using Callback = std::function<void(int)>;

    ui::Ref<ui::Label> text;
    ui::Ref<ui::Image> image, imageToClose;
    ui::Ref<> btnClose;
    /// The row under the text, for a button of the sender's.
    ui::Ref<> extras;

    Type type = Type::Info;
    engine::Handle<City> city;
    AirplanePtr airplane;
    Callback callback;
    /// A sender may change it right after posting.
    float timeToClose = 20;
    bool isPermanent = false;

    /// The player has closed it with its button.
    engine::Signal<> dismissed;

    static LeftMessageItem& Create(engine::Object& parent);

    void Set(std::string message, engine::Sprite sprite, bool showCloseBtn, bool showTimer, bool permanent,
             Callback onLink);
    void BtnClose();
    void Hide() { hide = true; }

private:
    void Start() override;
    void Update() override;
    engine::Routine _Chime();
    void OnLink(std::string_view id) const;

    float timer = 0;
    float speedHide = 10;
    bool hide = false;
};

}  // namespace airline
