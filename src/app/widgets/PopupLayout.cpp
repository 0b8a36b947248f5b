/*
 * Builds the message box as a dialog with a text and two buttons on the popup's canvas layer, and
 * binds the labels to the fields that Popup::Open writes to.
 */
#include "app/widgets/AnimationControl.h"
#include "app/widgets/CanvasOrder.h"
#include "app/widgets/Popup.h"
#include "engine/ui/Ui.h"

namespace airline {

void BuildPopup(engine::Object& object) {
    using Kind = ui::Button::Kind;
    auto& popup = object.Add<Popup>();
    const auto button = [](Kind kind, ui::Ref<ui::Label>& caption, ui::Action onClick) -> ui::Node {
        return ui::Pressable(kind, {ui::Text().Font(ui::font::kStrong).Bind(caption)}, std::move(onClick))
            .MinWidth(140);
    };

    ui::Node buttons = ui::Row({
        button(Kind::Normal, popup.closeText, [&popup] { popup.BtnClose(); }),
        button(Kind::Main, popup.acceptText, [&popup] { popup.Accept(); }),
    });
    ui::Node box = ui::Dialog(560, {ui::Text().Wrapped().Bind(popup.text), buttons.Justify(ui::Align::End)},
                              &Popup::Close);
    // Popup::Awake reaches through mainPanel to its AnimationControl, so both must be in place
    // before it runs. Without the Animator, AnimationControl would deactivate the panel at once
    // instead of playing the closing animation.
    box.With([&popup](ui::Element& panel) {
        popup.mainPanel = panel.Owner();
        panel.Owner().Add<ui::Animator>();
        panel.Owner().Add<AnimationControl>();
    });
    ui::Screen(canvas_order::kPopup, {box}).BuildOn(object);
}

}  // namespace airline
