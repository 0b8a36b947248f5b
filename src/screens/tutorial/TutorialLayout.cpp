/*
 * Writes the lessons' pages and builds the lesson window, the bubble and the help buttons.
 * BuildTutorial adds the Tutorial component first, because the lessons and the buttons' actions
 * hold a reference to it. The builders bind their widgets to the fields of Tutorial and
 * CanvasTutorial, which use them from then on. The screen must already have its rail buttons and
 * its market, company and city panels, since the lessons point at the first and the help buttons
 * go into the others.
 */
#include "app/text/Keys.h"
#include "screens/city/CityPanel.h"
#include "screens/company/CompanyPanel.h"
#include "screens/game/GameUI.h"
#include "screens/market/MarketPanel.h"
#include "screens/tutorial/LessonGuide.h"
#include "screens/tutorial/Tutorial.h"

namespace airline {
namespace {

using engine::Sprite;
using Lesson = Tutorial::TutItem;
using Page = Lesson::ItemTutorial;

// Puts the pages on controls between the greeting and the two closing pages, so one such page
// makes a lesson of four and two make five. When the lesson is finished, StartCloseCallback opens
// the bubble on the market's rail button.
Lesson Welcome(std::string name, const std::vector<Page>& controls, Tutorial& tutorial,
               const GameUI& screen) {
    std::vector<Page> pages{{text::kLessonWelcome, Sprite::File("art/poster.svg")}};
    pages.insert(pages.end(), controls.begin(), controls.end());
    pages.push_back({text::kLessonGoal, Sprite::Icon("emoji_events")});
    pages.push_back({text::kLessonSaving, Sprite::Icon("save")});
    // The values follow the order of TutItem's fields: name, title, pages, close event, next text,
    // targets. Name and title are both strings, so swapping them would still compile and would
    // change the save key.
    return {std::move(name),         text::kLessonWelcomeTitle,
            std::move(pages),        [&tutorial] { tutorial.StartCloseCallback(); },
            text::kLessonOpenMarket, {CanvasTutorial::Fixed(screen.RailButton(MainPanel::Market))}};
}

void WriteLessons(Tutorial& tutorial, const GameUI& screen) {
    const Page mouse{text::kLessonMouse, Sprite::Icon("mouse")};
    tutorial.startGame = Welcome("start", {mouse}, tutorial, screen);
    tutorial.startGameSwitch =
        Welcome("start_gamepad", {{text::kLessonGamepad, Sprite::Icon("sports_esports")}}, tutorial, screen);
    tutorial.startGameMobile =
        Welcome("start_touch", {mouse, {text::kLessonTouch, Sprite::Icon("touch_app")}}, tutorial, screen);

    // The first string ends the save key under which progress is kept. If it changes, players who
    // have seen a lesson count as new to it. The three info lessons have no close event, so
    // Tutorial::Open hides their Skip button.
    tutorial.shopInfo = {"shop_info",
                         text::kLessonMarketTitle,
                         {
                             {text::kLessonMarketOffers, Sprite::File("art/airplanes/2072.svg")},
                             {text::kLessonMarketLeasing, Sprite::File("art/airplanes/3198.svg")},
                             {text::kLessonMarketClass, Sprite::Icon("star")},
                         }};
    // Takes a copy of the help pages, so shopInfo has to be filled first. The page added below
    // goes into the copy only: the guided lesson has four pages and the help three.
    tutorial.shop = {"shop", text::kLessonMarketTitle, tutorial.shopInfo.list, LessonGuide::OpenTutAirplane};
    tutorial.shop.list.push_back({text::kLessonMarketTry, Sprite::File("art/airplanes/1042.svg")});

    tutorial.companyInfo = {"company_info",
                            text::kLessonCompanyTitle,
                            {
                                {text::kLessonCompanyReport, Sprite::Icon("receipt_long")},
                                {text::kLessonCompanyLevel, Sprite::Icon("trending_up")},
                                {text::kLessonCompanyChallenges, Sprite::Icon("flag")},
                            }};
    // Finishing this lesson starts the chain of bubbles on the company panel. Skipping it does
    // not, since the Skip button never calls Tutorial::Close.
    tutorial.company = {"company", text::kLessonCompanyTitle, tutorial.companyInfo.list,
                        LessonGuide::CallbackTutorial};

    tutorial.cityInfo = {"city_info",
                         text::kLessonCityTitle,
                         {
                             {text::kLessonCityPassengers, Sprite::Icon("groups")},
                             {text::kLessonCityTransfers, Sprite::Icon("connecting_airports")},
                             {text::kLessonCityImprovements, Sprite::Icon("flight_land")},
                             {text::kLessonCityWeather, Sprite::File("art/hurricane.svg")},
                         }};
    // Has no close event, so it ends with its last page and shows no Skip button.
    tutorial.city = {"city", text::kLessonCityTitle, tutorial.cityInfo.list};
}

// Binds the labels, the picture and the buttons to Tutorial's fields. Tutorial::Open uses them
// without a check, so the window must be built before a lesson opens.
ui::Node LessonWindow(Tutorial& tutorial) {
    // Marks the lesson as seen and hides the window without running its close event, so no bubbles
    // follow.
    const auto skip = [&tutorial] {
        tutorial.Skip();
        tutorial.panel->Hide();
    };
    // The close event comes last, so the bubbles it opens appear with the window already hidden.
    // For the shop lesson it also raises the stored 1 to kBuying. The skip step is captured by
    // value, because the local one is gone by the time the button is pressed.
    const auto finish = [&tutorial, skip] {
        skip();
        tutorial.Close();
    };
    return ui::Dialog(
               575,
               {
                   ui::Row({ui::Text().Font(ui::font::kHeading).Grow().Bind(tutorial.title),
                            ui::Text().Ink(ui::color::kSecondary).Bind(tutorial.pageNumber)}),
                   ui::Row({
                               ui::Stack({ui::Picture({}, ui::kControlRadius)
                                              .Ink(ui::color::kAccent)
                                              .Bind(tutorial.image)})
                                   .Surface(ui::kCardBox)
                                   .Height(160)
                                   .Grow(),
                               ui::Text().Font({.size = 15, .lineHeight = 22}).Wrapped().Bind(tutorial.text),
                           })
                       .Gap(20)
                       .MinHeight(180),
                   ui::Row(
                       {
                           ui::TextButton(text::kLessonSkip, skip, {}, ui::Button::Kind::Flat)
                               .Bind(tutorial.btnSkip),
                           ui::Space(),
                           ui::TextButton(text::kLessonBack, [&tutorial] { tutorial.Back(); })
                               .MinWidth(120)
                               .Bind(tutorial.btnBack),
                           ui::MainButton(text::kLessonNext, [&tutorial] { tutorial.Next(); })
                               .MinWidth(120)
                               .Bind(tutorial.btnNext),
                           ui::MainButton(text::kLessonDone, finish).MinWidth(120).Bind(tutorial.btnClose),
                       })
                       .Gap(ui::kGap),
               },
               // Only the window's own buttons end a lesson: a newcomer who presses Escape by habit would
               // otherwise lose the guided lesson for good.
               {})
        .Bind(tutorial.panel);
}

ui::Node Spotlight(CanvasTutorial& spotlight) {
    // The button goes under the text, which keeps the bubble narrow enough to stand inside a side panel.
    const ui::Node bubble =
        ui::Row(
            {
                ui::Icon("touch_app", 24).Ink(ui::color::kAccent),
                ui::Column({
                               ui::Text().Wrapped().MaxWidth(300).Bind(spotlight.label),
                               ui::Row({ui::MainButton(text::kLessonDone, [&spotlight] { spotlight.Close(); })
                                            .Bind(spotlight.btnClose)})
                                   .Justify(ui::Align::End),
                           })
                    .Items(ui::Align::Stretch)
                    .Gap(ui::kGap),
            })
            .Items(ui::Align::Start)
            .Pad(ui::kGap)
            .Gap(ui::kGap)
            .Surface({ui::color::kControl, ui::kPanelRadius, ui::color::kAccent, 1})
            .With([](ui::Element& raised) { raised.castsShadow = true; })
            .At(ui::Align::Start, ui::Align::Start)
            .Bind(spotlight.bubble);
    // Escape does what the bubble's button does, so that a chain of bubbles goes on to its next one, and
    // nothing where there is no button: such a bubble waits for its target to be pressed.
    const auto onEscape = [&spotlight] {
        if (spotlight.btnClose->IsShown()) spotlight.btnClose->Click();
    };
    // The copies and the bubble share one scrim, which starts hidden and is bound to the
    // spotlight's parent, so showing or hiding that covers both.
    return ui::Scrim({ui::Stack().Bind(spotlight.copies), bubble}, onEscape).Hidden().Bind(spotlight.parent);
}

// Builds the help button in the close button's row and moves it to the close button's place, which
// pushes that one back by one. With the close button at 2, help ends up at 2 and close at 3.
void AddHelpButton(const ui::Button& closeButton, ui::Action open) {
    const int place = closeButton.Owner().SiblingIndex();
    ui::IconButton("help_outline", std::move(open), ui::Button::Kind::Flat)
        .Build(*closeButton.Owner().Parent())
        .Owner()
        .SetSiblingIndex(place);
}

}  // namespace

void BuildTutorial(GameUI& screen, const ScreenLayers& layers) {
    auto& tutorial = screen.Owner().Add<Tutorial>();
    // Runs before the window is built, which is possible because it fills in data only. The rail
    // buttons it points at must exist by now.
    WriteLessons(tutorial, screen);
    Spotlight(screen.Owner().Add<CanvasTutorial>()).Build(layers.lessons->Owner());
    LessonWindow(tutorial).Build(layers.lessons->Owner());
    screen.CountAsPanel(tutorial.panel);

    engine::Object& panels = screen.Owner();
    panels.Add<LessonGuide>();
    // The help buttons call Tutorial::Open and not OpenOnce, so they work however often the pages
    // have been read. The info lessons have save keys of their own, so reading the help first does
    // not use up the guided lesson.
    AddHelpButton(*panels.Get<MarketPanel>().btnClose, [&tutorial] { tutorial.BtnOpenShop(); });
    AddHelpButton(*panels.Get<CompanyPanel>().btnCloseCompany, [&tutorial] { tutorial.BtnOpenCompnay(); });
    AddHelpButton(*panels.Get<CityPanel>().btnClose, [&tutorial] { tutorial.BtnOpenCity(); });
}

}  // namespace airline
