#pragma once

#include "company/CompanyData.h"
#include "engine/scene/Object.h"

namespace airline {

/// Adds the books, the market, the banks, the inbox, the support desk and the weather to the game scene. The
/// hub's load fills them, and their panels must be built after them.
void AddCompany(engine::Object& scene, const CompanyData& data);

}  // namespace airline
