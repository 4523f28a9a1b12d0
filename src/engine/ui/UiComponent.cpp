/*
 * Makes sure the object has a rectangle and reports layout changes for it.
 */
#include "engine/ui/UiComponent.h"

#include "engine/ui/layout/Layout.h"

namespace keepward {

void UiComponent::OnEnable() {
  GetRect();
  MarkLayoutDirty();
}

void UiComponent::MarkLayoutDirty() const { Layout::MarkDirty(Owner()); }

}  // namespace keepward
