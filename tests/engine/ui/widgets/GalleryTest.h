#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "support/InterfaceTest.h"

namespace keepward {

/// The kit's own templates, paused and on a screen whose pixels are not canvas units.
class GalleryTest : public InterfaceTest {
 protected:
  GalleryTest() {
    Screen::SetSize({1280, 720});
    Time::SetScale(0);
    Open("extends: WidgetGallery");
  }

  static Ref<SceneObject> Selected() { return World::Get<EventSystem>().Selected(); }

  template <class T>
  void Record(Event<T>& event, std::vector<T>& values) {
    event.Subscribe(&listener, [&values](T value) { values.push_back(value); });
  }
};

}  // namespace keepward
