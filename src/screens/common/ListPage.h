#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"

// The pieces of a panel that lists rows.
namespace airline {

/// A note across the middle of a list, hidden until its owner shows it.
inline ui::Node ListNote(std::string key, ui::Ref<>& note) {
    return ui::Note(std::move(key)).Centered().At(ui::Align::Stretch, ui::Align::Center).Hidden().Bind(note);
}

/// `head` above a scrolling column of `rows`, under `notes` for its owner to show while none is listed.
inline ui::Node ListPage(ui::Node head, ui::Ref<>& rows, ui::Nodes notes) {
    notes.insert(notes.begin(), ui::Scroll(ui::Column().Gap(8).Bind(rows)));
    return ui::Column({std::move(head), ui::Stack(std::move(notes)).Grow()}).Gap(ui::kGap).Grow();
}

/// The same with one note, for while there are no rows.
inline ui::Node ListPage(ui::Node head, ui::Ref<>& rows, std::string emptyKey, ui::Ref<>& emptyNote) {
    return ListPage(std::move(head), rows, {ListNote(std::move(emptyKey), emptyNote)});
}

/// Makes a last row of `parent` with a `Row` on it, and the widgets that `layout` describes for it.
template <class Row>
Row& MakeRow(engine::Object& parent, std::string_view name, ui::Node (*layout)(Row&)) {
    const auto build = [layout](engine::Object& object) { layout(object.Add<Row>()).BuildOn(object); };
    return engine::Build(parent, std::string(name), build).template Get<Row>();
}

/// Takes the row off the screen at once; it is destroyed at the end of the frame.
inline void DestroyRow(engine::Component& row) {
    row.Owner().SetActive(false);
    row.Owner().Destroy();
}

/// Destroys the rows that `doomed` picks, and forgets them along with those that are gone already.
template <class Row>
void DestroyRows(std::vector<engine::Handle<Row>>& rows, const auto& doomed) {
    std::erase_if(rows, [&doomed](const engine::Handle<Row>& row) {
        if (row && !row->Owner().IsDoomed() && doomed(*row)) DestroyRow(*row);
        return !row || row->Owner().IsDoomed();
    });
}

template <class Row>
void DestroyRows(std::vector<engine::Handle<Row>>& rows) {
    DestroyRows(rows, [](const Row&) { return true; });
}

}  // namespace airline
