#pragma once

namespace airline {

/// Makes the game's scenes and resources known to the running engine. It loads none of them.
void RegisterScenes();

}  // namespace airline
