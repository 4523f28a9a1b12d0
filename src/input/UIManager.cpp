#include "input/UIManager.h"

#include "core/util/CustomDebug.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Find.h"
#include "input/IModalPanel.h"
#include "input/TimeControl.h"
#include "menus/settings/SettingsManager.h"
#include "run/EndlessModeManager.h"
#include "run/PhaseTransitionsManager.h"

namespace keepward {

float UIManager::GetRightTimeScale() const {
  const float gameSpeed = TimeControl::Instance ? TimeControl::Instance->GetCurrentTimeScale() : 1;
  if (nUIsOpen > nFakeUIsOpen + _nRunningUIsOpen) return 0;
  return nFakeUIsOpen > 0 && _shouldPauseOnFakeUI ? 0 : gameSpeed;
}

void UIManager::AssignRightTimeScale() { Time::SetScale(GetRightTimeScale()); }

void UIManager::PauseAllAudio() {
  allAudioSources = FindAllOfType<AudioSource>();
  for (const Ref<AudioSource>& source : allAudioSources) {
    if (source->IsPlaying()) source->Pause();
  }
}

void UIManager::ResumeAllAudio() {
  for (const Ref<AudioSource>& source : allAudioSources) {
    if (source && !source->IsPlaying()) source->Resume();
  }
}

// Panels on objects that are still hidden are found too: a panel shows itself when it opens.
void UIManager::Awake() {
  if (!BecomeUnique(Instance, this)) return;
  for (const Ref<IModalPanel>& panel : FindAllOfType<IModalPanel>(Inactive::Include)) {
    if (panel->PausesOnlyOnRequest()) {
      panel->OpenedEvent().Subscribe(this, &UIManager::HandleFakeOpen);
      panel->ClosedEvent().Subscribe(this, &UIManager::HandleFakeClose);
    } else if (panel->NeverPauses()) {
      panel->OpenedEvent().Subscribe(this, &UIManager::HandleRunningOpen);
      panel->ClosedEvent().Subscribe(this, &UIManager::HandleRunningClose);
    } else {
      panel->OpenedEvent().Subscribe(this, &UIManager::HandleOpen);
      panel->ClosedEvent().Subscribe(this, &UIManager::HandleClose);
    }
  }
  // The fades between two maps and the offer of endless play hold up the player as a panel does.
  for (const auto& transitions : FindAllOfType<PhaseTransitionsManager>(Inactive::Include)) {
    transitions->OnOpenUI.Subscribe(this, &UIManager::HandleOpen);
    transitions->OnCloseUI.Subscribe(this, &UIManager::HandleClose);
  }
  for (const auto& endless : FindAllOfType<EndlessModeManager>(Inactive::Include)) {
    endless->OnOpenUI.Subscribe(this, &UIManager::HandleOpen);
    endless->OnCloseUI.Subscribe(this, &UIManager::HandleClose);
  }
  allAudioSources = FindAllOfType<AudioSource>();
  _settingsManager = FindOfType<SettingsManager>();
  if (_settingsManager) {
    _settingsManager->OnPreferenceChanged.Subscribe(this, &UIManager::HandlePreferenceChanged);
  }
}

void UIManager::OnEnable() {
  if (Instance == this) StartRoutine(RememberCountAtEndOfFrames());
}

// The counts are not reset here: a panel that opened as the scene began is open still.
void UIManager::Start() {
  _shouldPauseOnFakeUI = _settingsManager && _settingsManager->ShouldAutoPauseTowerUI();
}

void UIManager::HandleOpen() {
  CustomDebug::Log("A panel opens over {} open ones", nUIsOpen);
  ++nUIsOpen;
  OnUIStateChanged.Raise();
}

// A close without its open would leave the count below zero, and the next panel would not count.
void UIManager::HandleClose() {
  if (nUIsOpen > 0) {
    --nUIsOpen;
  } else {
    Log::Warning("A panel closed that was never counted as open");
  }
  ResumeAllAudio();
  AssignRightTimeScale();
  OnUIStateChanged.Raise();
}

void UIManager::HandleFakeOpen() {
  HandleOpen();
  ++nFakeUIsOpen;
  OnUIStateChanged.Raise();
}

// The fake count goes first, so that the pace reflects only the panels that stay open.
void UIManager::HandleFakeClose() {
  if (nFakeUIsOpen > 0) --nFakeUIsOpen;
  OnUIStateChanged.Raise();
  HandleClose();
}

void UIManager::HandleRunningOpen() {
  ++_nRunningUIsOpen;
  HandleOpen();
}

void UIManager::HandleRunningClose() {
  if (_nRunningUIsOpen > 0) --_nRunningUIsOpen;
  HandleClose();
}

void UIManager::HandlePreferenceChanged() {
  _shouldPauseOnFakeUI = _settingsManager && _settingsManager->ShouldAutoPauseTowerUI();
  CustomDebug::Log("The tower menu pauses the game: {}", _shouldPauseOnFakeUI);
}

Routine UIManager::RememberCountAtEndOfFrames() {
  while (true) {
    co_await EndOfFrame();
    _nUIsOpenPrev = nUIsOpen;
  }
}

}  // namespace keepward
