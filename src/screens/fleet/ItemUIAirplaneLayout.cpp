/*
 * Describes the card as a pressable column: a picture strip with two rows of marks over it, and
 * two lines of text below. The refs bound here are the ones that Set, ShowMarks and Follow write
 * to, so those methods rely on the layout having been built.
 */
#include "app/text/Keys.h"
#include "screens/fleet/ItemUIAirplane.h"
#include "screens/fleet/Marks.h"

namespace airline {
namespace {

/// Fixed, so that a long list is laid out without setting the texts of cards that are out of sight.
constexpr float kHeight = 154;
// Of the card's 154, the picture takes 98, which leaves 56 for the two texts and the padding.
constexpr float kPictureHeight = 98;

}  // namespace

ui::Node ItemUIAirplane::Layout() {
    using ui::Align;
    const ui::Node fresh =
        ui::Chip(ui::Word(text::kCardNew).Font(ui::font::kCaption), ui::color::kOrange, ui::color::kOnAccent)
            .Bind(badge);
    // Which of these are visible is up to ShowMarks. The bar grows into the width that the marks
    // leave, and keeps at least 40.
    const ui::Node states = ui::Row({
        mark::Status(text::kFleetOnRoute, ui::color::kGain).Bind(imgInRoute),
        mark::RepairDue().Bind(needRepaire),
        mark::Broken().Bind(mustRepaire),
        mark::InRepair().Bind(repaireIcon),
        mark::InBuild().Bind(buildIcon),
        ui::Bar(ui::color::kTraffic).Grow().MinWidth(40).Hidden().Bind(imageManufacture),
    });
    // The picture comes first in the stack, so that both rows of marks lie over it.
    const ui::Node top =
        ui::Stack({
                      ui::Node::Of<CardPicture>().Bind(image),
                      ui::Row({mark::Status(text::kCardLeased, ui::color::kText).Bind(imgInLeasing),
                               ui::Space(), fresh, mark::Class(level)})
                          .Gap(4)
                          .Pad(6)
                          .At(Align::Stretch, Align::Start),
                      ui::Node(states).Gap(4).Pad(6).At(Align::Stretch, Align::End),
                  })
            .Height(kPictureHeight)
            .Bind(topPanel)
            .With(
                [this](ui::Element& strip) { strip.Owner().Add<AirplaneButtonUITopPanel>().itemUI = this; });
    const ui::Node figures =
        ui::Column({ui::Text().Font(ui::font::kStrong).Bind(nameAirplane),
                    ui::Text().Font(ui::font::kSmall).Ink(ui::color::kSecondary).Bind(lengthFly)})
            .Gap(3)
            .Pad(ui::kGap, 7);

    return ui::Pressable(ui::Button::Kind::Card, {top, figures}, [this] { BtnOpen(); })
        .Flowing(ui::Flow::Column)
        .Items(Align::Stretch)
        .Justify(Align::Start)
        .Gap(0)
        .Pad(1)
        .Height(kHeight)
        .Bind(btn)
        .With([this](ui::Element& card) {
            // The whole card reports the pointer, so the tip also starts over the texts, which lie
            // outside the picture strip.
            card.onEnter.Connect([this] { OnPointerEnterDelegate(); });
            card.onExit.Connect([this] { OnPointerExitDelegate(); });
        });
}

}  // namespace airline
