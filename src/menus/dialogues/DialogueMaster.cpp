/*
 * Speaks the story of a run. A won map, a boss wave or a killed boss is looked up by map and wave
 * in a fixed table, and the lines found are queued and shown one at a time by a single routine.
 * Which text a line has depends on the story mode, worked out from flags saved by earlier wins,
 * and on the run's hero, who also decides the portraits and the rival. `ShowMoment` builds the
 * lines, `ShowDialogue` drops or queues them by the player's setting, and the routine opens and
 * closes the panel around them.
 */
#include "menus/dialogues/DialogueMaster.h"

#include <array>
#include <set>

#include "core/util/CustomDebug.h"
#include "core/util/UtilsClass.h"
#include "enemies/WaveManager.h"
#include "engine/content/LocalizationTables.h"
#include "engine/devices/Devices.h"
#include "engine/platform/Failure.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterText.h"
#include "engine/ui/widgets/Button.h"
#include "input/GameInput.h"
#include "menus/settings/SettingsManager.h"
#include "run/LevelManager.h"
#include "run/RunManager.h"
#include "run/StartRunDecisions.h"

namespace keepward {
namespace {

using Speaker = DialogueMaster::SpeakingCharacter;

/// A press this soon after a line appears is taken for one meant for the line before.
constexpr float kIgnorePressSeconds = 1;
constexpr std::string_view kStoryTable = "Story";

using Moment = DialogueMaster::Moment;
// Roles rather than characters: the run's hero decides which character speaks as `Hero` and which
// as `Rival`.
enum class Voice { Hero, Rival, Lich };

/// One line of the story: its key in the story table and who speaks it.
struct StoryLine {
  std::string_view key;
  Voice voice;
};

/// Where in a run the story speaks, and what is said there. A wave of 0 is any wave.
struct StoryMoment {
  Moment moment;
  int mapN;
  int wave;
  std::array<StoryLine, 2> lines;
  // The array has room for two lines, but only the first `nLines` are filled; the key of an unused
  // one is empty and must not be looked up.
  int nLines;
};

// `FindMoment` takes the first entry that fits. An entry for any wave, placed before one for a
// certain wave of the same moment and map, would hide it.
constexpr std::array kStory{
    StoryMoment{Moment::LevelWon, 1, 0, {{{"M{0}.Hero.Story{1}", Voice::Hero}}}, 1},
    StoryMoment{Moment::LevelWon, 2, 0, {{{"M{0}.Hero.Story{1}", Voice::Hero}}}, 1},
    StoryMoment{Moment::LevelWon, 4, 0, {{{"M{0}.Hero.Story{1}", Voice::Hero}}}, 1},
    StoryMoment{Moment::BossWave,
                3,
                0,
                {{{"M{0}.DarkHero1.Story{1}", Voice::Rival}, {"M{0}.Hero1.Story{1}", Voice::Hero}}},
                2},
    StoryMoment{Moment::BossWave,
                5,
                8,
                {{{"M{0}.Lich2.Story{1}", Voice::Lich}, {"M{0}.Hero2.Story{1}", Voice::Hero}}},
                2},
    StoryMoment{Moment::BossKilled,
                3,
                0,
                {{{"M{0}.DarkHero2.Story{1}", Voice::Rival}, {"M{0}.Hero2.Story{1}", Voice::Hero}}},
                2},
    StoryMoment{Moment::BossKilled,
                5,
                7,
                {{{"M{0}.DarkHero1.Story{1}", Voice::Rival}, {"M{0}.Hero1.Story{1}", Voice::Hero}}},
                2},
    StoryMoment{Moment::BossKilled,
                5,
                8,
                {{{"M{0}.Lich3.Story{1}", Voice::Lich}, {"M{0}.Hero3.Story{1}", Voice::Hero}}},
                2},
};

// `DetermineStoryMode` answers 1 to 4, and `CheckContent` demands the texts of each, so a further
// mode needs this number raised and its entries added to the table.
constexpr int kStoryModes = 4;

// The format's {0} is the map and {1} the story mode: "M{0}.Hero.Story{1}" on map 2 in mode 3
// becomes "M2.Hero.Story3".
std::string StoryKeyOf(std::string_view format, int mapN, int storyMode) {
  return fmt::format(fmt::runtime(format), mapN, storyMode);
}

const StoryMoment* FindMoment(Moment moment, int mapN, int wave) {
  for (const StoryMoment& each : kStory) {
    if (each.moment == moment && each.mapN == mapN && (each.wave == 0 || each.wave == wave)) {
      return &each;
    }
  }
  return nullptr;
}

/// The hero's own part of a line: "M1.Hero.Story2" is followed by "M1.HeroW.Story2".
std::string HeroPartKey(std::string_view key, Hero hero) {
  std::string part(key);
  if (const size_t at = part.find(".Story"); at != std::string::npos) {
    // The letter goes in before the dot, behind any number of the speaker: "M3.DarkHero1.Story2"
    // becomes "M3.DarkHero1A.Story2" for the archer. A key without ".Story" comes back unchanged.
    part.insert(at, hero == Hero::Warrior ? "W" : "A");
  }
  return part;
}

/// A flag of the story's progress; one that the code is too short to hold is not set.
bool IsFlagSet(const std::string& code, size_t position) {
  return code.size() > position && code[position] == '1';
}

char FlagChar(bool set) { return set ? '1' : '0'; }

// Without a run the map is 0, which no entry of the story has, so nothing is said.
int MapN() { return RunManager::Instance ? RunManager::Instance->MapN : 0; }

// Without a wave manager the wave is 0, which fits only the entries for any wave.
int WaveN() { return WaveManager::Instance ? WaveManager::Instance->GetWaveNumber() : 0; }

Hero RunHero() {
  return StartRunDecisions::Instance ? StartRunDecisions::Instance->GetHero() : Hero::Warrior;
}

void BindContinue(const Ref<SceneObject>& box, DialogueMaster* master) {
  if (!box) return;
  if (const auto button = box->GetComponentInChildren<Button>(Inactive::Include)) {
    // Earlier handlers are dropped, so a press of the button calls `OnContinue` once and nothing
    // else.
    button->OnClick.Clear();
    button->OnClick.Subscribe(master, &DialogueMaster::OnContinue);
  }
}

}  // namespace

void DialogueMaster::Awake() {
  _battleUI = FindByName("BattleUI", Inactive::Include);
  if (const auto level = FindOfType<LevelManager>(Inactive::Include)) {
    level->OnLevelCompleted.Subscribe(this, &DialogueMaster::ShowOnMapCompletedDialogue);
  }
  if (const auto waves = FindOfType<WaveManager>(Inactive::Include)) {
    waves->OnBossWaveStarted.Subscribe(this, &DialogueMaster::ShowOnBossAppearDialogue);
  }
  BindContinue(_dialogueBoxLeft, this);
  BindContinue(_dialogueBoxRight, this);
  _charactersSpriteDict.clear();
  for (const Characters& character : _charactersList) {
    _charactersSpriteDict.emplace(character.speakingCharacter, character.heroSprite);
  }
}

// Throws a `Failure` at the first gap: a speaker listed twice, one without a portrait or a name,
// or a story text that is not in the table.
void DialogueMaster::CheckContent() const {
  std::set<SpeakingCharacter> listed;
  for (const Characters& character : _charactersList) {
    if (!listed.insert(character.speakingCharacter).second) {
      throw Failure(
          fmt::format("_charactersList lists {} twice", EnumName(character.speakingCharacter)));
    }
  }
  for (const Speaker speaker : {Speaker::HeroWarrior, Speaker::HeroArcher, Speaker::DarkHeroWarrior,
                                Speaker::DarkHeroArcher, Speaker::LichKing}) {
    if (!listed.contains(speaker)) {
      throw Failure(fmt::format("_charactersList has no portrait of {}", EnumName(speaker)));
    }
    const std::string name = fmt::format("Speaker.{}", EnumName(speaker));
    if (!LocalizationTables::Find(kStoryTable, name)) {
      throw Failure(fmt::format("\"{}\" has no entry {}", kStoryTable, name));
    }
  }
  for (const StoryMoment& moment : kStory) {
    for (int i = 0; i < moment.nLines; ++i) {
      for (int mode = 1; mode <= kStoryModes; ++mode) {
        const std::string key =
            StoryKeyOf(moment.lines[static_cast<size_t>(i)].key, moment.mapN, mode);
        // Each line needs its common text and the part of either hero, in each of the four modes:
        // 4 * 3 = 12 entries for a line.
        for (const std::string& each :
             {key, HeroPartKey(key, Hero::Warrior), HeroPartKey(key, Hero::Archer)}) {
          if (!LocalizationTables::Find(kStoryTable, each)) {
            throw Failure(fmt::format("\"{}\" has no entry {}", kStoryTable, each));
          }
        }
      }
    }
  }
}

void DialogueMaster::Start() {
  if (const Ref<GameInput> input = GameInput::Instance) {
    input->OnAcceptAction.Subscribe(this, &DialogueMaster::OnContinue);
  }
  // The hero has to be read first, since `DetermineStoryMode` chooses between the second stories
  // by `_selectedHero`.
  PrepareCharactersSprites();
  _storyMode = DetermineStoryMode();
  // A dialogue may already be open when this runs; its panel must then stay.
  if (_panel && !_isDialogueActive) _panel->SetActive(false);
}

void DialogueMaster::LoadStateStart() {
  PrepareCharactersSprites();
  _storyMode = DetermineStoryMode();
}

void DialogueMaster::Update() {
  // In the editor, key 7 plays the three moments in turn. The table still decides by the current
  // map and wave, so a press may show nothing.
  if (!World::IsEditor() || !World::Get<Devices>().WasKeyPressed(Key::Digit7)) return;
  switch (aux) {
    case 0:
      ShowOnMapCompletedDialogue();
      break;
    case 1:
      ShowOnBossAppearDialogue();
      break;
    default:
      OnBossKilledDialogue();
      break;
  }
  aux = (aux + 1) % 3;
}

void DialogueMaster::PrepareCharactersSprites() {
  _selectedHero = RunHero();
  const bool warrior = _selectedHero == Hero::Warrior;
  _hero = warrior ? Speaker::HeroWarrior : Speaker::HeroArcher;
  // The rival is of the other class: a warrior faces the dark archer, an archer the dark warrior.
  _darkHero = warrior ? Speaker::DarkHeroArcher : Speaker::DarkHeroWarrior;
  _heroSprite = Portrait(_hero);
  _darkHeroSprite = Portrait(_darkHero);
}

// The saved code is a row of flags: the first story won, the second story won as warrior, the same
// as archer, and the whole story completed. With "110" a warrior gets mode 4 and an archer mode 3;
// with nothing saved, the default "0" gives mode 1. `_storyCompleted` is cleared before the early
// return, so no older value stays.
int DialogueMaster::DetermineStoryMode() {
  const auto code = PreferenceStore::Get<std::string>(STORYMODE_KEY, "0");
  _storyCompleted = false;
  if (!IsFlagSet(code, 0)) return 1;
  _storyCompleted = IsFlagSet(code, 3);
  if (_selectedHero == Hero::Archer) return IsFlagSet(code, 2) ? 4 : 3;
  if (_selectedHero == Hero::Warrior) return IsFlagSet(code, 1) ? 4 : 2;
  return 4;
}

// The fourth flag, the story completed, is set by a win of a later run once both second stories
// have been won: only then has every story been seen, and "skip those seen" skips them all.
void DialogueMaster::SaveStoryModeWin() {
  const auto code = PreferenceStore::Get<std::string>(STORYMODE_KEY, "0");
  std::string next;
  switch (_storyMode) {
    case 1:
      next = "100";
      break;
    case 2:
      // A warrior's win sets his own flag and carries the archer's over: "100" becomes "110", and
      // "101" becomes "111". The next case does the same the other way round.
      next = std::string("11") + FlagChar(IsFlagSet(code, 2));
      break;
    case 3:
      next = std::string("1") + FlagChar(IsFlagSet(code, 1)) + '1';
      break;
    default:
      // A win in mode 4 turns "111" into "1111" and leaves any other code as it is: with "110" the
      // archer's story is still to be won.
      if (IsFlagSet(code, 1) && IsFlagSet(code, 2) && !IsFlagSet(code, 3)) next = "1111";
      break;
  }
  CustomDebug::Log("A full run is won in story mode {}: '{}' becomes '{}'", _storyMode, code,
                   next.empty() ? code : next);
  // An empty `next` means that the win changes nothing, so the saved code is not written again.
  if (next.empty()) return;
  PreferenceStore::Set(STORYMODE_KEY, next);
  PreferenceStore::Save();
}

// The moments

void DialogueMaster::ShowOnMapCompletedDialogue() { ShowMoment(Moment::LevelWon); }

void DialogueMaster::ShowOnBossAppearDialogue() { ShowMoment(Moment::BossWave); }

void DialogueMaster::OnBossKilledDialogue() { ShowMoment(Moment::BossKilled); }

void DialogueMaster::ShowMoment(Moment moment) {
  const StoryMoment* found = FindMoment(moment, MapN(), WaveN());
  // Most maps and waves have no entry, and the story then stays silent.
  if (!found) return;
  std::vector<DialogueLine> lines;
  for (int i = 0; i < found->nLines; ++i) {
    const StoryLine& line = found->lines[static_cast<size_t>(i)];
    // The key is made from the story mode last read by `Start` or `LoadStateStart`; a win saved
    // since then does not change it.
    const std::string key = StoryKey(line.key, found->mapN);
    lines.push_back(line.voice == Voice::Hero    ? HeroLine(key)
                    : line.voice == Voice::Rival ? RivalLine(key)
                                                 : LichLine(key));
  }
  ShowDialogue(std::move(lines));
}

std::string DialogueMaster::StoryKey(std::string_view format, int mapN) const {
  return StoryKeyOf(format, mapN, _storyMode);
}

DialogueMaster::DialogueLine DialogueMaster::HeroLine(std::string key) const {
  // The flag after the portrait is the side: the hero speaks on the left, the rival and the lich
  // on the right.
  return {std::move(key), _heroSprite, true, _hero};
}

DialogueMaster::DialogueLine DialogueMaster::RivalLine(std::string key) const {
  return {std::move(key), _darkHeroSprite, false, _darkHero};
}

DialogueMaster::DialogueLine DialogueMaster::LichLine(std::string key) const {
  return {std::move(key), Portrait(Speaker::LichKing), false, Speaker::LichKing};
}

Sprite DialogueMaster::Portrait(SpeakingCharacter speaker) const {
  const auto found = _charactersSpriteDict.find(speaker);
  // A speaker without a listed portrait gets an empty sprite, and the line is shown all the same.
  return found != _charactersSpriteDict.end() ? found->second : Sprite();
}

// Showing them

void DialogueMaster::ShowDialogue(std::vector<DialogueLine> lines) {
  // Without a settings manager the behaviour is 0, which skips nothing.
  const int behaviour =
      SettingsManager::Instance ? SettingsManager::Instance->GetDialoguesBehaviour() : 0;
  CustomDebug::Log("Story dialogue of {} lines, the Dialogues setting at {}", lines.size(),
                   behaviour);
  constexpr int kSkipSeen = 2;
  constexpr int kSkipAll = 3;
  if (lines.empty() || behaviour == kSkipAll || (behaviour == kSkipSeen && _storyCompleted)) {
    return;
  }
  // Lines that arrive while others are shown go behind them, and the running routine reaches them
  // in its loop. A second routine would take lines from the same queue and fill the same boxes,
  // hence the test before starting one.
  _lines.insert(_lines.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
  if (!_routine.IsRunning()) _routine = StartRoutine(ShowDialogueRoutine());
}

Routine DialogueMaster::ShowDialogueRoutine() {
  co_await NextFrame();
  OpenUI();
  while (!_lines.empty()) {
    // Copied, because `pop_front` destroys the element while its parts are still needed below.
    const DialogueLine line = _lines.front();
    _lines.pop_front();
    FillDialogue(line.key, line.portrait, line.left, line.speaker);
    // `OpenUI` has set the time scale to 0, so this wait must count real seconds; one in game time
    // would not end.
    co_await RealSeconds(kIgnorePressSeconds);
    // Cleared after the wait and not before it, so that presses made during that second are
    // forgotten.
    _shouldMoveToNextDialogue = false;
    while (!_shouldMoveToNextDialogue) co_await NextFrame();
  }
  CloseUI();
}

void DialogueMaster::FillDialogue(const std::string& key, const Sprite& portrait, bool left,
                                  SpeakingCharacter speaker) {
  const bool warrior = _selectedHero == Hero::Warrior;
  // The common text and the hero's part are joined with nothing between them, so any space has to
  // be in the table's texts. Placeholders are replaced after the joining and thus work in both.
  std::string text = LocalizationTables::Get(kStoryTable, key) +
                     LocalizationTables::Get(kStoryTable, HeroPartKey(key, _selectedHero));
  text = UtilsClass::ReplacePlaceholders(std::move(text),
                                         {{"{HeroName}", warrior ? "Kaelor" : "Veyra"},
                                          {"{DarkHeroName}", warrior ? "Veyra" : "Kaelor"}});
  CustomDebug::Log("Story line {} on the {}: {}", key, left ? "left" : "right", text);

  if (_dialogueBoxLeft) _dialogueBoxLeft->SetActive(left);
  if (_dialogueBoxRight) _dialogueBoxRight->SetActive(!left);
  const Ref<SceneObject> box = left ? _dialogueBoxLeft : _dialogueBoxRight;
  if (!box) return;
  if (const auto typewriter = box->GetComponentInChildren<TypewriterText>(Inactive::Include)) {
    typewriter->ShowText(std::move(text));
  }
  if (const Ref<SceneObject> image = box->Find("SpeakerImage")) {
    if (const auto picture = image->GetComponent<Image>()) picture->SetSprite(portrait);
  }
  if (const Ref<SceneObject> name = box->Find("SpeakerName")) {
    if (const auto label = name->GetComponentInChildren<Text>(Inactive::Include)) {
      label->SetText(SpeakerName(speaker));
    }
  }
}

std::string DialogueMaster::SpeakerName(SpeakingCharacter speaker) {
  return LocalizationTables::Get(kStoryTable, fmt::format("Speaker.{}", EnumName(speaker)));
}

void DialogueMaster::OpenUI() {
  // Noted before the battle UI is hidden, so that `CloseUI` does not bring up one that was already
  // hidden when the dialogue began.
  _battleUIWasActive = _battleUI && _battleUI->IsActiveSelf();
  if (_battleUI) _battleUI->SetActive(false);
  _isDialogueActive = true;
  if (_panel) _panel->SetActive(true);
  Time::SetScale(0);
  OnOpenUI.Raise();
}

void DialogueMaster::CloseUI() {
  if (_battleUI && _battleUIWasActive) _battleUI->SetActive(true);
  _isDialogueActive = false;
  if (_panel) _panel->SetActive(false);
  OnCloseUI.Raise();
}

}  // namespace keepward
