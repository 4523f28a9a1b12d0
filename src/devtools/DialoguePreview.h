#pragma once

#include "core/types/Hero.h"
#include "engine/scene/Component.h"
#include "menus/dialogues/DialogueMaster.h"

namespace keepward {

/// Placed in a scene by hand to look at a story dialogue: a moment after the scene starts, it puts
/// the run on map `mapN` and wave `waveN` with `hero`, shows the dialogue of `moment` there, and
/// moves on `continues` lines, one every `secondsPerLine` of real time.
class DialoguePreview final : public Component {
 public:
  DialogueMaster::Moment moment = DialogueMaster::Moment::BossWave;
  int mapN = 3;
  int waveN = 6;
  Hero hero = Hero::Warrior;
  int continues = 0;
  float secondsPerLine = 1.5f;

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();

  DESIGNER_FIELDS(DialoguePreview, moment, mapN, waveN, hero, continues, secondsPerLine)
};

}  // namespace keepward
