/*
 * Declares the feed through which other code posts notices, reached by way of instance once the
 * component has awoken. Each Create returns the new item, so that the caller can go on working
 * with it.
 */
#pragma once

#include "screens/game/ScreenLayers.h"
#include "screens/notices/LeftMessageItem.h"

namespace airline {

class GameUI;

/// The column of short notices at the side of the screen.
class LeftMessageControl : public engine::Component {
public:
    using Type = LeftMessageItem::Type;
    using Callback = LeftMessageItem::Callback;

    static inline engine::Handle<LeftMessageControl> instance;

    ui::Ref<> parent;
    // Used for notices that come without a sprite of their own.
    engine::Sprite defaultSprite;

    // Has no city or airplane, so a click on a link does not reach the callback unless the caller
    // sets one on the item.
    LeftMessageItem& Create(std::string text, engine::Sprite sprite, bool showCloseBtn, bool showTimer,
                            bool isPermanent, Callback callback) const;
    /// About a city whose terminal is full.
    LeftMessageItem& Create(std::string text, engine::Sprite sprite, City& city, bool showCloseBtn,
                            bool showTimer, bool isPermanent, Callback callback) const;
    // The airplane may be null, which makes a notice without a subject.
    LeftMessageItem& Create(std::string text, engine::Sprite sprite, AirplanePtr airplane, bool showCloseBtn,
                            bool showTimer, bool isPermanent, Callback callback) const;

private:
    void Awake() override { instance = this; }
};

void BuildNotices(GameUI& screen, const ScreenLayers& layers);

}  // namespace airline
