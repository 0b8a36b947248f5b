#include "screens/tutorial/CanvasTutorial.h"

#include "app/sound/SoundManager.h"
#include "app/text/LocalizationManager.h"
#include "engine/ui/Canvas.h"

namespace airline {
namespace {

constexpr float kBubbleGap = 16;

}  // namespace

CanvasTutorial::Target CanvasTutorial::Fixed(ui::Ref<> element) {
    return [element = std::move(element)] { return element.Get(); };
}

void CanvasTutorial::Open(std::string text, bool showCloseButton, int indexParentText, Anchor anchor,
                          std::vector<Target> objs) {
    OpenCurrentObj(std::move(text), showCloseButton, indexParentText, anchor, kBubbleGap, std::move(objs));
}

void CanvasTutorial::OpenCurrentObj(std::string text, bool showCloseButton, int indexParentText,
                                    Anchor anchor, float offsetY, std::vector<Target> objs) {
    parent->Show();
    label->Show(!text.empty());
    label->SetText(std::move(text));
    btnClose->Show(showCloseButton);
    indexParentText_ = indexParentText;
    anchor_ = anchor;
    gap_ = offsetY;
    for (Target& target : objs) {
        ui::Node::Of<ui::Mirror>().Append(duplicates).Build(copies->Owner());
        targets_.push_back(std::move(target));
    }
    if (!FindTargets()) return Dismiss();
    if (auto* view = Highlighted()->Owner().FindInParents<ui::ScrollView>(); view && view != Highlighted())
        view->Reveal(*Highlighted());
    if (auto* control = showCloseButton ? btnClose.Get() : dynamic_cast<ui::Selectable*>(Highlighted()))
        control->Select();
}

void CanvasTutorial::Close() {
    parent->Hide();
    for (const auto& copy : std::exchange(duplicates, {})) copy->Hide();
    copies->Owner().DestroyChildren();
    targets_.clear();
    // A copy, because the callback usually replaces itself.
    if (const ui::Action next = callbackClose) next();
    SoundManager::PlayClick();
}

void CanvasTutorial::Dismiss() {
    callbackClose = nullptr;
    if (IsOpen()) Close();
}

void CanvasTutorial::OpenChain(std::vector<Link> links) {
    Dismiss();
    if (links.empty()) return;
    const Link first = links.front();
    links.erase(links.begin());
    callbackClose = [this, rest = std::move(links)] { OpenChain(rest); };
    Open(first.key ? LocalizationManager::GetWord(first.key) : "", first.key && first.showCloseButton, 0,
         Anchor::Bottom, {first.target});
}

ui::Element* CanvasTutorial::Highlighted() const {
    return duplicates.empty() ? nullptr : duplicates.at(indexParentText_)->source.Get();
}

bool CanvasTutorial::FindTargets() {
    for (std::size_t i = 0; i < targets_.size(); ++i) duplicates[i]->source = targets_[i]();
    ui::Element* target = Highlighted();
    if (!target || !target->IsRunning()) return false;
    const auto* control = dynamic_cast<const ui::Selectable*>(target);
    return btnClose->IsShown() || !control || control->IsInteractable();
}

void CanvasTutorial::LateUpdate() {
    if (!IsOpen()) return;
    FindTargets() ? PlaceBubble(Highlighted()->VisibleRect()) : Dismiss();
}

void CanvasTutorial::PlaceBubble(const ui::Rect& target) const {
    const engine::Vec2 size = bubble->Size();
    const ui::Rect screen = parent->CanvasRect().Grown(-ui::kGap);
    const engine::Vec2 reach = (target.Size() + size) / 2.0f + gap_;
    const auto beside = [&](Anchor side) {
        constexpr std::array<engine::Vec2, 4> kDirections{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
        const engine::Vec2 corner =
            target.Center() + kDirections.at(static_cast<std::size_t>(side)) * reach - size / 2.0f;
        return ui::Rect::FromSize(glm::max(glm::min(corner, screen.max - size), screen.min), size);
    };
    for (const Anchor side : {anchor_, Anchor::Top, Anchor::Right, Anchor::Left}) {
        bubble->MoveTo(beside(side).min);
        if (!beside(side).Overlaps(target)) return;
    }
}

}  // namespace airline
