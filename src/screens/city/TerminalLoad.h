#pragma once

#include "engine/ui/Ui.h"

namespace airline {

class City;

/// How full a city's terminal is. The storm thread counts, and the main thread shows.
struct TerminalLoad {
    /// The passengers who wait for an onward flight, and those of them who are put up in the hotel.
    int terminalCount = 0;
    int houtelCount = 0;

    void CountTerminal(const City& city);
    void ShowLoad(const City& city, ui::Image& terminal, ui::Image& hotel) const;
};

}  // namespace airline
