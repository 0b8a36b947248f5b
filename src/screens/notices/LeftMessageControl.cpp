/*
 * Puts notices into a scrolling column at the top right of the panels layer. The Create overloads
 * make an item in that column, attach the city or airplane it is about, and then let
 * LeftMessageItem::Set fill it. BuildNotices sets up the column and the default icon, and has to
 * run before the first notice is made.
 */
#include "screens/notices/LeftMessageControl.h"

#include "screens/game/GameUI.h"
#include "screens/notices/PanelInfoSaveUI.h"
#include "sim/city/City.h"

namespace airline {
namespace {

/// About four notices; the rest scroll, so that a flood of them leaves the globe and the map filters in view.
constexpr float kFeedHeight = 360;

}  // namespace

LeftMessageItem& LeftMessageControl::Create(std::string text, engine::Sprite sprite, bool showCloseBtn,
                                            bool showTimer, bool isPermanent, Callback callback) const {
    // The nullptr picks the airplane overload, as a City reference cannot bind to it. The notice
    // then has no subject.
    return Create(std::move(text), sprite, nullptr, showCloseBtn, showTimer, isPermanent,
                  std::move(callback));
}

LeftMessageItem& LeftMessageControl::Create(std::string text, engine::Sprite sprite, City& city,
                                            bool showCloseBtn, bool showTimer, bool isPermanent,
                                            Callback callback) const {
    LeftMessageItem& item = LeftMessageItem::Create(parent->Owner());
    // The type has to be set before Set is called, because Set reads it to choose the orange
    // warning colours. The city is needed later, when the notice is closed or its link clicked.
    item.type = Type::FullTerminal;
    item.city = city;
    item.Set(std::move(text), sprite ? sprite : defaultSprite, showCloseBtn, showTimer, isPermanent,
             std::move(callback));
    return item;
}

LeftMessageItem& LeftMessageControl::Create(std::string text, engine::Sprite sprite, AirplanePtr airplane,
                                            bool showCloseBtn, bool showTimer, bool isPermanent,
                                            Callback callback) const {
    LeftMessageItem& item = LeftMessageItem::Create(parent->Owner());
    item.airplane = std::move(airplane);
    // An empty sprite is replaced by the default icon.
    item.Set(std::move(text), sprite ? sprite : defaultSprite, showCloseBtn, showTimer, isPermanent,
             std::move(callback));
    return item;
}

void BuildNotices(GameUI& screen, const ScreenLayers& layers) {
    auto& feed = screen.Owner().Add<LeftMessageControl>();
    feed.defaultSprite = engine::Sprite::Icon("notifications");
    ui::Scroll(ui::Column().Bind(feed.parent))
        .Width(304)
        .MaxHeight(kFeedHeight)
        .At(ui::Align::End, ui::Align::Start)
        .Build(layers.panels->Owner());
    screen.Owner().Add<SaveReminder>();
}

}  // namespace airline
