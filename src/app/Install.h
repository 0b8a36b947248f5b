#pragma once

namespace airline {

/// Gives the running engine what every scene counts on: the overlay, the save indicator, the message box, the
/// sounds, the sprites inside texts, and the toolkit's ties to the language and the click sound.
void InstallApplication();

}  // namespace airline
