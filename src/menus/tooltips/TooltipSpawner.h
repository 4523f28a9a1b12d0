#pragma once

#include <array>

#include "core/contracts/ITooltipDisplayable.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/Notices.h"

namespace keepward {

/// A light tooltip of an element's own: a copy of a template made under the element's canvas when
/// the pointer enters it, filled, hung from the corner of the element that faces the middle of
/// the screen, and destroyed when the pointer leaves.
class TooltipSpawner : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void ClearTooltip();

  /// Corners are numbered 0 bottom left, 1 top left, 2 top right, 3 bottom right.
  static int GetCornerIndex(bool below, bool right);
  /// The (element corner, tooltip corner) that are put together for an element at `position` on
  /// a screen of that size: the tooltip hangs towards the middle of the screen.
  static std::array<int, 2> PairedCorners(Vec2 position, Vec2Int screenSize);
  /// How far the tooltip moves to put its paired corner on the element's.
  static Vec2 PlacementOffset(Vec2 elementPosition, const std::array<Vec2, 4>& elementCorners,
                              const std::array<Vec2, 4>& tooltipCorners, Vec2Int screenSize);

  Ref<SceneObject> GetTooltip() const { return tooltip; }
  /// Whether a pointer exit leaves the tooltip: the pointer is still on the element's rectangle
  /// (its left and bottom edges in, its right and top edges out), and nothing else has come over
  /// the element there.
  bool KeepsTooltipOnExit(const PointerEvent& event);

  Template tooltipPrefab;

 protected:
  virtual void UpdateTooltip(const Ref<SceneObject>& shown) = 0;
  virtual bool CanCreateTooltip() const = 0;

  void OnDisable() override { ClearTooltip(); }
  void OnDestroy() override { ClearTooltip(); }

 private:
  void PlaceTooltip();

  Ref<SceneObject> tooltip;

  DESIGNER_FIELDS(TooltipSpawner, tooltipPrefab)
};

/// Shows an item's title and text at a level in the "Title" and "Body" of its tooltip.
class SlotTooltipSpawner final : public TooltipSpawner {
 public:
  /// Keeps them for the next time the tooltip opens.
  void SetDisplayable(Ref<ITooltipDisplayable> assignedItem, int itemLevel) {
    itemSlot = assignedItem;
    level = itemLevel;
  }

 protected:
  void UpdateTooltip(const Ref<SceneObject>& shown) override;
  bool CanCreateTooltip() const override { return true; }

 private:
  Ref<ITooltipDisplayable> itemSlot;
  int level = 1;

  DESIGNER_FIELDS(SlotTooltipSpawner, level)
};

}  // namespace keepward
