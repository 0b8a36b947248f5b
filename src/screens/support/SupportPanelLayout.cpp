/*
 * Lays out the support contract's two parts: the dialog where it is signed and the block that the
 * city panel places. Binding fills the references that SupportPanel's methods work on, so those
 * methods need both parts to be built. BuildSupport has to run before Block, which reaches the
 * component through its static instance.
 */
#include "app/text/Keys.h"
#include "screens/filters/FilterDropdown.h"
#include "screens/game/GameUI.h"
#include "screens/game/ScreenLayers.h"
#include "screens/support/SupportPanel.h"
#include "sim/GameController.h"

namespace airline {
namespace {

ui::Node Choice(const char* key, engine::Handle<FilterDropdown>& dropdown) {
    return ui::Column({ui::Caption(key), FilterDropdown::Layout(dropdown)}).Gap(6).Grow();
}

ui::Node Offer(SupportPanel& support) {
    // The header's cross and the dialog itself share this way out, so either one hides the box
    // with a click sound.
    const auto close = [&support] { support.BtnCloseSupport(); };
    return ui::Dialog(
               560,
               {ui::Header(ui::Heading(text::kSupportTitle), {}, ui::CloseButton(close)),
                ui::Note(text::kSupportNote),
                ui::Row({Choice(text::kSupportSum, support.sumDropdown),
                         Choice(text::kSupportPartner, support.cityDropdown)})
                    .Gap(ui::kGap),
                ui::Card({ui::Caption(text::kSupportSumAndTerm),
                          ui::Text().Font(ui::font::kHeading).Ink(ui::color::kAccent).Bind(support.textSum)}),
                ui::Note(text::kSupportNeedsRoute).Ink(ui::color::kOrange).Bind(support.noteNoRoute),
                ui::MainButton(text::kSupportSign, [&support] { support.TakeSupport(); })
                    .Bind(support.btnTakeSupport)},
               close)
        .Bind(support.panelSupport);
}

}  // namespace

ui::Node SupportPanel::Block() {
    SupportPanel& support = *instance;
    // Both airport codes in the text are links. Hovering over "city_12" opens the small panel of
    // the city with id 12.
    const auto withCityCard = [](ui::Label& label) {
        GameUI::FollowLinks(label);
        label.onLinkHover.Connect([](const std::string& link) {
            GameUI::instance->OpenSmallPanelCity(Hub().GetCityById(IdOfLink(link)));
        });
    };
    // The button and the contract's row are stacked in one place, and SupportPanel::Open shows one
    // or the other. The row starts hidden, which also keeps Update idle, since the ring sits
    // inside it.
    return ui::Stack({ui::TextButton(
                          text::kSupportTitle, [&support] { support.BtnSupport(); }, "description")
                          .Bind(support.btnSupport),
                      ui::Row({ui::Ring(22).Bind(support.img),
                               ui::Text().Grow().Bind(support.textCity).With<ui::Label>(withCityCard)})
                          .Height(ui::kTouch)
                          .Pad(ui::kGap, 0)
                          .Surface(ui::kCardBox)
                          .Hidden()
                          .Bind(support.blockContract)})
        .Grow();
}

void BuildSupport(GameUI& screen, const ScreenLayers& layers) {
    // The component comes first because Offer binds its controls into the component's own fields.
    auto& support = screen.Owner().Add<SupportPanel>();
    // It has not woken yet, but the city panel is about to ask for its block.
    SupportPanel::instance = support;
    Offer(support).Build(layers.dialogs->Owner());
}

}  // namespace airline
