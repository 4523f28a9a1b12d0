/*
 * Thin shortcuts to the scene, the camera, the pointer and the event system. The two that concern
 * the pointer read its position afresh at each call.
 */
#include "core/util/Helpers.h"

#include "engine/devices/Devices.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/events/EventSystem.h"

namespace keepward {

void Helpers::DeleteChildren(Ref<SceneObject> parent) {
  // Destruction waits for the end of the frame, so the list being walked does not shrink under the
  // loop.
  for (const auto& child : parent->Children()) Destroy(child);
}

void Helpers::SetChildText(const Ref<SceneObject>& parent, std::string_view path,
                           const std::string& text) {
  const Ref<SceneObject> found = parent ? parent->Find(path) : nullptr;
  if (const auto label = found ? found->GetComponent<Text>() : nullptr) label->SetText(text);
}

// The namespace is spelled out because inside this class plain `Camera` names the method.
Ref<Camera> Helpers::Camera() { return keepward::Camera::Main(); }

bool Helpers::IsPositionOverUI(Vec2 screenPosition) {
  return EventSystem::IsOverInterface(screenPosition);
}

bool Helpers::IsMouseOverUI() { return IsPositionOverUI(World::Get<Devices>().PointerPosition()); }

Vec2 Helpers::GetWorldPositionCanvasElement(Ref<UiRect> element) {
  return element->ScreenToLocal(World::Get<Devices>().PointerPosition());
}

}  // namespace keepward
