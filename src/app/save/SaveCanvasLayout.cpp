/*
 * Builds the save indicator, a small badge with a spinner and a word that ignores the pointer.
 */
#include "app/save/SaveCanvas.h"
#include "app/text/Keys.h"
#include "app/widgets/CanvasOrder.h"
#include "engine/ui/Ui.h"

namespace airline::SaveSystem {

void BuildSaveCanvas(engine::Object& object) {
    // SaveCanvas::Create fetches this component from the new object, and its Update removes the
    // indicator when the save ends.
    object.Add<SaveCanvas>();
    ui::Node badge = ui::Row({ui::Spinner(20), ui::Word(text::kSavingIndicator).Font(ui::font::kStrong)});
    badge.Height(ui::kTouch).Pad(ui::kPadding, 0).Surface(ui::kPanelBox).At(ui::Align::End, ui::Align::End);
    ui::Screen(canvas_order::kSaveIndicator, {badge}).Pad(ui::kGap).IgnoresPointer().BuildOn(object);
}

}  // namespace airline::SaveSystem
