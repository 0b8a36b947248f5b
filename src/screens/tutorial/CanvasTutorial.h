#pragma once

#include <span>

#include "screens/game/ScreenLayers.h"

namespace airline {

/// The spotlight: it dims the screen but for a few controls, which go on working, and puts a bubble of text
/// beside them. It never traps the player: a target that goes away or cannot be pressed closes it.
class CanvasTutorial : public engine::Component {
public:
    /// The side of its target on which a bubble stands, room permitting.
    enum class Anchor { Bottom, Left, Right, Top };

    /// Asked in every frame, since lists make their rows anew. Null when the target is not there.
    using Target = std::function<ui::Element*()>;

    /// One bubble of a chain. With no text it only points, and waits for its target to be pressed.
    struct Link {
        const char* key = nullptr;
        Target target;
        bool showCloseButton = true;
    };

    static inline engine::Handle<CanvasTutorial> instance;

    /// The overlay, and inside it the holder of the copies.
    ui::Ref<> parent, copies, bubble;
    ui::Ref<ui::Label> label;
    ui::Ref<ui::Button> btnClose;
    std::vector<ui::Ref<ui::Mirror>> duplicates;
    /// Run by every Close until somebody clears it.
    ui::Action callbackClose;

    static Target Fixed(ui::Ref<> element);

    /// The bubble stands beside the target at `indexParentText`. A copy is a live picture of its original.
    void Open(std::string text, bool showCloseButton, int indexParentText, Anchor anchor,
              std::vector<Target> objs);
    void OpenCurrentObj(std::string text, bool showCloseButton, int indexParentText, Anchor anchor,
                        float offsetY, std::vector<Target> objs);
    void Close();

    /// Replaces whatever is open. Closing each bubble opens the next.
    void OpenChain(std::vector<Link> links);
    /// Closes without going on to a next bubble.
    void Dismiss();

    bool IsOpen() const { return parent->IsShown(); }
    ui::Element* Highlighted() const;

private:
    void Awake() override { instance = this; }
    void LateUpdate() override;
    bool FindTargets();
    /// Where the texts and controls around the target lie, which the bubble should leave in sight.
    std::vector<ui::Rect> Obstacles(ui::Element& target) const;
    void PlaceBubble(ui::Element& target) const;

    std::vector<Target> targets_;
    int indexParentText_ = 0;
    Anchor anchor_ = Anchor::Bottom;
    float gap_ = 0;
};

}  // namespace airline
