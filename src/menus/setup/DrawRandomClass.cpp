/*
 * Draws one build with equal standing for each entry and selects it as its own button would, then
 * plays that button's click feedback if it has one.
 */
#include "menus/setup/DrawRandomClass.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/platform/Random.h"
#include "menus/setup/ChooseInitialBuildUI.h"

namespace keepward {

void DrawRandomClass::DrawRandom() {
  if (_buildsButtons.empty()) return;
  const Ref<ChooseInitialBuildUI> build =
      _buildsButtons[Random::Range(0, static_cast<int>(_buildsButtons.size()))];
  // An empty entry can be drawn too; the present choice then stays.
  if (!build) return;
  build->SelectBuild();
  if (const auto feedback = build->GetObject()->Find("Feedbacks/OnClickFeedbacks")) {
    if (const auto player = feedback->GetComponent<FeedbackPlayer>()) player->Play();
  }
}

}  // namespace keepward
