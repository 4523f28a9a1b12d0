// A language picked in the settings shows at once, on the main menu and in a run: no text in sight,
// and none that a tooltip in sight would show, keeps a piece of the English wording.

#include <algorithm>
#include <regex>

#include "devtools/UnfinishedTexts.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LocalizationTables.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "menus/settings/SettingsManager.h"
#include "support/Hand.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

// What a translation must leave as it is, and what splits a text into the pieces that are worded.
const std::regex kMarks(R"(\{[^{}]*\}|<[^<>]*>|\n)");

// The heroes' names, which the dialogues write into their lines as they are in every language.
const std::set<std::string> kNamesInCode = {"Kaelor", "Veyra"};

/// The text with the case of every letter outside its placeholders and tags swapped: "Wave {n}"
/// becomes "wAVE {n}". No piece of English wording of three letters or more is left in it.
std::string Mirrored(const std::string& text) {
  std::string mirrored;
  std::size_t at = 0;
  const auto swap = [&](std::size_t end) {
    for (; at < end; ++at) {
      const char c = text[at];
      mirrored += std::islower(static_cast<unsigned char>(c))   ? static_cast<char>(std::toupper(c))
                  : std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                                : c;
    }
  };
  for (auto mark = std::sregex_iterator(text.begin(), text.end(), kMarks);
       mark != std::sregex_iterator(); ++mark) {
    swap(mark->position());
    mirrored += mark->str();
    at += mark->length();
  }
  swap(text.size());
  return mirrored;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return quoted + "\"";
}

class LanguageChangeGameTest : public WorldTest {
 protected:
  /// The second language of the list gets a table of its own for every English one, each text
  /// mirrored; `wording` gathers the English pieces that must not be seen once it is chosen.
  void AddMirroredLanguage() {
    const std::string code = LocalizationTables::Locales()[1].code;
    wording.clear();
    for (const std::string& file : Content().Files().List("strings/en", ".yaml")) {
      std::string table;
      const ContentNode english = Content().Files().Parse(file);
      for (const ContentNode& entry : english.AsMap()) {
        table += fmt::format("{}: {}\n", entry.key, Quoted(Mirrored(entry.text)));
        for (auto piece =
                 std::sregex_token_iterator(entry.text.begin(), entry.text.end(), kMarks, -1);
             piece != std::sregex_token_iterator(); ++piece) {
          if (std::ranges::count_if(piece->str(), [](char c) { return std::isalpha(c); }) >= 3 &&
              !kNamesInCode.contains(piece->str())) {
            wording.insert(piece->str());
          }
        }
      }
      Content().AddFile("strings/" + code + file.substr(file.find('/', 8)), table);
    }
  }

  /// Each text in sight, or of a tooltip in sight, that still holds English wording.
  std::vector<std::string> EnglishInSight() const {
    return TextsInSight([this](std::string_view text) {
      return std::ranges::any_of(
          wording, [&](const std::string& piece) { return text.find(piece) != text.npos; });
    });
  }

  /// The scene as the game's first, in English whatever the last one chose.
  void Begin(std::string_view scene) {
    Restart();
    PreferenceStore::Set("LanguageIdx", 0);
    AddMirroredLanguage();
    Scenes().Load(std::string(scene));
  }

  /// As the settings panel's list of languages does, where the scene has one.
  static void ChooseMirroredLanguage() {
    if (SettingsManager::Instance) {
      SettingsManager::Instance->ChangeLanguage(1);
    } else {
      LocalizationTables::SelectLocale(1);
    }
  }

  std::set<std::string> wording;
};

// The settings open over the main menu and over a run's pause menu, with the HUD behind it; the
// settings' own page is in sight too.
TEST_F(LanguageChangeGameTest, EveryTextInSightFollowsAChangeOfLanguageAtOnce) {
  for (const auto& [scene, frames] :
       {std::pair{"MainMenu", 120}, std::pair{"Run", 900}, std::pair{"PauseMenu", 480}}) {
    SCOPED_TRACE(scene);
    Begin(scene);
    RunFrames(frames);
    ASSERT_TRUE(SettingsManager::Instance);
    SettingsManager::Instance->OpenSettings();
    RunFrames(2);
    ASSERT_FALSE(EnglishInSight().empty());
    ChooseMirroredLanguage();
    RunFrames(2);
    EXPECT_THAT(EnglishInSight(), testing::IsEmpty());
  }
}

// What a scene prepares as it starts, and shows later, is shown in the language chosen meanwhile.
TEST_F(LanguageChangeGameTest, ScreensOpenedAfterAChangeOfLanguageShowIt) {
  const std::pair<std::string_view, int> scenes[] = {
      {"Shop", 240},         {"RunBook", 240},     {"StoryDialogue", 480}, {"TowerMenuAtWork", 200},
      {"SkillChoice", 240},  {"LevelWon", 480},    {"MapChoice", 480},     {"ConfirmDialog", 120},
      {"RunScoreLost", 480}, {"RelicChoice", 240}, {"TraitChoice", 240},   {"Forge", 240},
  };
  for (const auto& [scene, frames] : scenes) {
    SCOPED_TRACE(scene);
    Begin(scene);
    RunFrames(1);
    ChooseMirroredLanguage();
    RunFrames(frames);
    ASSERT_FALSE(FindAllOfType<Text>().empty());
    EXPECT_THAT(EnglishInSight(), testing::IsEmpty());
  }
}

// The main menu's screens, each opened after the change: the slots, the setup of a new run and
// the collection book.
TEST_F(LanguageChangeGameTest, TheMainMenusScreensShowAChangeOfLanguage) {
  for (const std::vector<std::string_view>& clicks :
       {std::vector<std::string_view>{"Menu/Start", "NewGame", "ArcherTab", "RandomTab",
                                      "DifficultyButton"},
        {"Menu/Collection"}}) {
    Begin("MainMenu");
    RunFrames(120);
    ChooseMirroredLanguage();
    Hand hand;
    for (const std::string_view button : clicks) {
      SCOPED_TRACE(button);
      const std::vector<Ref<Button>> buttons = FindAllOfType<Button>();
      const auto found = std::ranges::find_if(buttons, [&](const Ref<Button>& each) {
        return each->IsInteractable() && each->GetObject()->Path().ends_with(button);
      });
      ASSERT_NE(found, buttons.end());
      hand.Click((*found)->GetObject());
      RunFrames(60);
      EXPECT_THAT(EnglishInSight(), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace keepward
