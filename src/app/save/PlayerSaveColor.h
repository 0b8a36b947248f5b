#pragma once

#include <string>
#include <vector>

namespace airline::SaveSystem {

struct PlayerSaveArray {};

/// Colours by name, each a list of channels. They are not part of the save file.
struct PlayerSaveColor {
    struct SaveFloat {
        std::vector<float> _float;
    };

    static inline std::vector<std::string> _arrayNameColor;
    static inline std::vector<SaveFloat> _color;
};

}  // namespace airline::SaveSystem
