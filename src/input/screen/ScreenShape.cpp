/*
 * Builds a fresh shape from the screen's current size and safe area on each call.
 */
#include "input/screen/ScreenShape.h"

#include "engine/platform/Screen.h"

namespace keepward {

ScreenShape ScreenShape::Now() { return {Screen::Size(), Screen::SafeArea()}; }

}  // namespace keepward
