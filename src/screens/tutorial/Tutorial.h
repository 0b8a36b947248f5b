#pragma once

#include "screens/tutorial/CanvasTutorial.h"

namespace airline {

class GameUI;

/// The lessons that are read page by page, and the record of which have been seen.
class Tutorial : public engine::Component {
public:
    struct TutItem {
        struct ItemTutorial {
            /// A text key.
            std::string text;
            engine::Sprite sprite;
        };

        /// The end of its save key.
        std::string name;
        std::string title;
        std::vector<ItemTutorial> list;
        ui::Action callbackClose;
        /// The bubble that follows it, and what that points at.
        std::string keyNext;
        std::vector<CanvasTutorial::Target> duplicates;

        /// 0 until it has been seen, and then 1. The shop lesson goes on to count its steps.
        int Progress() const;
        void SetProgress(int progress) const;
    };

    static inline engine::Handle<Tutorial> instance;

    ui::Ref<> panel;
    ui::Ref<ui::Image> image;
    ui::Ref<ui::Label> title, text, pageNumber;
    ui::Ref<ui::Button> btnBack, btnNext, btnSkip, btnClose;

    TutItem startGame, startGameSwitch, startGameMobile;
    TutItem shop, company, city;
    /// The same pages behind the help buttons, with nothing to follow.
    TutItem shopInfo, companyInfo, cityInfo;

    void Open(const TutItem& item);
    void Back() { ShowPage(current - 1); }
    void Next() { ShowPage(current + 1); }
    /// Marks the open lesson as seen.
    void Skip() const;
    /// Runs the open lesson's close event.
    void Close() const;
    void StartCloseCallback() const;

    // Each opens its lesson the first time only.
    void Shop();
    void Compnay() { OpenOnce(company); }
    void City() { OpenOnce(city); }

    void BtnOpenShop() { Open(shopInfo); }
    void BtnOpenCompnay() { Open(companyInfo); }
    void BtnOpenCity() { Open(cityInfo); }

    /// Leaves only the first route's two cities on the globe, and turns to them; and undoes that.
    static void SetRoute();
    static void FinishRoute();

private:
    void Awake() override { instance = this; }
    void Start() override { StartRoutine(_Welcome()); }
    engine::Routine _Welcome();
    engine::Routine _Focus();
    void OpenOnce(const TutItem& item);
    void ShowPage(int page);

    const TutItem* currentItem = nullptr;
    int current = 0;
};

/// Adds the lessons to a screen that has all its panels.
void BuildTutorial(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
