#pragma once

namespace keepward {

class Collider;

/// A component that hears what the colliders of its object run into. Where the object has a
/// `PhysicsBody`, colliders on its descendants report to it too.
class IContactListener {
 public:
  virtual ~IContactListener() = default;

  /// `other` has begun to overlap an own collider, and one of the two is a trigger. Comes in the
  /// fixed step, and anew once either of them has been switched off and on.
  virtual void OnTriggerBegin(Collider& other) = 0;
};

}  // namespace keepward
