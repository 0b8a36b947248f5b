#include <map>

#include "engine/platform/Screen.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/EventSystem.h"
#include "support/engine/Offscreen.h"
#include "support/engine/UiDriver.h"

// What the layout audit looks for in each element on its own, and then in texts that clash with one another.
namespace ui::driver {
namespace {

using engine::Use;

/// Less than this, in screen pixels, is the leading of two lines that touch, not a clash.
constexpr float kTouching = 2;
/// A surface that lets less than this much through hides what lies under it.
constexpr float kOpaque = 0.9f;

bool Fits(const Rect& inner, const Rect& outer) {
    return outer.Grown(1).Intersection(inner) == inner;
}

bool IsClipped(Element& element) {
    return element.ClipRect() != element.GetCanvas().Fit();
}

bool IsScrolledAway(Element& element) {
    return IsClipped(element) && !element.CanvasRect().Grown(1).Overlaps(element.ClipRect());
}

// Siblings in a row, column or grid cannot overlap unless something sticks out of its parent.
std::vector<std::string> PlacementFaults(Element& element) {
    std::vector<std::string> faults;
    const Rect rect = element.CanvasRect();
    const bool placedFreely =
        element.GetLayout().floats || element.offset != Vec2(0) || dynamic_cast<Flyout*>(&element);
    if (!placedFreely && !element.Parent()->clipsChildren && !Fits(rect, element.Parent()->CanvasRect())) {
        faults.emplace_back("sticks out of its parent");
    }
    if (!IsClipped(element) && !rect.IsEmpty() && !Fits(rect, element.GetCanvas().Fit()))
        faults.emplace_back("is off the screen");
    return faults;
}

std::vector<std::string> ContentFaults(Element& element) {
    const auto* image = dynamic_cast<Image*>(&element);
    if (image && image->sprite && !image->sprite.Exists())
        return {"lacks the picture " + image->sprite.Name()};

    std::vector<std::string> faults;
    auto* label = dynamic_cast<Label*>(&element);
    if (!label || label->Text().empty()) return faults;
    for (const Label::Piece& piece : label->Pieces()) {
        if (piece.text->IsTruncated() || piece.text->Size().y > label->Size().y + 1)
            faults.emplace_back("is cut short");
        for (const std::string& missing : piece.text->Missing()) faults.push_back("lacks " + missing);
    }
    return faults;
}

Rect OnScreen(Element& element, const Rect& rect) {
    const float scale = element.GetCanvas().Scale();
    return {rect.min * scale, rect.max * scale};
}

bool Clash(const Rect& a, const Rect& b) {
    const Rect common = a.Intersection(b);
    return common.Width() >= kTouching && common.Height() >= kTouching;
}

/// What the audit compares: a stretch of text, a control, or an opaque surface, where it is seen on the
/// screen.
struct Drawn {
    enum class Kind { Text, Control, Surface };

    Element* element;
    Kind kind;
    Rect rect;
};

/// Raised above the rest on purpose, to hide what lies under it: a panel, a modal box, a flyout.
bool IsCover(const Element& element) {
    const bool raised = element.castsShadow || element.isModal || dynamic_cast<const Flyout*>(&element);
    return raised && element.surface.fill.a >= kOpaque;
}

/// Everything shown, in the order in which it is drawn. What a mirror draws again counts where it is drawn
/// last.
class Scene {
public:
    Scene() {
        std::size_t visit = 0;
        Use<EventSystem>().Walk([&](Element& element) {
            if (element.Parent() && !IsScrolledAway(element)) order_[&element] = visit++;
        });
        std::vector<std::pair<std::size_t, Element*>> byOrder;
        for (const auto& [element, index] : order_) byOrder.emplace_back(index, element);
        std::ranges::sort(byOrder);
        for (const auto& [index, element] : byOrder) Add(*element);
    }

    const std::vector<Drawn>& Items() const { return items_; }

    std::size_t Order(const Drawn& item) const { return order_.at(item.element); }

