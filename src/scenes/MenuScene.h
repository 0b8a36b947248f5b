/*
 * Declares the builder that fills a scene's root with the menu.
 */
#pragma once

#include "engine/scene/Object.h"

namespace airline {

void BuildMenuScene(engine::Object& root);

}  // namespace airline
