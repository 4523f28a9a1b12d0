/*
 * Lays the panel out first, so that the preferred width reflects its current content.
 */
#include "menus/layout/DynamicPanelManager.h"

#include "engine/ui/layout/Layout.h"

namespace keepward {

void DynamicPanelManager::UpdatePanelWidth() {
  Layout::RebuildNow(panel);
  panel->SetWidth(std::max(Layout::PreferredWidth(panel), minWidth));
}

}  // namespace keepward
