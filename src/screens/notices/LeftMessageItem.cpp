/*
 * Builds a single notice and runs it from arrival to removal. Create makes the row, Set fills it,
 * and Start sets the countdown going and waits to play the sound. Update then counts down, and
 * once the notice is to hide, it collapses the row a little each frame. The close button and the
 * timer both end in Hide, but only the button emits dismissed.
 */
#include "screens/notices/LeftMessageItem.h"

#include "app/sound/SoundManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Animator.h"
#include "globe/pointer/CursourPointer.h"
#include "screens/city/TerminalNotices.h"
#include "screens/common/Placing.h"
#include "sim/city/City.h"

namespace airline {

LeftMessageItem& LeftMessageItem::Create(engine::Object& parent) {
    return engine::Build(
               parent, "Notice",
               [](engine::Object& object) {
                   auto& item = object.Add<LeftMessageItem>();
                   const ui::Node card =
                       ui::Row(
                           {
                               ui::Picture({}, ui::kControlRadius)
                                   .Size(ui::kTouch, ui::kTouch)
                                   .Bind(item.image),
                               ui::Column({ui::Text().Wrapped().Bind(item.text),
                                           ui::Row().Hidden().Bind(item.extras)})
                                   .Gap(8)
                                   .Grow(),
                               ui::Stack({ui::Ring(30).Bind(item.imageToClose),
                                          ui::IconButton(
                                              "close", [&item] { item.BtnClose(); }, ui::Button::Kind::Flat)})
                                   .Bind(item.btnClose),
                           })
                           .Pad({10, 10, 6, 10})
                           .Gap(10)
                           .Surface(ui::kPanelBox);
                   // The space of 8 below the card is part of the notice itself, so it goes away
                   // together with it.
                   ui::Column({card}).Pad({0, 0, 0, 8}).Attach<ui::Animator>().BuildOn(object);
                   // An empty id means that the pointer is on no link, and the hand is taken away.
                   item.text->onLinkHover.Connect(
                       [](const std::string& id) { CursourPointer::ShowHand(!id.empty()); });
                   item.text->onLinkClick.Connect([&item](const std::string& id) { item.OnLink(id); });
               })
        .Get<LeftMessageItem>();
}

// Meant to be called once for each notice, since an icon is built as a new child every time. The
// type has to be set beforehand.
void LeftMessageItem::Set(std::string message, engine::Sprite sprite, bool showCloseBtn, bool showTimer,
                          bool permanent, Callback onLink) {
    text->SetText(std::move(message));
    if (sprite.GetKind() == engine::Sprite::Kind::Icon) {
        const bool warns = type == Type::FullTerminal;
        image->surface = {warns ? ui::color::kOrangeTint : ui::color::kSelected, ui::kControlRadius};
        auto& icon = static_cast<ui::Image&>(
            ui::Icon("", 24).Ink(warns ? ui::color::kOrange : ui::color::kAccent).Build(image->Owner()));
        icon.sprite = sprite;
    } else {
        image->sprite = sprite;
    }
    btnClose->Show(showCloseBtn);
    // The ring only shows the countdown. A notice with showTimer false still closes by itself
    // unless it is permanent. The ring lies within btnClose, so it is hidden as well when there is
    // no close button.
    imageToClose->Show(showTimer && !permanent);
    isPermanent = permanent;
    callback = std::move(onLink);
}

void LeftMessageItem::Start() {
    timer = timeToClose;
    StartRoutine(_Chime());
}

engine::Routine LeftMessageItem::_Chime() {
    // A notice that comes in further down the column than this arrives in silence.
    constexpr float kLowestHeard = 580;
    // The row's position is read only after three frames, to give the layout time to place it.
    for (int frame = 0; frame < 3; ++frame) co_await engine::EndOfFrame();
    auto& row = Owner().Get<ui::Element>();
    // Measures how far the row's top lies below the top of the column. With tops at 1000 and 900
    // the distance is 100 and the sound plays; with 1000 and 300 it is 700 and the notice stays
    // silent.
    if (row.Parent()->CanvasRect().max.y - row.CanvasRect().max.y < kLowestHeard)
        SoundManager::Play(SoundManager::kNotification);
}

void LeftMessageItem::Update() {
    if (!isPermanent) {
        timer -= engine::Time::Delta();
        // The ring shows the share of time left: 4 seconds out of 10 fill it to 0.4. The timer
        // goes on falling below zero, so Hide is called again in each later frame and has to bear
        // that.
        imageToClose->SetFillAmount(timer / timeToClose);
        if (timer < 0) Hide();
    }
    if (hide) Collapse(Owner().Get<ui::Element>(), engine::Time::Delta() * speedHide);
}

void LeftMessageItem::BtnClose() {
    Hide();
    SoundManager::PlayClick();
    // Relies on the city having been set along with this type, as LeftMessageControl::Create does.
    if (type == Type::FullTerminal) SilenceTerminalNotice(*city);
    dismissed.Emit();
}

void LeftMessageItem::OnLink(std::string_view id) const {
    if (!callback) return;
    // Only the prefix of the link is looked at; the id passed on is that of the notice's own city.
    // A link "city_7" on a notice about city 3 gives the callback 3.
    if (city && id.starts_with("city_")) callback(city->id);
    if (airplane && id.starts_with("airplane_")) callback(airplane->id);
}

}  // namespace airline
