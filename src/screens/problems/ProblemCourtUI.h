#pragma once

#include <string>

#include "company/problems/Answers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace airline {

/// A row of the court tab: the open claims of one kind, or how the last ones ended.
class ProblemCourtUI : public engine::Component {
public:
    ui::Ref<ui::Label> text;
    /// What an open case is about.
    ui::Ref<ui::Label> textClaimed;
    ui::Ref<ui::Button> btnOne, btnTwo;
    CourtCase courtCase;
    /// The sum that the row names.
    Money pay1 = 0;

    static ProblemCourtUI& Create(engine::Object& list);

    void Set(CourtCase open, std::string titleKey);
    void SetHistory(const ProblemHistory& history) const;
    /// Pays every claim of the case.
    void BtnOne() const;
    /// Takes them all to court.
    void BtnTwo() const;

private:
    void Update() override;
    void ShowCase();

    std::string titleKey_;
};

}  // namespace airline
