#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace keepward {

/// Turns all the mastery XP ever earned into the player's mastery level, which unlocks relics and
/// items of the collection, and keeps the player's choice to unlock everything.
class MasteryManager final : public Component {
 public:
  static inline Ref<MasteryManager> Instance;
  /// The preference that holds all the mastery XP ever earned; the mastery bar adds to it.
  static constexpr std::string_view kTotalXPKey = "TotalMasteryXP";

  /// The level that a total of XP reaches: 300 XP for level 2, and 50 more for each level after.
  static int LevelForXP(int totalXP);
  void CalculateLevel(int totalXP) { _level = LevelForXP(totalXP); }
  /// The XP from the level before to this one.
  static int GetXPToLevel(int level) { return 50 * level + 200; }
  int GetMasteryLevel() const { return _level; }
  void UpdateLevel(int level);
  void SetAllUnlocked(bool shouldUnlockAll);
  bool IsAllUnlockedActivated() const { return _allUnlocked; }

  /// Raised when the level or the choice to unlock everything changes.
  Event<> OnMasteryLevelChanged;

  int _level = 1;
  bool _allUnlocked = false;

 private:
  void Awake() override;
};

}  // namespace keepward
