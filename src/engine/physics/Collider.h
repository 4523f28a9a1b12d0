#pragma once

#include "engine/physics/BoundsIndex.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace keepward {

/// Gives its object an area that queries can find and that can touch other areas. It is on its
/// object's layer and follows its placement. Colliders never push anything.
class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value) { isTrigger = value; }
  Vec2 Offset() const { return offset; }
  void SetOffset(Vec2 value);
  /// The layers that this collider's listeners hear about. Its own layer never counts unless that
  /// is "Default": a crowd on one layer must not pay for every pair in it.
  void SetContactLayers(LayerMask value) { contactLayers = value; }

  /// These three are always up to date, and also answer for a collider that is switched off.
  Shape WorldShape() const { return Place(Owner().WorldTransform()); }
  Rect Bounds() const { return WorldShape().Bounds(); }
  Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

  /// Reports at once what the next fixed step would. For a flight that ends between two steps.
  void ReportContactsNow();

 protected:
  virtual Shape Place(const Affine& placement) const = 0;
  /// To be called when a measurement has changed.
  void Reshape();

  void OnEnable() final;
  void OnDisable() final;
  void OnTransformChanged() noexcept final { Reshape(); }

  Vec2 offset{0};

 private:
  friend class ColliderIndex;
  friend class ContactTracker;

  bool isTrigger = false;
  LayerMask contactLayers;

  /// What the index knows of the collider while it is switched on.
  struct Listing {
    uint64_t activation = 0;  // Counts up with every switching on of any collider; 0 when off.
    Shape shape = Shape::Circle(Vec2(0), 0);
    int layerSlot = -1;
    BoundsIndex::Entry entry;
    bool stale = false;
  } listing;

  DESIGNER_FIELDS(Collider, offset, isTrigger, contactLayers)
};

/// A rectangle, centred on its offset.
class BoxCollider final : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

 private:
  Shape Place(const Affine& placement) const override;

  Vec2 size{1};

  DESIGNER_FIELDS(BoxCollider, size)
};

/// A circle. Under an uneven scale it stays round and takes the larger factor.
class CircleCollider final : public Collider {
 public:
  float Radius() const { return radius; }

 private:
  Shape Place(const Affine& placement) const override;

  float radius = 0.5f;

  DESIGNER_FIELDS(CircleCollider, radius)
};

enum class CapsuleDirection { Vertical, Horizontal };
BOOST_DESCRIBE_ENUM(CapsuleDirection, Vertical, Horizontal)

/// The capsule that fills a rectangle; a circle where the rectangle is too short for one.
Shape CapsuleWithin(Vec2 center, Vec2 size, CapsuleDirection direction, float degrees = 0);

/// A rectangle with two half-round ends.
class CapsuleCollider final : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);
  CapsuleDirection GetDirection() const { return direction; }

 private:
  Shape Place(const Affine& placement) const override;

  Vec2 size{0.5f, 1};
  CapsuleDirection direction = CapsuleDirection::Vertical;

  DESIGNER_FIELDS(CapsuleCollider, size, direction)
};

}  // namespace keepward
