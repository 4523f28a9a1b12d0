/*
 * Finds the scroll view once on waking and reads it afresh each frame, logging nothing when there
 * is none.
 */
#include "devtools/testing/ScrollDebug.h"

#include "engine/platform/Log.h"
#include "engine/ui/widgets/ScrollView.h"

namespace keepward {

void ScrollDebug::Awake() { scrollRect = GetComponent<ScrollView>(); }

void ScrollDebug::Update() {
  if (scrollRect) Log::Info("Normalized Vertical Position: {}", scrollRect->VerticalPosition());
}

}  // namespace keepward
