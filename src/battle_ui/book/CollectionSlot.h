#pragma once

#include <string_view>

#include "core/contracts/ITooltipDisplayable.h"
#include "engine/scene/SceneObject.h"

namespace keepward {

/// What a slot of the book's collection pages shows of one item: its picture in the child named
/// `picture`, a text in "Level", and the item in the slot's tooltip and in its keyword sections,
/// each at its own level. The fillers may sit on the slot or among its children.
void FillCollectionSlot(const Ref<SceneObject>& slot, Ref<ITooltipDisplayable> item,
                        std::string_view picture, const std::string& levelText, int tooltipLevel,
                        int keywordsLevel);

}  // namespace keepward
