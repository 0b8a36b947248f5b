#pragma once

#include <string>

#include "company/challenges/Chalenges.h"
#include "engine/ui/Ui.h"
#include "screens/common/Links.h"

namespace airline {

/// One challenge: its goal, how far that is met, and for how much of its time it has been held.
class ChalengeItemUI : public engine::Component {
public:
    ui::Ref<ui::Label> label;
    ui::Ref<ui::Image> imgTime, imgConnections;
    /// In the company's list, which never changes in length.
    const Chalenges::Chalenge* chalenge = nullptr;

    static ChalengeItemUI& Create(engine::Object& parent);

    void Set(std::string text, float time, float value, const Chalenges::Chalenge& shown);
    int GetIdOfLink() const { return IdOfLink(label->LinkUnderPointer()); }
};

}  // namespace airline
