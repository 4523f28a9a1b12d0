#pragma once

#include <deque>
#include <vector>

#include "engine/animation/DamageNumber.h"
#include "engine/content/Definition.h"

namespace keepward {

class UiRect;

/// One kind of floating number: how it looks and moves, and the objects that show it, which are
/// used again and again. They belong to the scene that was active when they were made.
class DamageNumberPool final : public Definition {
 public:
  /// Makes the objects for a busy fight ahead of time.
  void Prewarm();

  Ref<DamageNumber> Spawn(Vec2 worldPosition, float number);
  /// Under `parent`, at a position from its middle. It takes no part in layout or pointing.
  Ref<DamageNumber> SpawnInInterface(Ref<UiRect> parent, Vec2 anchoredPosition, float number);

  /// The numbers that are showing, oldest first.
  std::vector<Ref<DamageNumber>> Showing() const;

 private:
  /// Least recently used first.
  using Queue = std::deque<Ref<DamageNumber>>;

  /// Nothing if a new one must be made.
  Ref<DamageNumber> Reuse(Queue& queue) const;
  Ref<DamageNumber> CreateInWorld() const;
  Ref<DamageNumber> CreateInInterface(Ref<SceneObject> parent) const;

  DamageNumberStyle style;
  int prewarmCount = 30;
  /// Beyond this many at once, the oldest makes way.
  int maxCount = 150;

  Queue inWorld;
  Queue inInterface;

  DESIGNER_FIELDS(DamageNumberPool, style, prewarmCount, maxCount)
};

}  // namespace keepward
