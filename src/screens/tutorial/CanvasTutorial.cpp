#include "screens/tutorial/CanvasTutorial.h"

#include "app/sound/SoundManager.h"
#include "app/text/LocalizationManager.h"
#include "engine/ui/Canvas.h"

namespace airline {
namespace {

constexpr float kBubbleGap = 16;
/// Less than this, in canvas units, is two edges that touch, not a bubble that hides something.
constexpr float kTouching = 2;
/// How close a bubble may come to its target where there is no room at the usual distance.
constexpr float kTightGap = 4;
/// Where nothing near the target is free, the bubble may stand this much farther off at each try.
constexpr float kFartherStep = 24;
constexpr int kFartherSteps = 10;
/// A bubble that only explains may hide a little of what lies around its target rather than stand so far off
/// that it no longer reads as being about it; the scrim dims all of that while it is open.
constexpr int kFartherStepsToExplain = 2;
/// And it may slide along the target's side in this many steps each way, until only its corner meets it.
constexpr int kSlideSteps = 4;
/// Where a bubble may stand inside a large target, as parts of the room that it leaves: the middle first.
constexpr std::array kInsidePlaces{0.5f, 0.25f, 0.75f, 0.0f, 1.0f};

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
    // The row that sets the button to the right would keep its gap below the text.
    btnClose->Parent()->Show(showCloseButton);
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
    FindTargets() ? PlaceBubble(*Highlighted()) : Dismiss();
}

std::vector<ui::Rect> CanvasTutorial::Obstacles(ui::Element& target) const {
    std::vector<ui::Rect> obstacles;
    const auto add = [&](const ui::Rect& rect) {
        if (!rect.IsEmpty()) obstacles.push_back(rect);
    };
    const auto visit = [&](ui::Element& element) {
        // The target and what holds it are what the bubble is about. What lies inside the target counts, for
        // a bubble that stands on an empty part of a large one.
        if (target.Owner().IsWithin(element.Owner())) return;
        if (auto* label = dynamic_cast<ui::Label*>(&element); label && !label->Text().empty()) {
            const ui::Rect clip = label->ClipRect();
            for (const ui::Label::Piece& piece : label->Pieces())
                add(ui::Rect::FromSize(piece.origin, piece.text->Size()).Intersection(clip));
        } else if (dynamic_cast<ui::Selectable*>(&element)) {
            add(element.VisibleRect());
        }
    };
    // Only what lies under the lessons' own layer.
    ui::Element& lessons = *parent->Parent();
    for (ui::Element* layer : lessons.Parent()->Children()) {
        if (layer == &lessons) break;
        layer->Walk(visit);
    }
    return obstacles;
}

void CanvasTutorial::PlaceBubble(ui::Element& target) const {
    const ui::Rect targetRect = target.VisibleRect();
    const std::vector<ui::Rect> obstacles = Obstacles(target);
    const engine::Vec2 size = bubble->Size();
    const ui::Rect screen = parent->CanvasRect().Grown(-ui::kGap);
    const auto hiddenBy = [&](const ui::Rect& place) {
        float area = 0;
        for (const ui::Rect& obstacle : obstacles) {
            const ui::Rect common = place.Intersection(obstacle);
            if (common.Width() >= kTouching && common.Height() >= kTouching)
                area += common.Width() * common.Height();
        }
        return area;
    };

    // Centred beside the target on each side in turn, then flush with either of its ends, then slid farther
    // along; at the usual distance, then closer in, then farther off; until a place hides nothing. Failing
    // that, the place that hides least.
    std::optional<ui::Rect> best;
    float leastHidden = std::numeric_limits<float>::infinity();
    const auto tryPlace = [&](Anchor side, float gap, float slide) {
        constexpr std::array<engine::Vec2, 4> kDirections{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
        const engine::Vec2 direction = kDirections.at(static_cast<std::size_t>(side));
        const engine::Vec2 across(std::abs(direction.y), std::abs(direction.x));
        const engine::Vec2 reach = (targetRect.Size() + size) / 2.0f + gap;
        const engine::Vec2 corner = targetRect.Center() + direction * reach + across * slide - size / 2.0f;
        const ui::Rect place =
            ui::Rect::FromSize(glm::max(glm::min(corner, screen.max - size), screen.min), size);
        if (place.Overlaps(targetRect)) return false;
        const float hidden = hiddenBy(place);
        if (hidden < leastHidden) {
            leastHidden = hidden;
            best = place;
        }
        return hidden == 0;
    };
    std::vector<float> gaps{gap_, std::min(gap_, kTightGap)};
    const int fartherSteps = btnClose->IsShown() ? kFartherStepsToExplain : kFartherSteps;
    for (int step = 1; step <= fartherSteps; ++step)
        gaps.push_back(gap_ + static_cast<float>(step) * kFartherStep);
    // The n-th place along a side: centred, flush with either end, and then farther along each way.
    const auto slideOf = [&](Anchor side, int place) {
        const int axis = side == Anchor::Bottom || side == Anchor::Top ? 0 : 1;
        if (place == 0) return 0.0f;
        const float way = place % 2 == 1 ? 1.0f : -1.0f;
        if (place <= 2) return way * (size[axis] - targetRect.Size()[axis]) / 2.0f;
        const float span = (size[axis] + targetRect.Size()[axis]) / 2.0f;
        return way * span * static_cast<float>((place - 1) / 2) / kSlideSteps;
    };
    for (const float gap : gaps) {
        for (int place = 0; place <= 2 + 2 * kSlideSteps; ++place) {
            for (const Anchor side : {anchor_, Anchor::Bottom, Anchor::Top, Anchor::Right, Anchor::Left}) {
                if (tryPlace(side, gap, slideOf(side, place))) return bubble->MoveTo(best->min);
            }
        }
    }
    // A target that is larger than the bubble may have room for it on an empty part of its own.
    const ui::Rect inside = targetRect.Grown(-ui::kGap);
    const engine::Vec2 room = inside.Size() - size;
    if (room.x >= 0 && room.y >= 0) {
        for (const float down : kInsidePlaces) {
            for (const float across : kInsidePlaces) {
                const ui::Rect place =
                    ui::Rect::FromSize(inside.min + room * engine::Vec2(across, down), size);
                if (hiddenBy(place) == 0) return bubble->MoveTo(place.min);
            }
        }
    }
    if (best) bubble->MoveTo(best->min);
}

}  // namespace airline
