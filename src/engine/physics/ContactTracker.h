#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

namespace keepward {

/// Tells each `IContactListener` what its colliders have run into, in every fixed step. Only
/// colliders with a listener look, and they look along the whole way that they came since the last
/// step, so nothing fast slips through.
class ContactTracker final : public System {
 public:
  /// A longer move between two steps is a jump, which touches nothing on the way.
  static constexpr float kLongestSweep = 3;

  ContactTracker() : System({Phase::Physics}) {}

  /// Takes in a collider that was just switched on. It is dropped again once it is off.
  void Add(Collider& collider);
  void ReportNow(Collider& collider);

 private:
  /// A collider during one spell of being switched on.
  struct Presence {
    Ref<Collider> collider;
    uint64_t activation = 0;

    bool Lasts() const { return collider && collider->listing.activation == activation; }
  };
  /// A collider whose listener wants its contacts, and what it touched at the last step.
  struct Watcher {
    Presence self;
    Ref<SceneObject> listener;
    std::optional<Vec2> lastCenter;
    std::vector<uint64_t> touching;  // Activations, in ascending order.
  };
  /// A contact found in a step, delivered with the others, the nearest first.
  struct Notice {
    Presence self;
    Presence other;
    Ref<SceneObject> listener;
    float distance;
  };

  void Run(Phase phase) override;
  void AdmitNewcomers();
  void Look(Watcher& watcher, std::vector<Notice>& notices);
  static void Deliver(const std::vector<Notice>& notices);

  std::vector<Presence> newcomers;
  std::vector<Watcher> watchers;  // In order of activation.
  std::vector<uint64_t> nowTouching;
};

}  // namespace keepward
