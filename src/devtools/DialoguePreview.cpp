/*
 * Sets the run's map, wave and hero first and only then asks the scene's `DialogueMaster` for the
 * dialogue, so that it is chosen for that situation. Without a `DialogueMaster` it stops before
 * changing anything.
 */
#include "devtools/DialoguePreview.h"

#include "enemies/WaveManager.h"
#include "engine/scene/Find.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"

namespace keepward {

Routine DialoguePreview::Preview() {
  co_await NextFrame();
  const Ref<DialogueMaster> master = FindOfType<DialogueMaster>();
  if (!master) co_return;
  if (RunManager::Instance) RunManager::Instance->MapN = mapN;
  if (WaveManager::Instance) WaveManager::Instance->WaveNumber = waveN;
  if (StartRunDecisions::Instance) StartRunDecisions::Instance->ChooseStartingHero(hero, false);
  // Follows the choice of hero, so that the sprites are prepared for the right one.
  master->PrepareCharactersSprites();
  switch (moment) {
    case DialogueMaster::Moment::LevelWon:
      master->ShowOnMapCompletedDialogue();
      break;
    case DialogueMaster::Moment::BossWave:
      master->ShowOnBossAppearDialogue();
      break;
    case DialogueMaster::Moment::BossKilled:
      master->OnBossKilledDialogue();
      break;
  }
  for (int line = 0; line < continues; ++line) {
    // The wait comes before each step: two continues at 1.5 seconds fall at 1.5 and 3 seconds.
    co_await RealSeconds(secondsPerLine);
    master->OnContinue();
  }
}

}  // namespace keepward
