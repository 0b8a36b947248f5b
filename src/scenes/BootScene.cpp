/*
 * Builds the boot screen: a poster, its wide twin and the game's title, all handed to a Load
 * component that runs them.
 */
#include "scenes/BootScene.h"

#include "app/flow/Load.h"
#include "app/text/Keys.h"
#include "app/widgets/CanvasOrder.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Ui.h"

namespace airline {

// Load is added first because the hooks below store the built objects in its fields.
void BuildBootScene(engine::Object& root) {
    auto& load = root.Add<Load>();
    load.timer = 0.05f;
    load.timer2 = 0.4f;

    // The picture is cropped to the screen's shape, so the one serves as both posters.
    const auto poster = [](engine::Handle<engine::Object>& handle) -> ui::Node {
        // The handle is filled when the node is built, not when this lambda returns.
        return ui::Picture(engine::Sprite::File("art/poster.svg")).With([&handle](ui::Element& picture) {
            handle = picture.Owner();
        });
    };
    ui::Node title = ui::Column({ui::Word(text::kGameTitle).Font(ui::font::kTitle),
                                 ui::Word(text::kTagline).Font(ui::font::kSubheading)});
    title.Items(ui::Align::Center).Pad(0, 72).Hidden().With([&load](ui::Element& panel) {
        load.panel = panel.Owner();
        panel.Owner().Add<ui::Animator>();
    });
    ui::Screen(canvas_order::kScene, {poster(load.poster), poster(load.posterWide).Hidden(), title})
        .Build(root);
}

}  // namespace airline
