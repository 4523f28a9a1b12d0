#pragma once

#include <optional>

#include "engine/content/Fields.h"
#include "engine/graphics/MaterialProperties.h"
#include "engine/scene/SceneObject.h"

// The gradual steps of a feedback chain. `Show` takes an eased amount, from 0 at `from` to 1 at
// `to`; `Restore` undoes all of it.
//
// Those of placement are relative and only apply differences, so that they go together with each
// other and with whatever else moves, turns or mirrors the object.

namespace keepward {

/// Multiplies the scale.
struct ScaleChange {
  void Show(SceneObject& object, float amount);
  void Restore(SceneObject& object) { Apply(object, Vec2(1)); }

  Vec2 from{1};
  Vec2 to{1};

 private:
  void Apply(SceneObject& object, Vec2 factor);

  Vec2 rest{1};
  Vec2 applied{1};

  DESIGNER_FIELDS(ScaleChange, from, to)
};

/// Adds to the local position.
struct MoveChange {
  void Show(SceneObject& object, float amount);
  void Restore(SceneObject& object) { Apply(object, Vec2(0)); }

  Vec2 from{0};
  Vec2 to{0};

 private:
  void Apply(SceneObject& object, Vec2 offset);

  Vec2 rest{0};
  Vec2 applied{0};

  DESIGNER_FIELDS(MoveChange, from, to)
};

/// Adds degrees to the rotation.
struct RotateChange {
  void Show(SceneObject& object, float amount);
  void Restore(SceneObject& object) { Apply(object, 0); }

  float from = 0;
  float to = 0;

 private:
  void Apply(SceneObject& object, float degrees);

  float rest = 0;
  float applied = 0;

  DESIGNER_FIELDS(RotateChange, from, to)
};

/// Replaces a value, and remembers what it was. Without `from` it starts from that.
template <class Value>
struct Replacement {
  virtual ~Replacement() = default;
  void Show(SceneObject& object, float amount);
  void Restore(SceneObject& object);
  /// Throws if the object has no such value.
  void Check(const SceneObject& object) const { Get(object); }

  std::optional<Value> from;
  Value to{};

 private:
  virtual Value Get(const SceneObject& object) const = 0;
  virtual void Set(const SceneObject& object, Value value) const = 0;

  std::optional<Value> initial;
};

/// Changes the colour of a sprite, a rig or a graphic.
struct ColorChange final : Replacement<Color> {
 private:
  Color Get(const SceneObject& object) const override;
  void Set(const SceneObject& object, Color value) const override;

  DESIGNER_FIELDS(ColorChange, from, to)
};

/// Changes the opacity of those, or of a canvas group.
struct FadeChange final : Replacement<float> {
 private:
  float Get(const SceneObject& object) const override;
  void Set(const SceneObject& object, float value) const override;

  DESIGNER_FIELDS(FadeChange, from, to)
};

/// Changes a number of the object's material, for this object alone.
struct MaterialChange final : Replacement<float> {
  std::string property = "HitEffectGlow";

 private:
  MaterialFloat Property() const;
  float Get(const SceneObject& object) const override;
  void Set(const SceneObject& object, float value) const override;

  DESIGNER_FIELDS(MaterialChange, property, from, to)
};

}  // namespace keepward
