/*
 * Keeps the pointer's picture and announces changes to it; a warp is also fed in as a mouse move,
 * so the devices hear of it without a window.
 */
#include "engine/platform/HardwareCursor.h"

#include "engine/devices/Devices.h"

namespace keepward {

void HardwareCursor::SetPicture(Bitmap shape, Vec2 hotspot) {
  picture = std::move(shape);
  clickPoint = hotspot;
  OnPictureChanged.Raise();
}

void HardwareCursor::Warp(Vec2 position) {
  World::Get<Devices>().Feed(MouseMoveEvent{position});
  OnWarp.Raise(position);
}

}  // namespace keepward
