#pragma once

#include "core/contracts/ISaveable.h"
#include "core/types/DifficultyItem.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace keepward {

class RunManager;

/// A row of curse slots: those of the level being played, or of one option of the map choice,
/// where the curses that a higher difficulty would add show locked.
class MapCursesUI final : public Component, public ISaveable {
 public:
  /// From the committed curses.
  void RedrawPanelCurrentMap();
  /// From the curses of that map option.
  void DrawMapOption(Ref<SceneObject> map);
  /// `fakeCurseNumber` is the difficulty that adds a locked curse, and 0 for a real one.
  void Setup(Ref<SceneObject> itemUI, DifficultyItem curse, int level, float value,
             int fakeCurseNumber) const;
  /// The value as its description shows it: "+15%", "-2" plots, "1" path.
  static std::string GetValueTextFormated(float value, DifficultyItem curse);

  void SaveState() override {}
  void LoadStateAwake() override {}
  /// Between two maps the panel keeps what it shows.
  void LoadStateStart() override;

 private:
  void Awake() override;
  /// The slots' texts again, in the language now chosen.
  void Relocalize();
  Ref<SceneObject> AddSlot(DifficultyItem curse, int level, float value, int fakeCurseNumber);

  /// A child "Icon" image, a child "Level" text, a hidden child "Locked", and a tooltip trigger
  /// on the slot and on "Locked".
  Template curseSlot;
  /// The box around the level's row, hidden while the level bears no curse, so that no empty
  /// box stands on the HUD of a run without curses.
  Ref<SceneObject> hideWhenEmpty;
  Ref<RunManager> runManager;
  /// What each slot shows, so that its texts can be written again in another language.
  struct Shown {
    Ref<SceneObject> slot;
    DifficultyItem curse;
    int level;
    float value;
    int fakeCurseNumber;
  };
  std::vector<Shown> shown;

  DESIGNER_FIELDS(MapCursesUI, curseSlot, hideWhenEmpty)
};

}  // namespace keepward
