#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/contracts/ISaveable.h"
#include "core/types/Hero.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "input/IModalPanel.h"

namespace keepward {

/// Tells the campaign's story in short dialogues between the player's hero and the rivals: when
/// maps 1, 2 and 4 are won, when the boss wave of map 3 or the last wave of map 5 begins, and
/// when a boss falls. Each line stands in the left box (the player's hero) or the right one (the
/// rival or the final boss), with the speaker's portrait, its letters typed out while the game
/// waits, paused, with the battle HUD hidden.
///
/// Which story is told depends on the full runs won so far, kept in the preference
/// "StoryModeCodes": one flag a character, for a first win, a win of the warrior's second story
/// and a win of the archer's. The story mode is fixed for the scene's life.
class DialogueMaster final : public Component, public IModalPanel, public ISaveable {
 public:
  /// The keys of the portrait list. The merchant speaks only in the shop.
  enum class SpeakingCharacter {
    HeroWarrior,
    HeroArcher,
    DarkHeroWarrior,
    DarkHeroArcher,
    LichKing,
    Merchant
  };
  BOOST_DESCRIBE_NESTED_ENUM(SpeakingCharacter, HeroWarrior, HeroArcher, DarkHeroWarrior,
                             DarkHeroArcher, LichKing, Merchant)

  /// A speaker's portrait, as the scene lists them.
  struct Characters {
    SpeakingCharacter speakingCharacter = SpeakingCharacter::HeroWarrior;
    Sprite heroSprite;

    DESIGNER_FIELDS(Characters, speakingCharacter, heroSprite)
  };

  /// One line of a dialogue: the key of its text in "Story", who says it and on which side.
  struct DialogueLine {
    std::string key;
    Sprite portrait;
    /// The player's hero speaks on the left; the rival and the final boss on the right.
    bool left = true;
    SpeakingCharacter speaker = SpeakingCharacter::HeroWarrior;
  };

  /// The points of a run at which the story may speak.
  enum class Moment { LevelWon, BossWave, BossKilled };
  BOOST_DESCRIBE_NESTED_ENUM(Moment, LevelWon, BossWave, BossKilled)

  static constexpr std::string_view STORYMODE_KEY = "StoryModeCodes";

  // The story's moments; each shows nothing where the run stands at no moment of the story.
  void ShowOnMapCompletedDialogue();
  void ShowOnBossAppearDialogue();
  /// Called as any boss dies.
  void OnBossKilledDialogue();

  /// Shows the lines after those still to come, unless the Dialogues setting skips them.
  void ShowDialogue(std::vector<DialogueLine> lines);
  /// Shows one line in its box, the text of `key` followed by its hero's own part.
  void FillDialogue(const std::string& key, const Sprite& portrait, bool left,
                    SpeakingCharacter speaker);
  /// The continue button of both boxes, and the accept input.
  void OnContinue() { _shouldMoveToNextDialogue = true; }

  /// The story told in this run, 1 to 4; the merchant's greeting follows it too.
  int GetStoryMode() const { return _storyMode; }
  bool IsStoryCompleted() const { return _storyCompleted; }
  bool IsDialogueActive() const { return _isDialogueActive; }
  /// Records a won full run for the next runs' story.
  void SaveStoryModeWin();

  void OpenUI();
  void CloseUI();

  /// The story told next, read from the preference, for the run's hero.
  int DetermineStoryMode();
  /// The portraits of the run's hero and of its rival.
  void PrepareCharactersSprites();

  void SaveState() override {}
  void LoadStateAwake() override {}
  /// A continued run tells the story of its own hero, not of the hero last chosen in the menu.
  void LoadStateStart() override;

  /// Every speaker has a portrait, listed once, and every line of every story has its text.
  void CheckContent() const override;

  Event<> OnOpenUI;
  Event<> OnCloseUI;
  Event<>& OpenedEvent() override { return OnOpenUI; }
  Event<>& ClosedEvent() override { return OnCloseUI; }

  Ref<SceneObject> _panel;
  Ref<SceneObject> _dialogueBoxLeft;
  Ref<SceneObject> _dialogueBoxRight;
  std::vector<Characters> _charactersList;
  /// Which of the story's tellings this run follows, 1 to 4; the merchant greets by it too.
  int _storyMode = 1;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowMoment(Moment moment);
  Routine ShowDialogueRoutine();
  std::string StoryKey(std::string_view format, int mapN) const;
  DialogueLine HeroLine(std::string key) const;
  DialogueLine RivalLine(std::string key) const;
  DialogueLine LichLine(std::string key) const;
  Sprite Portrait(SpeakingCharacter speaker) const;
  /// What each line of the story calls its speakers.
  static std::string SpeakerName(SpeakingCharacter speaker);

  Ref<SceneObject> _battleUI;
  /// Whether the HUD was shown when the dialogue opened, so that closing it shows it again.
  bool _battleUIWasActive = false;
  bool _storyCompleted = false;
  Hero _selectedHero = Hero::Warrior;
  bool _isDialogueActive = false;
  bool _shouldMoveToNextDialogue = false;
  std::map<SpeakingCharacter, Sprite> _charactersSpriteDict;
  SpeakingCharacter _hero = SpeakingCharacter::HeroWarrior;
  SpeakingCharacter _darkHero = SpeakingCharacter::DarkHeroArcher;
  Sprite _heroSprite;
  Sprite _darkHeroSprite;
  /// The lines still to show. A dialogue asked for while another is shown follows it, rather
  /// than fighting over the same boxes.
  std::deque<DialogueLine> _lines;
  RoutineHandle _routine;
  /// Which of the three moments the developer key shows next.
  int aux = 0;

  DESIGNER_FIELDS(DialogueMaster, _panel, _dialogueBoxLeft, _dialogueBoxRight, _charactersList)
};

}  // namespace keepward
