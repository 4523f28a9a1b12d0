#pragma once

#include "support/DeviceTest.h"
#include "support/Hand.h"

namespace keepward {

/// A world whose interface the test works by hand.
class InterfaceTest : public DeviceTest {
 protected:
  /// Instantiates a template as the screen under test, and lays it out.
  void Open(std::string yaml) {
    screen = Make(std::move(yaml));
    RunFrames();
  }
  /// The object at that path under the screen. Throws if there is none.
  Ref<SceneObject> At(std::string_view path) const {
    const Ref<SceneObject> found = screen->Find(path);
    if (!found) throw std::invalid_argument(fmt::format("the screen has no '{}'", path));
    return found;
  }
  template <class T>
  Ref<T> At(std::string_view path) const {
    return At(path)->GetComponent<T>();
  }

  Ref<SceneObject> screen;
  Hand hand;
};

}  // namespace keepward
