/*
 * Joins a text field, a button that clears it and a signal for the list. Typing and clearing both
 * go through WriteText, which updates the button at once and leaves the signal to a routine.
 */
#include "screens/filters/SearchPanel.h"

#include "app/text/Keys.h"

namespace airline {

ui::Node SearchPanel::Layout(TypePanel typePanel, engine::Handle<SearchPanel>& search,
                             const std::function<void(const std::string&)>& onChange) {
    constexpr float kWidth = 220;
    return ui::Stack().MinWidth(kWidth).With([=, &search](ui::Element& box) {
        auto& self = box.Owner().Add<SearchPanel>();
        search = self;
        self.typePanel = typePanel;
        if (onChange) self.changed.Connect(onChange);

        ui::Entry(text::kFilterSearch, "search").Bind(self.field).Build(box.Owner());
        // Keeps the text from running under the clear button, which floats at this end.
        self.field->EditLayout().padding.right = ui::kTouch;
        self.field->onValueChanged.Connect([&self](const std::string&) { self.WriteText(); });
        ui::IconButton(
            "clear", [&self] { self.Clear(); }, ui::Button::Kind::Flat)
            .Floating(ui::Align::End, ui::Align::Center)
            .Hidden()
            .Bind(self.btnClear)
            .Build(box.Owner());
    });
}

void SearchPanel::WriteText() {
    btnClear->Show(!field->Text().empty());
    // An inactive field gets no routine, so its changes are not emitted.
    if (field->Owner().IsActiveInHierarchy()) StartRoutine(_Write(field->Text()));
}

void SearchPanel::Clear() {
    field->SetText("");
    WriteText();
}

// Takes the text by value, because the routine outlives the call that started it.
engine::Routine SearchPanel::_Write(std::string text) {
    co_await engine::EndOfFrame();
    changed.Emit(text);
}

}  // namespace airline
