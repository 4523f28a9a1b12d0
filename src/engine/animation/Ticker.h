#pragma once

#include <vector>

#include "engine/platform/Guarded.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace keepward {

/// Calls `Tick()` once a frame on each `T` for as long as it `WantsTick()`, so that one at rest
/// costs nothing. `T` befriends it and has a flag `ticking`.
template <class T, Phase kPhase>
class Ticker final : public System {
 public:
  Ticker() : System{kPhase} {}

  static void Add(T& member) {
    if (!std::exchange(member.ticking, true)) World::Get<Ticker>().members.emplace_back(&member);
  }

 private:
  void Run(Phase) override {
    // By index, because a tick may add members; those wait for the next frame.
    for (size_t i = 0, count = members.size(); i < count; ++i) {
      T* member = members[i].Get();
      if (member && member->WantsTick()) Guarded([&] { member->Tick(); });
    }
    std::erase_if(members, [](const Ref<T>& member) {
      if (!member) return true;
      member->ticking = member->WantsTick();
      return !member->ticking;
    });
  }

  std::vector<Ref<T>> members;
};

}  // namespace keepward
