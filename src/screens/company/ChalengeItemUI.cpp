/*
 * Fills one challenge's row and keeps the challenge's address, from which the panel later moves
 * the two bars.
 */
#include "screens/company/ChalengeItemUI.h"

namespace airline {

void ChalengeItemUI::Set(std::string text, float time, float value, const Chalenges::Chalenge& shown) {
    chalenge = &shown;
    label->SetText(std::move(text));
    imgTime->SetFillAmount(time);
    imgConnections->SetFillAmount(value);
}

}  // namespace airline