    /// Whether a cover around `later`, drawn after `earlier`, hides `earlier` where the two meet.
    bool Hides(const Drawn& earlier, const Drawn& later) const {
        const Rect common = earlier.rect.Intersection(later.rect);
        for (Element* cover = later.element; cover; cover = cover->Parent()) {
            const auto found = order_.find(cover);
            if (found == order_.end() || found->second <= Order(earlier)) return false;
            if (IsCover(*cover) && Fits(common, OnScreen(*cover, cover->VisibleRect()))) return true;
        }
        return false;
    }

private:
    void Add(Element& element) {
        const Rect clip = element.ClipRect();
        if (auto* label = dynamic_cast<Label*>(&element); label && !label->Text().empty()) {
            for (const Label::Piece& piece : label->Pieces()) {
                const Rect text = Rect::FromSize(piece.origin, piece.text->Size()).Intersection(clip);
                if (!text.IsEmpty()) items_.push_back({&element, Drawn::Kind::Text, OnScreen(element, text)});
            }
        } else if (dynamic_cast<Selectable*>(&element)) {
            items_.push_back({&element, Drawn::Kind::Control, OnScreen(element, element.VisibleRect())});
        } else if (element.surface.fill.a >= kOpaque && !IsCover(element)) {
            items_.push_back({&element, Drawn::Kind::Surface, OnScreen(element, element.VisibleRect())});
        }
    }

    std::map<Element*, std::size_t> order_;
    std::vector<Drawn> items_;
};

bool IsWithin(const Drawn& inner, const Drawn& outer) {
    return inner.element->Owner().IsWithin(outer.element->Owner());
}

/// What is wrong where `later` is drawn over `earlier`; empty when nothing is.
std::string ClashOf(const Drawn& earlier, const Drawn& later) {
    using Kind = Drawn::Kind;
    if (earlier.element == later.element) {
        return earlier.kind == Kind::Text ? Describe(*later.element) + " runs into its own other half" : "";
    }
    if (IsWithin(later, earlier) || IsWithin(earlier, later)) return "";
    const std::string below = Describe(*earlier.element);
    const std::string above = Describe(*later.element);
    if (earlier.kind == Kind::Text) {
        switch (later.kind) {
            case Kind::Text:
                return below + " overlaps " + above;
            case Kind::Control:
                return below + " runs under the control " + above;
            case Kind::Surface:
                return below + " is covered by " + above;
        }
    }
    if (earlier.kind == Kind::Control && later.kind == Kind::Text)
        return above + " runs over the control " + below;
    return "";
}

}  // namespace

std::string Describe(Element& element) {
    std::string words;
    element.Owner().ForEach<Label>([&](const Label& label) {
        words += words.size() < 60 ? engine::StripMarkup(label.Text()) + " " : "";
    });
    return fmt::format("\"{}\"", words);
}

std::vector<std::string> Audit() {
    std::vector<std::string> faults;
    Use<EventSystem>().Walk([&](Element& element) {
        if (!element.Parent() || IsScrolledAway(element)) return;
        for (const auto& found : {PlacementFaults(element), ContentFaults(element)}) {
            for (const std::string& fault : found) faults.push_back(Describe(element) + " " + fault);
        }
    });
    const Scene scene;
    const std::vector<Drawn>& items = scene.Items();
    for (std::size_t later = 0; later < items.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (!Clash(items[earlier].rect, items[later].rect) || scene.Hides(items[earlier], items[later]))
                continue;
            if (std::string fault = ClashOf(items[earlier], items[later]); !fault.empty())
                faults.push_back(std::move(fault));
        }
    }
    return faults;
}

std::vector<std::string> AuditAllScreens(std::string_view screenshotName) {
    auto& screen = Use<engine::Screen>();
    const glm::ivec2 before(screen.Width(), screen.Height());
    std::vector<std::string> faults;
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        screen.SetSize(size.x, size.y);
        if (!screenshotName.empty())
            engine::SaveScreenshot(fmt::format("{}-{}x{}", screenshotName, size.x, size.y));
        for (const std::string& fault : Audit())
            faults.push_back(fmt::format("{}x{}: {}", size.x, size.y, fault));
    }
    screen.SetSize(before.x, before.y);
    return faults;
}

}  // namespace ui::driver
