/*
 * Rebuilds the layout before reading the preferred height, so that it reflects the current
 * content.
 */
#include "menus/layout/VerticalLayoutPanelManager.h"

#include "engine/ui/layout/Layout.h"

namespace keepward {

void VerticalLayoutPanelManager::UpdatePanelHeight() {
  Layout::RebuildNow(panel);
  panel->SetHeight(std::max(Layout::PreferredHeight(panel), minHeight));
}

}  // namespace keepward
