#include "engine/scene/Event.h"

#include <algorithm>

#include "engine/platform/Guarded.h"

namespace keepward {

/// The listeners of one event, in the order they subscribed.
struct EventBase::Subscriptions {
  /// One subscription.
  struct Entry {
    ObjectId listener;
    MethodKey key;
    // On the heap, so that it stays put while it runs and the list grows.
    std::unique_ptr<Handler> handler;
  };

  /// Ended entries are dropped only while nobody walks the list.
  void Prune() {
    if (raising > 0) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.listener.IsAlive(); });
  }

  std::vector<Entry> entries;
  int raising = 0;
};

bool EventBase::HasListeners() const {
  return subscriptions && std::ranges::any_of(subscriptions->entries, [](const auto& entry) {
           return entry.listener.IsAlive();
         });
}

void EventBase::Clear() {
  if (!subscriptions) return;
  for (auto& entry : subscriptions->entries) entry.listener = {};
  subscriptions.reset();
}

void EventBase::Add(const Object* listener, const MethodKey& key, Handler handler) {
  if (!subscriptions) subscriptions = std::make_shared<Subscriptions>();
  auto& entries = subscriptions->entries;
  if (entries.size() == entries.capacity()) subscriptions->Prune();
  entries.push_back({listener->Handle(), key, std::make_unique<Handler>(std::move(handler))});
}

void EventBase::Remove(ObjectId listener, const MethodKey* key) {
  if (!subscriptions) return;
  auto& entries = subscriptions->entries;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->listener != listener || (key && entry->key != *key)) continue;
    entry->listener = {};
    if (key) break;
  }
}

void EventBase::Notify(void* arguments) const {
  // A handler may destroy the event itself.
  const std::shared_ptr<Subscriptions> list = subscriptions;
  if (!list) return;

  bool sawEnded = false;
  ++list->raising;
  for (size_t i = 0, count = list->entries.size(); i < count; ++i) {
    if (list->entries[i].listener.IsAlive()) {
      Guarded([&] { (*list->entries[i].handler)(arguments); });
    } else {
      sawEnded = true;
    }
  }
  --list->raising;
  if (sawEnded) list->Prune();
}

}  // namespace keepward
