#pragma once

#include "core/scenes/DontDestroyOnLoadManager.h"

namespace keepward {

/// A component of which there is only one, kept across scenes if its object has no parent.
template <class T>
class Singleton : public Component {
 public:
  static Ref<T> Instance() { return instance; }

 protected:
  void Awake() override {
    BecomeUnique(instance, static_cast<T*>(this));
    if (!GetObject()->Parent()) KeepAcrossScenes(GetObject());
  }

 private:
  static inline Ref<T> instance;
};

/// Keeps its object across scenes, and does nothing else.
class BaseSingleton final : public Singleton<BaseSingleton> {};

}  // namespace keepward
