/*
 * Keeps one player alive across scenes and plays the music of one phase at a time. Awake collects
 * the sources with their authored volumes, and Start begins to listen for scene loads. A loaded
 * main menu brings back the menu music; any other scene but the loading screen has its gameplay
 * singletons subscribed to, and their events then choose the phase. Every change of track goes
 * through PlayMusic, which stops all sources before it starts one.
 */
#include "menus/audio/MusicPlayer.h"

#include "battle_ui/shop/ShopUI.h"
#include "core/saving/SaveManager.h"
#include "core/scenes/DontDestroyOnLoadManager.h"
#include "core/scenes/SceneNames.h"
#include "core/util/CustomDebug.h"
#include "enemies/WaveManager.h"
#include "engine/scene/SceneManager.h"
#include "menus/settings/GameOptions.h"
#include "run/RunManager.h"

namespace keepward {
void MusicPlayer::Awake() {
  // A scene's own player gives way to the one that plays already; its object goes at the end of
  // the frame, and its subscriptions with it.
  if (BecomeUnique(Instance, this)) KeepAcrossScenes(GetObject());
  GameOptions::Get().OnVolumeChanged.Subscribe(this, &MusicPlayer::UpdateMusicVolumes);

  musicDict.clear();
  const std::pair<MusicPhase, Ref<AudioSource>> sources[] = {
      {MusicPhase::Menu, menuMusic}, {MusicPhase::Level, levelMusic},
      {MusicPhase::Shop, shopMusic}, {MusicPhase::Transition, transitionMusic},
      {MusicPhase::Boss, bossMusic}, {MusicPhase::BattlePrep, battlePrepMusic}};
  for (const auto& [phase, source] : sources) {
    // The volume must be read before UpdateMusicVolumes scales it. A missing source leaves its
    // phase out of the map.
    if (source) musicDict[phase] = {source, source->Volume()};
  }
  UpdateMusicVolumes();
}

void MusicPlayer::Start() {
  // One that gave way does not start: its music would play beside the live player's.
  if (Instance != this) return;
  Scenes().OnSceneLoaded.Subscribe(this, &MusicPlayer::HandleSceneLoaded);
  const std::string& scene = Scenes().Active()->Name();
  CustomDebug::Log("Music starts in scene {}", scene);
  if (scene == SceneNames::kMainMenu) {
    PlayMusic(MusicPhase::Menu);
  } else if (scene != SceneNames::kLoadingScreen) {
    // Only listens here: the music starts with the first gameplay event.
    SubscribeGameplayEvents();
  }
}

void MusicPlayer::UpdateMusicVolumes() {
  const float volume = GameOptions::Get().GetMusicVolume();
  for (const auto& [phase, entry] : musicDict) {
    // Scales from the authored volume, not the current one, so repeated changes do not compound:
    // 0.5 at a setting of 0.4 gives 0.2.
    if (entry.first) entry.first->SetVolume(volume * entry.second);
  }
}

void MusicPlayer::PlayMusic(MusicPhase phase) {
  CustomDebug::Log("Playing Music for: {} - curr phase = {}", EnumName(phase),
                   EnumName(currentPhase));
  // Asking for the current phase again leaves its track running instead of restarting it.
  if (phase == currentPhase) return;
  currentPhase = phase;
  for (const auto& [each, entry] : musicDict) {
    if (entry.first) entry.first->Stop();
  }
  // A phase without a source still becomes current, and is silent.
  if (const auto found = musicDict.find(phase); found != musicDict.end() && found->second.first) {
    found->second.first->Play();
  }
}

void MusicPlayer::PlayMusicCurrentPhase() {
  if (!RunManager::Instance) return;
  switch (RunManager::Instance->Phase) {
    case PhaseType::Level:
      // The level phase opens with the preparation music; HandleWaveStarted brings in the level
      // track.
      PlayMusic(MusicPhase::BattlePrep);
      break;
    case PhaseType::Shop:
      PlayMusic(MusicPhase::Shop);
      break;
    case PhaseType::Transition:
      PlayMusic(MusicPhase::Transition);
      break;
  }
}

void MusicPlayer::HandleSceneLoaded(Ref<Scene> scene) {
  const std::string& name = scene->Name();
  CustomDebug::Log("Music hears that scene {} has loaded", name);
  // The loading screen matches neither branch, so the music carries on through it.
  if (name == SceneNames::kMainMenu) {
    UnsubscribeGameplayEvents();
    PlayMusic(MusicPhase::Menu);
  } else if (name != SceneNames::kLoadingScreen) {
    SubscribeGameplayEvents();
    // Catches up with a phase that began before the subscriptions were made, whose event went
    // unheard.
    PlayMusicCurrentPhase();
  }
}

void MusicPlayer::SubscribeGameplayEvents() {
  // The save coordinator outlives the scene, so it would otherwise be heard twice after a retry.
  UnsubscribeGameplayEvents();
  // A scene may lack any of them, such as a menu that shows a level; what it has is heard.
  if (const auto saves = SaveManager::Instance) {
    saves->OnAllLoaded.Subscribe(this, &MusicPlayer::PlayMusicCurrentPhase);
  }
  if (const auto runs = RunManager::Instance) {
    runs->OnStartLevelPhase.Subscribe(this, [this] { PlayMusic(MusicPhase::BattlePrep); });
    runs->OnStartTransitionPhase.Subscribe(this, [this] { PlayMusic(MusicPhase::Transition); });
  }
  if (const auto shop = ShopUI::Instance) {
    shop->OnOpenShopUI.Subscribe(this, [this] { PlayMusic(MusicPhase::Shop); });
    shop->OnCloseShopUI.Subscribe(this, [this] { PlayMusic(MusicPhase::Transition); });
  }
  if (const auto waves = WaveManager::Instance) {
    waves->OnNextWaveSet.Subscribe(this, &MusicPlayer::HandleNextWaveSet);
    waves->OnWaveStarted.Subscribe(this, &MusicPlayer::HandleWaveStarted);
    waves->OnBossWaveSet.Subscribe(this, &MusicPlayer::HandleBossWaveSet);
  }
}

void MusicPlayer::UnsubscribeGameplayEvents() {
  // Mirrors SubscribeGameplayEvents: an event added there needs its line here too, or it would be
  // heard twice after the next scene load.
  if (SaveManager::Instance) SaveManager::Instance->OnAllLoaded.Unsubscribe(this);
  if (const auto runs = RunManager::Instance) {
    runs->OnStartLevelPhase.Unsubscribe(this);
    runs->OnStartTransitionPhase.Unsubscribe(this);
  }
  if (const auto shop = ShopUI::Instance) {
    shop->OnOpenShopUI.Unsubscribe(this);
    shop->OnCloseShopUI.Unsubscribe(this);
  }
  if (const auto waves = WaveManager::Instance) {
    waves->OnNextWaveSet.Unsubscribe(this);
    waves->OnWaveStarted.Unsubscribe(this);
    waves->OnBossWaveSet.Unsubscribe(this);
  }
}

// Boss music, once set, outlasts both the next-wave and the wave-start event. The run's level or
// transition phase, the shop or the main menu replaces it.
void MusicPlayer::HandleNextWaveSet() {
  if (currentPhase != MusicPhase::Boss) PlayMusic(MusicPhase::BattlePrep);
}

void MusicPlayer::HandleWaveStarted() {
  if (currentPhase != MusicPhase::Boss) PlayMusic(MusicPhase::Level);
}

void MusicPlayer::HandleBossWaveSet() {
  CustomDebug::Log("Playing Boss Music");
  PlayMusic(MusicPhase::Boss);
}

}  // namespace keepward
