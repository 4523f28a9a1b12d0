#pragma once

#include <boost/describe/enum.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/math/OrderedMap.h"

namespace keepward {

/// Plays the background music: one looping source for each part of the game, of which exactly one
/// is heard. The first player to wake is kept across scenes, and follows the scenes as they load,
/// the run's phases, the shop and the waves. Nobody calls it; its volume follows the music
/// setting.
class MusicPlayer final : public Component {
 public:
  enum class MusicPhase { Empty, Menu, Level, Shop, Transition, Boss, BattlePrep };
  BOOST_DESCRIBE_NESTED_ENUM(MusicPhase, Empty, Menu, Level, Shop, Transition, Boss, BattlePrep)

  static inline Ref<MusicPlayer> Instance;

  /// Switches at once, without a fade. The phase that plays already goes on without restarting.
  void PlayMusic(MusicPhase phase);
  /// The music of the run's phase: preparation in a level, the walk between two maps, or the shop.
  void PlayMusicCurrentPhase();
  /// Every source at the music setting times its own volume as the scene set it.
  void UpdateMusicVolumes();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void HandleSceneLoaded(Ref<Scene> scene);
  void SubscribeGameplayEvents();
  void UnsubscribeGameplayEvents();
  void HandleNextWaveSet();
  void HandleWaveStarted();
  void HandleBossWaveSet();

  Ref<AudioSource> menuMusic;
  Ref<AudioSource> levelMusic;
  Ref<AudioSource> shopMusic;
  Ref<AudioSource> transitionMusic;
  Ref<AudioSource> bossMusic;
  Ref<AudioSource> battlePrepMusic;

  MusicPhase currentPhase = MusicPhase::Empty;
  /// Each phase's source and the volume that the scene gave it.
  OrderedMap<MusicPhase, std::pair<Ref<AudioSource>, float>> musicDict;

  DESIGNER_FIELDS(MusicPlayer, menuMusic, levelMusic, shopMusic, transitionMusic, bossMusic,
                  battlePrepMusic)
};

}  // namespace keepward
