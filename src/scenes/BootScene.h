/*
 * Declares the builder that fills a scene's root with the boot screen.
 */
#pragma once

#include "engine/scene/Object.h"

namespace airline {

void BuildBootScene(engine::Object& root);

}  // namespace airline
