#pragma once

#include <array>
#include <chrono>
#include <string_view>
#include <utility>

#include "core/contracts/ISaveable.h"
#include "core/types/DamageSource.h"
#include "engine/scene/Component.h"

namespace keepward {

class AnalyticsEvent;
class Scene;

/// Records the play statistics of a run through the platform's analytics service: one event when
/// tracking starts, one for every level that ends, and four at the end of the run, each with the
/// player's id. Meanwhile it counts the towers built, the weapon swaps and the casts of each skill
/// slot. It is kept across scenes while the run lasts and saved with it. On a touch device it
/// records nothing.
class DataTracker final : public Component, public ISaveable {
 public:
  using Clock = std::chrono::system_clock;

  static inline Ref<DataTracker> Instance;
  static constexpr int kSkillSlots = 4;
  /// The preferences that count the runs ever ended and those won; the run-end screen counts them.
  static constexpr std::string_view kGamesPlayedKey = "GamesPlayed";
  static constexpr std::string_view kGamesWonKey = "GamesWon";
  /// The damage sources that "DamageSources" tells apart, by parameter name, in their order.
  static constexpr std::pair<std::string_view, DamageSource> kDamageParameters[] = {
      {"DS_HeroBaseAttack", DamageSource::HeroBaseAttack},
      {"DS_HeroCriticalAttack", DamageSource::HeroCriticalAttack},
      {"DS_HeroDamageReflection", DamageSource::DamageReflection},
      {"DS_ArcherTowers", DamageSource::ArcherTowers},
      {"DS_Mortars", DamageSource::Mortars},
      {"DS_Skill1", DamageSource::SwordBeam},
      {"DS_Skill2", DamageSource::Taunt},
      {"DS_Skill3", DamageSource::Ghost},
      {"DS_Skill4", DamageSource::SpawnBarbarian},
      {"DS_Summons", DamageSource::SummonBarbs},
      {"DS_Poison", DamageSource::Poison},
      {"DS_Burn", DamageSource::Burn},
      {"DS_Other", DamageSource::Other},
      // The mage towers, the huts and the valkyries deal damage too: without these the run's
      // totals would fall short of what was dealt. They come last, after the long-standing ones.
      {"DS_MageTowers", DamageSource::MageTowers},
      {"DS_BarbarianHuts", DamageSource::BarbarianHuts},
      {"DS_SummonValks", DamageSource::SummonValks},
  };

  /// A level ended: won, lost or given up.
  void LogLevelCompleted(bool isWin);
  /// The run is over; the counts of games played and won are already stored.
  void TrackAllGameOverMetrics(bool isWin);

  /// The preference "PlayerId", made from the service's user id the first time; either way
  /// written to the player's id file.
  std::string GetPlayerID();
  void InitializeTracking();
  /// Sends "GameStart". The run's start time is now, unless a restore has already set it.
  void TrackGameStart();
  /// Counts on the hero, the buildings and the weapons of the scenes loaded, each once.
  void SubscribeToEaseOfUnderstandingEvents();
  void TrackGameEndBasic(bool isWin);
  void TrackDamageSources(bool isWin);
  void LogBalanceMetrics(bool isWin);
  void LogEaseOfUnderstandingMetrics(bool isWin);
  void TrackCustomEvent(const AnalyticsEvent& event);

  void SaveState() override;
  void LoadStateAwake() override {}
  void LoadStateStart() override;

  std::string playerId;
  Clock::time_point startGameTime;
  /// Casts started from slots 1 to 4.
  std::array<int, kSkillSlots> nSkillsPlayed{};
  int nWeaponsSwapped = 0;
  int nTowersBuilt = 0;
  int nGamesPlayed = 0;
  /// From 0 to 1.
  float pctGamesWon = 0;

 private:
  void Awake() override;
  void Start() override;
  void HandleSceneLoaded();

  static bool IsMobile();
  Clock::time_point Now() const;

  template <int slot>
  void CountSkillCast() {
    ++nSkillsPlayed[slot];
  }
  void CountTowerBuilt() { ++nTowersBuilt; }
  void CountWeaponsSwapped() { ++nWeaponsSwapped; }

  /// Set by the start-up, after which the objects of every level scene loaded are hooked too.
  bool isCounting = false;
  /// A restore set the start time back; the start-up must not move it again.
  bool startTimeRestored = false;
};

}  // namespace keepward
