#pragma once

#include "engine/ui/UiRect.h"

namespace keepward {

/// A component that works with the rectangle of its object.
class UiComponent : public Component {
 public:
  Ref<UiRect> GetRect() const {
    if (!rect) rect = UiRect::Of(GetObject());
    return rect;
  }

 protected:
  /// Whoever overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override { MarkLayoutDirty(); }

  /// Has the layout that this object takes part in rebuilt before the next drawing.
  void MarkLayoutDirty() const;
  /// Sets a field that the layout depends on.
  template <class T>
  void SetLayoutField(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkLayoutDirty();
  }

 private:
  mutable Ref<UiRect> rect;
};

}  // namespace keepward
