/*
 * Finds new contacts for colliders that have a listener and reports them. Colliders wait as
 * newcomers until the next step or ReportNow, become watchers if a listener is found, and are
 * dropped once their activation no longer matches. Look compares what a watcher touches with what
 * it touched last time and collects notices; Deliver then calls the listeners. Watchers stay in
 * ascending order of activation, which the binary search in ReportNow relies on.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <functional>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/IContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/Guarded.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

Ref<SceneObject> FindListeningObject(const Collider& collider) {
  // A listener on the collider's own object takes precedence over one beside a body. The choice is
  // made once, on admission, so a listener added later goes unnoticed until the collider is
  // switched on again.
  if (collider.GetComponent<IContactListener>()) return collider.GetObject();
  const auto body = collider.GetComponentInParent<PhysicsBody>();
  return body && body->GetComponent<IContactListener>() ? body->GetObject() : nullptr;
}

}  // namespace

void ContactTracker::Add(Collider& collider) {
  newcomers.push_back({&collider, collider.listing.activation});
}

void ContactTracker::Run(Phase) {
  AdmitNewcomers();
  std::erase_if(watchers, [](const Watcher& watcher) { return !watcher.self.Lasts(); });
  // Everyone looks before anyone is told, since a listener may change anything.
  std::vector<Notice> notices;
  for (Watcher& watcher : watchers) Look(watcher, notices);
  Deliver(notices);
}

void ContactTracker::ReportNow(Collider& collider) {
  AdmitNewcomers();
  const auto watcher =
      std::ranges::lower_bound(watchers, collider.listing.activation, {},
                               [](const Watcher& each) { return each.self.activation; });
  // A collider that is off has activation 0, which no watcher has, and one without a listener has
  // no watcher. Both end here.
  if (watcher == watchers.end() || watcher->self.activation != collider.listing.activation) return;
  std::vector<Notice> notices;
  // Look also updates the watcher's centre and touching list, so the next step does not report the
  // same lasting contacts again.
  Look(*watcher, notices);
  Deliver(notices);
}

void ContactTracker::AdmitNewcomers() {
  for (const Presence& newcomer : newcomers) {
    if (!newcomer.Lasts()) continue;
    if (const auto listener = FindListeningObject(*newcomer.collider)) {
      // With no last centre the first look covers no way, and with nothing touched yet it reports
      // whatever the collider already overlaps.
      watchers.push_back({newcomer, listener, std::nullopt, {}});
    }
  }
  newcomers.clear();
}

void ContactTracker::Look(Watcher& watcher, std::vector<Notice>& notices) {
  const Collider& self = *watcher.self.collider;
  const Shape shape = self.WorldShape();
  // Points from the present centre back to the last one. After a move from x = 0 to x = 2 it is
  // (-2, 0) and the way is searched; after a move to x = 4 it exceeds the limit of 3 and only the
  // present place counts.
  Vec2 wayBack = watcher.lastCenter.value_or(shape.Center()) - shape.Center();
  if (Length(wayBack) > kLongestSweep) wayBack = Vec2(0);
  watcher.lastCenter = shape.Center();
  const Rect swept = shape.Bounds().Union(shape.Moved(wayBack).Bounds());

  LayerMask layers = self.contactLayers;
  if (const Layer own = self.Owner().GetLayer(); own != Layer()) layers.bits &= ~own.Bit();

  const auto firstNotice = std::ssize(notices);
  nowTouching.clear();
  const auto examine = [&](Collider& other, const Shape& otherShape) {
    if (!self.isTrigger && !other.isTrigger) return true;
    // The index may offer colliders beyond the area, hence the exact check. Anything on or below
    // the listener's object is passed over, so an object does not run into its own parts.
    if (!swept.Overlaps(otherShape.Bounds()) || other.Owner().IsUnder(*watcher.listener)) {
      return true;
    }
    const uint64_t activation = other.listing.activation;
    const bool touches = shape.Overlaps(otherShape);
    // This has to come before the check for known contacts: a lasting contact missing from the new
    // list would be reported afresh in the next step.
    if (touches) nowTouching.push_back(activation);
    if (std::ranges::binary_search(watcher.touching, activation)) return true;
    // Something passed on the way but no longer touched is reported without being remembered. With
    // a trigger at x = 1 and a move from 0 to 2, there is one notice now and another if the
    // collider comes back through.
    if (touches || shape.OverlapsAlong(wayBack, otherShape)) {
      const Vec2 start = shape.Center() + wayBack;
      notices.push_back({watcher.self,
                         {&other, activation},
                         watcher.listener,
                         Distance(start, otherShape.ClosestPoint(start))});
    }
    return true;
  };
  World::Get<ColliderIndex>().Search(swept, layers, std::ref(examine));

  std::ranges::sort(nowTouching);
  watcher.touching = nowTouching;
  // What lay first in its way is met first.
  std::ranges::sort(notices.begin() + firstNotice, notices.end(), {}, [](const Notice& notice) {
    return std::pair(notice.distance, notice.other.activation);
  });
}

void ContactTracker::Deliver(const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) {
    if (!notice.listener) continue;
    for (const auto& listener : notice.listener->GetComponents<IContactListener>()) {
      // Checked again before each listener, because the one before may have switched off or
      // destroyed either collider.
      if (!notice.self.Lasts() || !notice.other.Lasts()) break;
      if (!listener.As<Component>()->IsActiveAndEnabled()) continue;
      Guarded([&] { listener->OnTriggerBegin(*notice.other.collider); });
    }
  }
}

}  // namespace keepward
