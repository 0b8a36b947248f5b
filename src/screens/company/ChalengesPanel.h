#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"

namespace airline {

class ChalengeItemUI;

/// The report's second tab: a row for each challenge that is still to be won.
class ChalengesPanel : public engine::Component {
public:
    ui::Ref<> parent, noteAllWon;
    std::vector<engine::Handle<ChalengeItemUI>> chalengeItems;

    ui::Node Layout();
    void Open();

private:
    void Start() override;
    /// After the challenges' own update, so that the rows show this frame's progress.
    void LateUpdate() override;

    bool IsShown() const { return parent->Owner().IsActiveInHierarchy(); }
};

}  // namespace airline
