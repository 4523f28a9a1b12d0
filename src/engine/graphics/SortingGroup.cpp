/*
 * Registers a sorting group with the stage when enabled and removes it when disabled.
 */
#include "engine/graphics/SortingGroup.h"

#include "engine/graphics/Stage.h"
#include "engine/scene/World.h"

namespace keepward {

void SortingGroup::OnEnable() { World::Get<Stage>().Add(*this); }

void SortingGroup::OnDisable() { World::Get<Stage>().Remove(*this); }

}  // namespace keepward
