#pragma once

#include "globe/pointer/CityHover.h"

namespace airline {

/// An airport code, which opens its city when it is clicked.
class CodeAirportShow : public CityHover {
public:
    void Click() override;
};

}  // namespace airline
