/*
 * Drives the loading screen: the bar asks the loader for its progress at each update, and one tip
 * is picked at the start.
 */
#include "core/scenes/LoadingScreen.h"

#include "core/scenes/Loader.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace keepward {

void LoadingProgressBar::Awake() { image = GetComponent<Image>(); }

void LoadingProgressBar::Update() { image->SetFillAmount(Loader::GetLoadingProgress()); }

void LoadingScreenRandomTips::Start() {
  tipText->SetText(tips[Random::Cosmetic().Range(0, static_cast<int>(tips.size()))].Get());
}

void LoadingScreenRandomTips::CheckContent() const {
  // An empty list would leave `Start` no valid index to pick.
  if (tips.empty() || !tipText) throw Failure("a tip and a text to show it in are needed");
}

}  // namespace keepward
