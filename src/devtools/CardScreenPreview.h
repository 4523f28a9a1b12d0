#pragma once

#include "engine/scene/Component.h"

namespace keepward {

/// Placed in a scene by hand to look at a card screen or a popup: a moment after the scene starts,
/// it opens the one it names with the game's own content, as the game would. For the skill
/// upgrades the hero first takes the first two skills of the catalogue; for the won level, the
/// level is given a tally to weigh; the mastery grant gives 450 XP; for the run book the hero is
/// given two weapons, two skills with their upgrades, relics and traits, and may turn to the
/// book's second page of stats; the forge's tab is opened with 300 Gold and the hero holding the
/// weapon named and its kind's highest level; the run's end is given a run of four maps and its
/// damage, and is won on the fifth map or lost on the third.
class CardScreenPreview final : public Component {
 public:
  enum class Screen {
    WaveRewards,
    Traits,
    ItemObtained,
    Dismantle,
    Confirm,
    Skills,
    SkillUpgrades,
    Relics,
    Weapons,
    LevelWon,
    RunWon,
    RunLost,
    MasteryGrant,
    EndlessOffer,
    RunBook,
    RunBookSpecial,
    RunScoreWon,
    RunScoreLost,
    CastleFallen
  };
  BOOST_DESCRIBE_NESTED_ENUM(Screen, WaveRewards, Traits, ItemObtained, Dismantle, Confirm, Skills,
                             SkillUpgrades, Relics, Weapons, LevelWon, RunWon, RunLost,
                             MasteryGrant, EndlessOffer, RunBook, RunBookSpecial, RunScoreWon,
                             RunScoreLost, CastleFallen)

  Screen screen = Screen::WaveRewards;
  /// The hero's level, which the trait rarities follow.
  int heroLevel = 1;
  /// The weapon shown or given; the dismantle choice puts two others in the hero's hands first.
  std::string weaponId = "Sword_3";

 private:
  void Start() override { StartRoutine(Preview()); }
  Routine Preview();
  static void PrepareRunScore(bool won);

  DESIGNER_FIELDS(CardScreenPreview, screen, heroLevel, weaponId)
};

}  // namespace keepward
