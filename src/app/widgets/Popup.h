#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace ui {
class Label;
class Selectable;
}  // namespace ui

namespace airline {

/// The message box. It is made by its first use and survives every change of scene. Main thread only.
class Popup : public engine::Component {
public:
    struct ButtonPanel {
        /// The button's caption.
        std::string key;
        std::function<void()> callback;
    };

    static constexpr auto kResource = "UI/CanvasPopup";

    static inline engine::Handle<Popup> instance;
    /// The control that had the focus when the box opened.
    static inline engine::Handle<ui::Selectable> selectable;

    engine::Handle<engine::Object> mainPanel;
    engine::Handle<ui::Label> text, closeText, acceptText;
    std::function<void()> callbackClose, callbackAccept;
    bool canClick = false;

    static bool isActive() { return instance && instance->mainPanel->IsActive(); }

    /// There is always a button that closes the box, and one that accepts only when it is asked for.
    static void Open(const std::string& message, std::optional<ButtonPanel> close = {},
                     std::optional<ButtonPanel> accept = {});
    /// The close button's callback runs when the box has gone.
    static void Close();

    void BtnClose() { Close(); }
    /// The box stays open.
    void Accept();

protected:
    void Awake() override;
};

/// The resource behind Popup::kResource.
void BuildPopup(engine::Object& object);

}  // namespace airline
