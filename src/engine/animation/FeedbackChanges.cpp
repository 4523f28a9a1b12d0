#include "engine/animation/FeedbackChanges.h"

#include "engine/animation/Appearance.h"
#include "engine/animation/Ease.h"
#include "engine/platform/Failure.h"

namespace keepward {

// In all three, `rest` is worked out anew only after someone else changed the value, so that an
// undisturbed object returns to exactly where it was.

void ScaleChange::Show(SceneObject& object, float amount) {
  constexpr float kSmallest = 1e-4f;  // A factor of 0 could not be divided out again.
  Apply(object, glm::max(Blend(from, to, amount), kSmallest));
}

void ScaleChange::Apply(SceneObject& object, Vec2 factor) {
  if (object.LocalScale() != rest * applied) rest = object.LocalScale() / applied;
  applied = factor;
  object.SetLocalScale(rest * applied);
}

void MoveChange::Show(SceneObject& object, float amount) { Apply(object, Blend(from, to, amount)); }

void MoveChange::Apply(SceneObject& object, Vec2 offset) {
  if (object.LocalPosition() != rest + applied) rest = object.LocalPosition() - applied;
  applied = offset;
  object.SetLocalPosition(rest + applied);
}

void RotateChange::Show(SceneObject& object, float amount) {
  Apply(object, Blend(from, to, amount));
}

void RotateChange::Apply(SceneObject& object, float degrees) {
  if (object.LocalRotation() != rest + applied) rest = object.LocalRotation() - applied;
  applied = degrees;
  object.SetLocalRotation(rest + applied);
}

template <class Value>
void Replacement<Value>::Show(SceneObject& object, float amount) {
  // Letting go here means that the next play starts from what the game has set meanwhile.
  if (amount == 0 && !from) return Restore(object);
  if (!initial) initial = Get(object);
  Set(object, Blend(from.value_or(*initial), to, amount));
}

template <class Value>
void Replacement<Value>::Restore(SceneObject& object) {
  if (initial) Set(object, *std::exchange(initial, {}));
}

template struct Replacement<Color>;
template struct Replacement<float>;

Color ColorChange::Get(const SceneObject& object) const { return Appearance::GetColor(object); }

void ColorChange::Set(const SceneObject& object, Color value) const {
  Appearance::SetColor(object, value);
}

float FadeChange::Get(const SceneObject& object) const { return Appearance::GetAlpha(object); }

void FadeChange::Set(const SceneObject& object, float value) const {
  Appearance::SetAlpha(object, Clamp01(value));
}

MaterialFloat MaterialChange::Property() const {
  const auto found = MaterialProperties::FindFloat(property);
  if (!found) throw Failure(fmt::format("materials have no number '{}'", property));
  return *found;
}

float MaterialChange::Get(const SceneObject& object) const {
  return Appearance::GetMaterialFloat(object, Property());
}

void MaterialChange::Set(const SceneObject& object, float value) const {
  Appearance::SetMaterialFloat(object, Property(), value);
}

}  // namespace keepward
