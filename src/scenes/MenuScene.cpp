/*
 * Assembles the menu scene from its backdrop, the menu, the account window and the music.
 * BuildMenu has to come before the last two, which attach to objects in the MenuScreen it returns.
 */
#include "scenes/MenuScene.h"

#include "app/menu/MenuLayout.h"
#include "app/sound/MusicLevel.h"
#include "app/sound/SoundList.h"
#include "app/widgets/UISelectAlwaysJoystic.h"
#include "globe/view/MenuBackdrop.h"
#include "online/account/CloudSaveUI.h"

namespace airline {

void BuildMenuScene(engine::Object& root) {
    AddMenuBackdrop(root);
    root.Add<UISelectAlwaysJoystic>();
    const MenuScreen screen = BuildMenu(root);
    BuildAccountWindow(screen.canvas->Owner(), screen.corner->Owner());
    screen.menu->Owner().Add<MusicLevel>().clips = SoundList::Read().menuMusic;
}

}  // namespace airline
