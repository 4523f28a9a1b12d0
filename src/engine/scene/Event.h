#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace keepward {

/// The bookkeeping that all events share, whatever their arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(const EventBase&) = delete;
  EventBase& operator=(const EventBase&) = delete;
  ~EventBase() { Clear(); }

  bool HasListeners() const;
  /// Ends every subscription of the listener.
  void Unsubscribe(const Object* listener) { Remove(listener->Handle(), nullptr); }
  /// Ends its latest subscription with this method, if there is one.
  template <class Method>
  requires std::is_member_function_pointer_v<Method>
  void Unsubscribe(const Object* listener, Method method) {
    const MethodKey key = KeyOf(method);
    Remove(listener->Handle(), &key);
  }
  void Clear();

 protected:
  using MethodKey = std::array<char, 2 * sizeof(void*)>;
  using Handler = std::function<void(void* arguments)>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    static_assert(sizeof(method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
  }

  void Add(const Object* listener, const MethodKey& key, Handler handler);
  void Notify(void* arguments) const;

 private:
  struct Subscriptions;
  void Remove(ObjectId listener, const MethodKey* key);

  std::shared_ptr<Subscriptions> subscriptions;
};

/// A synchronous, ordered, re-entrant notice. A subscription ends with its listener or with the
/// event. One made during `Raise` is not called by that `Raise`, nor is one that ended during it.
/// A handler takes all the arguments or none; if it throws, the later ones still run.
template <class... Args>
class Event : public EventBase {
 public:
  /// `handler` is a method of the listener, or any callable.
  template <class Listener, class Callable>
  void Subscribe(Listener* listener, Callable handler) {
    if constexpr (std::is_member_function_pointer_v<Callable>) {
      Add(listener, KeyOf(handler), Wrap(std::bind_front(handler, listener)));
    } else {
      Add(listener, {}, Wrap(std::move(handler)));
    }
  }

  void Raise(Args... args) const {
    Arguments arguments(args...);
    Notify(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Callable>
  static Handler Wrap(Callable callable) {
    return [callable = std::move(callable)]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<Callable&, Args&...>) {
        std::apply(callable, *static_cast<Arguments*>(arguments));
      } else {
        callable();
      }
    };
  }
};

}  // namespace keepward
