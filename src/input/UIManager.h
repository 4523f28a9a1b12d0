#pragma once

#include "core/scenes/DontDestroyOnLoadManager.h"

namespace keepward {

class AudioSource;
class IModalPanel;
class SettingsManager;

/// Knows for the whole scene whether a modal panel is open, by counting the opens and closes of
/// every `IModalPanel`, and after each close sets the pace the game should go on at: paused while
/// a panel is still open, the player's game speed otherwise. The tower menu counts twice, once as
/// a panel and once as a "fake" one, which pauses the game only if the player asked for that. A
/// panel that never pauses (the level-won screen) counts as open but holds no pause.
class UIManager final : public Component {
 public:
  static inline Ref<UIManager> Instance;

  /// The tower menu counts too.
  bool IsInUI() const { return nUIsOpen > 0; }
  bool IsInFakeUI() const { return nFakeUIsOpen > 0; }
  /// Whether a panel other than the tower menu is open.
  bool IsInRealUI() const { return nUIsOpen > nFakeUIsOpen; }
  /// As at the end of the last frame, so that a click that closed a panel can be told apart.
  bool WasInUILastFrame() const { return _nUIsOpenPrev > 0; }
  int NUIsOpen() const { return _nUIsOpenPrev; }

  /// 0 while a panel that pauses is open, or a tower menu that the player lets pause; the game
  /// speed otherwise.
  float GetRightTimeScale() const;
  void AssignRightTimeScale();
  /// The part of the battle's interface that no notch covers; none outside a battle.
  Ref<SceneObject> GetSafeArea() const { return safeAreaPanel; }

  /// Pauses every sound of the scene that is playing.
  void PauseAllAudio();
  /// Lets on every paused one of those.
  void ResumeAllAudio();

  /// After every open and close.
  Event<> OnUIStateChanged;

  Ref<SceneObject> safeAreaPanel;
  int nUIsOpen = 0;
  int nFakeUIsOpen = 0;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void HandleOpen();
  void HandleClose();
  void HandleFakeOpen();
  void HandleFakeClose();
  void HandleRunningOpen();
  void HandleRunningClose();
  void HandlePreferenceChanged();
  Routine RememberCountAtEndOfFrames();

  Ref<SettingsManager> _settingsManager;
  std::vector<Ref<AudioSource>> allAudioSources;
  bool _shouldPauseOnFakeUI = false;
  int _nUIsOpenPrev = 0;
  /// The open panels that never pause, counted in `nUIsOpen` too.
  int _nRunningUIsOpen = 0;

  DESIGNER_FIELDS(UIManager, safeAreaPanel)
};

}  // namespace keepward
