#pragma once

#include <optional>

#include "company/problems/Problem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "screens/common/Links.h"

namespace airline {

/// One problem in the inbox. Once it is answered, it tells the outcome in place of its buttons.
class ProblemUIItem : public engine::Component {
public:
    ProblemPtr problem;
    const ProblemTemplate* kind = nullptr;

    ui::Ref<> parent, panel1;
    ui::Ref<ui::Image> icon;
    ui::Ref<ui::Label> text, txtBtn1, txtBtn2;
    ui::Ref<ui::Button> btn1, btn2;

    static ProblemUIItem& Create(engine::Object& list);

    /// Throws for a kind or a city that the game does not know.
    void Set(ProblemPtr shown);
    void Btn1();
    void Btn2() const;
    int GetIdOfLink() const { return IdOfLink(text->LinkUnderPointer()); }

private:
    void Update() override;
    void ShowOutcome(std::optional<ProblemTemplate::Outcome> outcome) const;

    /// How many raisings the text accounts for.
    std::int64_t mergedCount_ = 0;
};

}  // namespace airline
