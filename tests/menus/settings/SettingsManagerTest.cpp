/*
 * Checks the settings panel from a moved control to its stored preference and on to the part of
 * the game that it changes: display, volumes, cursor, camera or mastery. A test opens the panel,
 * finds its controls by column and key, and reads the result through the getters or the engine's
 * own state. Restart() stands for a new launch in which only what was stored may survive, so the
 * panel must be opened again after it. Preferences and display modes that matter to loading have
 * to be set before the panel opens, because its rows read and apply them then.
 */
#include <gmock/gmock.h>

#include "engine/animation/FeedbackPlayer.h"
#include "engine/content/LocalizationTables.h"
#include "engine/platform/Display.h"
#include "engine/platform/HardwareCursor.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "menus/ConfirmUI.h"
#include "menus/settings/GameOptions.h"
#include "menus/settings/SettingsManager.h"
#include "run/scores/MasteryManager.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

// The path from the panel's root down to its columns of rows.
constexpr std::string_view kRows = "Screen/Panel/Pages/General/Columns";

// Holds the panel under test and the way to its controls, whether the panel is the root of the
// scene or one child of it.
class SettingsManagerTest : public InterfaceTest {
 protected:
  SettingsManagerTest() { Screen::SetSize({1280, 720}); }

  /// The game's own panel, with a mastery manager beside it, as in the scenes.
  void OpenPanel() {
    // Made before the panel, because the UnlockAll row acts on the mastery manager.
    Make("components: {MasteryManager: }");
    Open("extends: menus/SettingsPanel");
    settings = screen->GetComponent<SettingsManager>();
    // The rows get a frame to load and apply their values before the panel opens, and opening gets
    // another.
    RunFrames();
    settings->OpenSettings();
    RunFrames();
  }
  /// The panel in a scene of the game's, after the input hub and the pointer as in the scenes.
  void OpenScene() {
    Open(R"(
      children:
        Input: {extends: input/Hub}
        Mastery: {components: {MasteryManager: }}
        Settings: {extends: menus/SettingsPanel}
    )");
    // The panel is a child here, so its name goes before each path. OpenPanel() neither needs this
    // prefix nor clears it, so one test should keep to one of the two.
    panelPath = "Settings/";
    settings = At<SettingsManager>("Settings");
    RunFrames();
    settings->OpenSettings();
    RunFrames();
  }
  template <class T>
  Ref<T> Control(std::string_view column, std::string_view key) const {
    // In the scene, "Left" and "MusicVolume" give
    // Settings/Screen/Panel/Pages/General/Columns/Left/MusicVolume/Control; with OpenPanel() the
    // leading Settings/ is absent.
    return At<T>(fmt::format("{}{}/{}/{}/Control", panelPath, kRows, column, key));
  }
  // Asks the World on each call, so that it also answers correctly after a restart.
  static Display& Screens() { return World::Get<Display>(); }

  Ref<SettingsManager> settings;
  std::string panelPath;
};

TEST_F(SettingsManagerTest, BeforeItsRowIsReadyEachGetterAnswersItsOwnFallback) {
  // The manager is given no rows, so each getter has nothing to read and must answer by itself.
  // Popups and area previews fall back to on, the other switches to off and the factors to 1.
  const auto empty = Make("components: {SettingsManager: }")->GetComponent<SettingsManager>();
  EXPECT_TRUE(empty->ShouldSpawnDamagePopups());
  EXPECT_TRUE(empty->ShouldShowAoEOnHover());
  for (bool answer :
       {empty->ShouldLockCursor(), empty->ShouldUseQuickCast(), empty->ShouldFollowHeroCamera(),
        empty->ShouldCameraFollowPlayer(), empty->ShouldAutoPauseTowerUI()}) {
    EXPECT_FALSE(answer);
  }
  for (float value : {empty->GetCameraZoomStrength(), empty->GetCameraFollowSpeed(),
                      empty->GetCameraScrollSpeed(), empty->GetUIScaleFactor(),
                      empty->GetCameraShakeStrength(), empty->GetObstaclesQuantityProb()}) {
    EXPECT_EQ(value, 1);
  }
  EXPECT_EQ(empty->GetCursorStyle(), CursorStyle::Bronze);
  EXPECT_EQ(empty->GetCursorSize(), 1);
  // 0 is used only without a row: the first choice of the list already answers 1.
  EXPECT_EQ(empty->GetDialoguesBehaviour(), 0);
  EXPECT_EQ(SettingsManager::Instance, empty);
}

TEST_F(SettingsManagerTest, VolumesAreHeardThroughTheirCurveAndStoredForTheStandAloneSliders) {
  GameOptions& options = GameOptions::Get();
  EXPECT_EQ(options.MusicVolume, 1);
  EXPECT_EQ(options.GetMusicVolume(), 1);
  EXPECT_EQ(options.GetSoundVolume(), 1);
  int changes = 0;
  options.OnVolumeChanged.Subscribe(&listener, [&] { ++changes; });
  options.ChangeSoundVolume(0.5f);
  // The curve is 2^x - 1, which keeps both ends in place: 0 gives 0, 1 gives 1, and 0.5 gives
  // 1.4142 - 1 = 0.4142.
  EXPECT_NEAR(options.GetSoundVolume(), 0.4142f, 1e-4f);
  options.ChangeMusicVolume(0);
  EXPECT_EQ(options.GetMusicVolume(), 0);
  options.SaveOptions();
  // Two changes and one save make three notices.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(PreferenceStore::Get<float>("SoundsVolume"), 0.5f);
  // The fallback of 1 tells a stored 0 from a missing key, which would answer 1.
  EXPECT_EQ(PreferenceStore::Get<float>("MusicVolume", 1), 0);

  // The rows load what the sliders stored.
  OpenPanel();
  // The slider shows the position 0.5 and not the 0.4142 that is heard; the curve applies only on
  // the way out.
  EXPECT_FLOAT_EQ(Control<Slider>("Left", "SoundsVolume")->Value(), 0.5f);
  EXPECT_EQ(options.MusicVolume, 0);
}

TEST_F(SettingsManagerTest, TheStandAloneSlidersSetTheVolumesAtOnceAndThePanelShowsThem) {
  OpenPanel();
  // These sliders are made after the panel, so they have to start from the volumes that its rows
  // have already applied.
  const auto quick = Make(R"(
    components: {Canvas: }
    children:
      Music: {components: {UIMusicVolumeSlider: }, children: {Control: {extends: ui/Slider}}}
      Sounds: {components: {UISoundVolumeSlider: }, children: {Control: {extends: ui/Slider}}}
  )");
  RunFrames();
  const auto music = quick->Find("Music/Control")->GetComponent<Slider>();
  const auto sounds = quick->Find("Sounds/Control")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(music->Value(), 0.8f) << "what the rows applied";
  EXPECT_FLOAT_EQ(sounds->Value(), 0.8f);
  int changes = 0;
  GameOptions::Get().OnVolumeChanged.Subscribe(&listener, [&] { ++changes; });

  music->SetValue(0.3f);
  EXPECT_GE(changes, 1) << "heard at once";
  // Counted from zero again, so that the second slider has to send a notice of its own.
  changes = 0;
  sounds->SetValue(0.6f);
  EXPECT_GE(changes, 1);
  EXPECT_FLOAT_EQ(GameOptions::Get().MusicVolume, 0.3f);
  EXPECT_FLOAT_EQ(GameOptions::Get().SoundsVolume, 0.6f);
  EXPECT_FLOAT_EQ(FeedbackPlayer::EffectsVolume(), 0.6f);
  EXPECT_FLOAT_EQ(PreferenceStore::Get<float>("MusicVolume"), 0.3f);
  EXPECT_FLOAT_EQ(PreferenceStore::Get<float>("SoundsVolume"), 0.6f);
  EXPECT_FLOAT_EQ(Control<Slider>("Left", "MusicVolume")->Value(), 0.3f) << "the panel shows it";
  EXPECT_FLOAT_EQ(Control<Slider>("Left", "SoundsVolume")->Value(), 0.6f);

  // A volume set in the panel shows on them too, and is not stored over by them.
  Control<Slider>("Left", "SoundsVolume")->SetValue(0.1f);
  // The change travels the other way here, from the panel to the quick slider. The music slider
  // must keep its 0.3, and the store must keep the panel's 0.1.
  EXPECT_FLOAT_EQ(sounds->Value(), 0.1f);
  EXPECT_FLOAT_EQ(music->Value(), 0.3f);
  EXPECT_FLOAT_EQ(PreferenceStore::Get<float>("SoundsVolume"), 0.1f);
}

TEST_F(SettingsManagerTest, ASliderStoresItsPositionAnswersTheMappedValueAndShowsAPercentage) {
  // The position runs from 0 to 1 and is mapped on to 0.5 to 2: the default 0.2 gives 0.5 + 0.2 *
  // 1.5 = 0.8, and 0.5 gives 1.25. The store holds the position, never the mapped value.
  Open(R"(
    components:
      SettingsManager:
        settings: [{Key: ZoomSpeed, PlayerPrefKey: Zoom, Type: Slider, DefaultValue: 0.2,
                    SliderMapMin: 0.5, SliderMapMax: 2, Slider: Zoom}]
    children:
      Zoom:
        extends: ui/Slider
        children:
          ValueText: {extends: ui/Label}
  )");
  settings = screen->GetComponent<SettingsManager>();
  int changes = 0;
  settings->OnPreferenceChanged.Subscribe(&listener, [&] { ++changes; });
  const auto slider = At<Slider>("Zoom");
  const auto text = At<Text>("Zoom/ValueText");
  EXPECT_FLOAT_EQ(settings->GetCameraZoomStrength(), 0.8f) << "the default, mapped";
  EXPECT_EQ(text->GetText(), "20%");

  slider->SetValue(0.5f);
  EXPECT_EQ(PreferenceStore::Get<float>("Zoom"), 0.5f);
  EXPECT_FLOAT_EQ(settings->GetCameraZoomStrength(), 1.25f);
  EXPECT_EQ(changes, 1);
  // 12.5 and 37.5 are exact ties and go to the even neighbour, 12 and 38. Rounding halves upwards
  // would show 13%.
  for (auto [position, shown] : {std::pair{0.125f, "12%"}, {0.375f, "38%"}, {1.f, "100%"}}) {
    slider->SetValue(position);
    EXPECT_EQ(text->GetText(), shown);
  }

  // Only the slider's own flag counts: a hidden panel above it still answers the stored value.
  screen->SetActive(false);
  // The last position of the loop was 1, which maps to 2.
  EXPECT_FLOAT_EQ(settings->GetCameraZoomStrength(), 2);
  screen->SetActive(true);
  slider->GetObject()->SetActive(false);
  // With the slider itself switched off the getter answers the default again, 0.2 mapped to 0.8,
  // although 1 is still stored.
  EXPECT_FLOAT_EQ(settings->GetCameraZoomStrength(), 0.8f);
}

TEST_F(SettingsManagerTest, TheFirstLaunchAppliesEveryDefault) {
  // Set before the panel opens, because the resolution row builds its list from them.
  Screens().SetAvailableResolutions({{1280, 1024, 60},
                                     {2560, 1440, 60},
                                     {3440, 1440, 100},
                                     {1920, 1080, 144},
                                     {1920, 1080, 60},
                                     {1920, 1200, 60}});
  OpenPanel();
  // The 5:4 screen and the ultra-wide one are left out, while 16:9 and 16:10 stay in the order
  // given. The same size at two rates makes two entries.
  EXPECT_THAT(Control<Dropdown>("Left", "ScreenResolution")->Options(),
              testing::ElementsAre("2560x1440 @ 60Hz", "1920x1080 @ 144Hz", "1920x1080 @ 60Hz",
                                   "1920x1200 @ 60Hz"));
  EXPECT_EQ(Screens().ChosenResolution(), (Resolution{2560, 1440, 60}));
  EXPECT_EQ(Screens().Mode(), DisplayMode::Windowed);
  EXPECT_EQ(Screens().FrameLimit(), 60);
  EXPECT_EQ(Screens().VSyncCount(), 1);
  EXPECT_FLOAT_EQ(GameOptions::Get().MusicVolume, 0.8f);
  EXPECT_FLOAT_EQ(FeedbackPlayer::EffectsVolume(), 0.8f);
  EXPECT_FLOAT_EQ(settings->GetCameraScrollSpeed(), 15);
  EXPECT_FLOAT_EQ(settings->GetCameraFollowSpeed(), 0.1f);
  EXPECT_TRUE(settings->ShouldSpawnDamagePopups());
  EXPECT_FALSE(settings->ShouldAutoPauseTowerUI());
  EXPECT_EQ(settings->GetDialoguesBehaviour(), 1);
  EXPECT_THAT(Control<Dropdown>("Right", "Dialogues")->Options(),
              testing::ElementsAre("Always show", "Skip those seen", "Skip all"));
  // This holds for a row's default. The language is different: its test finds the index stored
  // after the first launch.
  EXPECT_FALSE(PreferenceStore::HasKey("AutoPause")) << "loading stores nothing";
}

// Every row that the panel shows, moved off its default, and what the game does differently for it
// at once; then the same again after a restart.
TEST_F(SettingsManagerTest, EachChangeAppliesAtOnceAndOutlivesARestart) {
  // Run before and after the restart, so that both launches see the same window and the same two
  // resolutions, of which index 1 is 1280x720.
  const auto launch = [this] {
    Screen::SetSize({1280, 720});
    Screens().SetAvailableResolutions({{1920, 1080, 60}, {1280, 720, 60}});
    OpenScene();
  };
  launch();
  // Fetches the cursor on each use instead of keeping a pointer, which must not outlive the
  // restart.
  const auto cursor = [] { return &World::Get<HardwareCursor>(); };
  const Bitmap firstCursor = cursor()->Picture();
  ASSERT_FALSE(firstCursor.IsEmpty());

  // One row of the panel, how to move it and what must then be true. The check reads the settings
  // member when it runs, so the same case also works on the panel opened after the restart.
  struct Case {
    std::string_view column;
    SettingKey key;
    /// The slider's position or the dropdown's index; a toggle is clicked.
    float to;
    std::function<void()> expectChanged;
  };
  const std::vector<Case> cases = {
      {"Left", SettingKey::FullScreenMode, 0,
       [&] { EXPECT_EQ(Screens().Mode(), DisplayMode::FullWindow); }},
      {"Left", SettingKey::ScreenResolution, 1,
       [&] {
         EXPECT_EQ(Screens().ChosenResolution(), (Resolution{1280, 720, 60}));
       }},
      {"Left", SettingKey::FrameLimit, 0,
       [&] { EXPECT_EQ(Screens().FrameLimit(), Display::kNoFrameLimit); }},
      {"Left", SettingKey::VSync, 0, [&] { EXPECT_EQ(Screens().VSyncCount(), 0); }},
      {"Left", SettingKey::MusicVolume, 0.25f,
       [&] { EXPECT_NEAR(GameOptions::Get().GetMusicVolume(), 0.1892f, 1e-4f); }},
      {"Left", SettingKey::SoundsVolume, 0.4f,
       [&] {
         EXPECT_FLOAT_EQ(GameOptions::Get().SoundsVolume, 0.4f);
         EXPECT_FLOAT_EQ(FeedbackPlayer::EffectsVolume(), 0.4f);
       }},
      {"Left", SettingKey::CursorStyle, 2,
       [&] { EXPECT_EQ(settings->GetCursorStyle(), CursorStyle::Gold); }},
      {"Left", SettingKey::CursorSize, 3,
       [&] {
         EXPECT_EQ(settings->GetCursorSize(), 3);
         EXPECT_GT(cursor()->Picture().Height(), firstCursor.Height());
       }},
      {"Left", SettingKey::CursorLock, 0,
       [&] { EXPECT_EQ(cursor()->LockMode(), CursorLockMode::Confined); }},
      {"Left", SettingKey::PermaTutorial, 0,
       [&] { EXPECT_EQ(PreferenceStore::Get<int>("PermaTutorial"), 1) << "the tutorial's key"; }},
      {"Left", SettingKey::UnlockAll, 0,
       [&] { EXPECT_TRUE(MasteryManager::Instance->IsAllUnlockedActivated()); }},
      {"Right", SettingKey::PanSpeed, 1,
       [&] { EXPECT_FLOAT_EQ(settings->GetCameraScrollSpeed(), 25); }},
      {"Right", SettingKey::ZoomSpeed, 1,
       [&] { EXPECT_FLOAT_EQ(settings->GetCameraZoomStrength(), 1.75f); }},
      {"Right", SettingKey::FollowHeroCamera, 0,
       [&] { EXPECT_TRUE(settings->ShouldCameraFollowPlayer()); }},
      {"Right", SettingKey::CameraFollowSpeed, 1,
       [&] { EXPECT_FLOAT_EQ(settings->GetCameraFollowSpeed(), 0.18f); }},
      {"Right", SettingKey::ScreenShake, 0,
       [&] { EXPECT_FLOAT_EQ(settings->GetCameraShakeStrength(), 0); }},
      {"Right", SettingKey::AutoPause, 0, [&] { EXPECT_TRUE(settings->ShouldAutoPauseTowerUI()); }},
      {"Right", SettingKey::QuickCast, 0, [&] { EXPECT_TRUE(settings->ShouldUseQuickCast()); }},
      {"Right", SettingKey::ShowDamagePopups, 0,
       [&] { EXPECT_FALSE(settings->ShouldSpawnDamagePopups()); }},
      {"Right", SettingKey::ShowAoEOnHover, 0,
       [&] { EXPECT_FALSE(settings->ShouldShowAoEOnHover()); }},
      {"Right", SettingKey::Dialogues, 2,
       [&] {
         // The third choice has index 2 but answers 3, so the getter is one ahead of what is
         // stored.
         EXPECT_EQ(settings->GetDialoguesBehaviour(), 3);
         EXPECT_EQ(PreferenceStore::Get<int>("Dialogues"), 2) << "the index, not the value";
       }},
      {"Right", SettingKey::ObstaclesAmount, 1,
       [&] { EXPECT_FLOAT_EQ(settings->GetObstaclesQuantityProb(), 1.5f); }},
  };
  // The enumerator's name is also the name of the row's object, which is how Control() finds it.
  const auto name = [](SettingKey key) { return boost::describe::enum_to_string(key, "?"); };
  // No row that the player can change is left out.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<SettingKey>>([&](auto each) {
    const Setting* row = settings->Row(each.value);
    if (!row || !(row->Toggle || row->Slider || row->Dropdown)) return;
    EXPECT_TRUE(std::ranges::any_of(cases, [&](const Case& c) { return c.key == each.value; }))
        << name(each.value) << " has a control but no case";
  });

  int changes = 0;
  settings->OnPreferenceChanged.Subscribe(&listener, [&] { ++changes; });
  for (const Case& each : cases) {
    const std::string_view key = name(each.key);
    switch (settings->Row(each.key)->Type) {
      case SettingType::Toggle:
        // Toggles are clicked and not set, so their value in the case is unused; the click moves
        // them off whatever the default was.
        hand.Click(Control<Toggle>(each.column, key)->GetObject());
        break;
      case SettingType::Slider:
        Control<Slider>(each.column, key)->SetValue(each.to);
        break;
      case SettingType::Dropdown:
        Control<Dropdown>(each.column, key)->SetValue(static_cast<int>(each.to));
        break;
    }
    SCOPED_TRACE(key);
    each.expectChanged();
  }
  // One notice for each case: no row stays silent and none tells twice.
  EXPECT_EQ(changes, static_cast<int>(cases.size()));
  // Taken after both cursor rows have moved, to be compared with the picture that the restarted
  // game builds from the store.
  const Bitmap changedCursor = cursor()->Picture();

  Restart();
  launch();
  // All rows are now changed together, so one that overwrote another while loading would show up
  // here.
  for (const Case& each : cases) {
    SCOPED_TRACE(name(each.key));
    each.expectChanged();
  }
  EXPECT_EQ(cursor()->Picture(), changedCursor) << "the same metal and size";
  EXPECT_TRUE(Control<Toggle>("Right", "AutoPause")->IsOn());
  EXPECT_FLOAT_EQ(Control<Slider>("Left", "MusicVolume")->Value(), 0.25f);
  EXPECT_EQ(Control<Dropdown>("Left", "CursorSize")->Value(), 3);
}

// A window that the player has sized keeps its size when the next scene loads.
TEST_F(SettingsManagerTest, TheResolutionIsAppliedAtLaunchAndWhenItsRowChangesOnly) {
  OpenPanel();
  const Resolution stored = *Screens().ChosenResolution();
  // Stands for a player who has resized the window. The size matches nothing stored, so applying
  // the row again would be noticed.
  Screens().SetResolution({1100, 700, 60});
  // Destroying the panel and opening it again without Restart() is a change of scene within one
  // launch, and the window's size has to survive it.
  Destroy(screen);
  RunFrames();
  OpenPanel();
  EXPECT_EQ(Screens().ChosenResolution(), (Resolution{1100, 700, 60}));

  Control<Dropdown>("Left", "ScreenResolution")->SetValue(1);
  const Resolution chosen = *Screens().ChosenResolution();
  EXPECT_NE(chosen, stored);
  EXPECT_EQ(Screens().Mode(), DisplayMode::Windowed) << "the mode stays";

  Restart();
  // The same odd size after a restart, where the opposite is expected: the first panel of a launch
  // applies the stored choice over it.
  Screens().SetResolution({1100, 700, 60});
  OpenPanel();
  EXPECT_EQ(Screens().ChosenResolution(), chosen);
}

TEST_F(SettingsManagerTest, StoredValuesOfTheWrongKindOrADamagedFileFallBackOnTheDefaults) {
  // Three kinds of bad value: a text where a number belongs, an index beyond the list, and a
  // number for a switch. The first falls back to 0.8, the second goes to the last choice, index 3
  // or 120 frames, and the third counts as on.
  PreferenceStore::Set("MusicVolume", std::string("loud"));
  PreferenceStore::Set("FrameLimit", 17);
  PreferenceStore::Set("AutoPause", 1);
  OpenPanel();
  EXPECT_FLOAT_EQ(GameOptions::Get().MusicVolume, 0.8f);
  EXPECT_EQ(Control<Dropdown>("Left", "FrameLimit")->Value(), 3) << "clamped to the last";
  EXPECT_EQ(Screens().FrameLimit(), 120);
  EXPECT_TRUE(settings->ShouldAutoPauseTowerUI());
  PreferenceStore::Save();

  Restart();
  // Both files are cut-off JSON, one inside a string and one inside a list, so neither can give
  // back the AutoPause and FrameLimit stored above. They are written after the restart and before
  // the panel reads them.
  ASSERT_TRUE(Files::WriteText(Files::PersistentDataPath() / "preferences.json", "{\"Auto"));
  ASSERT_TRUE(Files::WriteText(Files::PersistentDataPath() / "preferences.last-good.json", "["));
  Screen::SetSize({1280, 720});
  OpenPanel();
  EXPECT_FALSE(settings->ShouldAutoPauseTowerUI());
  EXPECT_EQ(Screens().FrameLimit(), 60);
}

TEST_F(SettingsManagerTest, ThePanelPausesOnceAndStaysAsTheSceneLeavesItWhereItMayNotClose) {
  OpenPanel();
  int opened = 0;
  int closed = 0;
  settings->OnOpenUI.Subscribe(&listener, [&] { ++opened; });
  settings->OnCloseUI.Subscribe(&listener, [&] { ++closed; });
  // OpenPanel() has left the panel open, so it is closed first; that accounts for the first
  // closing counted.
  settings->CloseSettings();
  ASSERT_EQ(closed, 1);
  // Play runs again by hand, so the 0 checked below can only come from the opening that follows.
  Time::SetScale(1);
  settings->OpenSettings();
  // Opening an open panel must change nothing, or the listeners would hear two openings for one
  // closing.
  settings->OpenSettings();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(opened, 1) << "one opening for the one closing that follows";
  settings->CloseSettings();
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(settings->IsPanelActive());
  // Cancel on a control of the panel closes it.
  settings->OpenSettings();
  // The cancel goes to the selected control, here a toggle deep inside the panel, and must still
  // reach the panel around it.
  World::Get<EventSystem>().SetSelected(Control<Toggle>("Right", "QuickCast")->GetObject());
  hand.Press(Key::Escape);
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_EQ(closed, 3);

  // A panel that may not close, as its flag says, and that the scene shows from the start.
  Open(R"(
    components: {SettingsManager: {_panel: Screen, _shouldClosePanel: false}}
    children: {Screen: }
  )");
  const auto kept = screen->GetComponent<SettingsManager>();
  RunFrames();
  EXPECT_TRUE(kept->IsPanelActive()) << "shown as the scene shows it";
  kept->CloseSettings();
  EXPECT_TRUE(kept->IsPanelActive());
  // Shown already, it still pauses and tells of its opening, once.
  int keptOpened = 0;
  kept->OnOpenUI.Subscribe(&listener, [&] { ++keptOpened; });
  Time::SetScale(1);
  kept->OpenSettings();
  kept->OpenSettings();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(keptOpened, 1);
  // Sets the clock running again, as this panel will not be closed.
  Time::SetScale(1);
}

TEST_F(SettingsManagerTest, AResetPutsEveryRowBackStoredAndAppliedAndTellsOnceMore) {
  OpenPanel();
  // Four rows of different kinds are moved off their defaults: a toggle, a slider, a dropdown, and
  // the toggle that acts on the mastery manager. No dialog is in this scene, so UnlockAll takes
  // effect without a question.
  hand.Click(Control<Toggle>("Right", "AutoPause")->GetObject());
  Control<Slider>("Left", "MusicVolume")->SetValue(0.2f);
  Control<Dropdown>("Right", "Dialogues")->SetValue(2);
  hand.Click(Control<Toggle>("Left", "UnlockAll")->GetObject());
  int changes = 0;
  settings->OnPreferenceChanged.Subscribe(&listener, [&] { ++changes; });

  hand.Click(At<Button>("Screen/Panel/Pages/General/Reset")->GetObject());
  EXPECT_EQ(changes, 5) << "four rows moved, and once at the end";
  EXPECT_FALSE(settings->ShouldAutoPauseTowerUI());
  EXPECT_FLOAT_EQ(GameOptions::Get().MusicVolume, 0.8f);
  EXPECT_EQ(settings->GetDialoguesBehaviour(), 1);
  EXPECT_FALSE(MasteryManager::Instance->IsAllUnlockedActivated());
  // The fallback of -1, which no row stores, proves that the default was written and that the key
  // was not merely removed.
  EXPECT_EQ(PreferenceStore::Get<int>("UnlockAll", -1), 0);
  EXPECT_FLOAT_EQ(PreferenceStore::Get<float>("MusicVolume", -1), 0.8f);
}

TEST_F(SettingsManagerTest, SwitchingUnlockAllOnAsksAndANoSwitchesItOffAgain) {
  // The dialog's presence is what makes the toggle ask; the tests without one switch it directly.
  const auto confirm = Make("extends: menus/ConfirmDialog")->GetComponent<ConfirmUI>();
  OpenPanel();
  const auto unlockAll = Control<Toggle>("Left", "UnlockAll");
  // Clicks the toggle, which must be off beforehand, and answers the question. The unlocking
  // already holds while the question is up, so a No has to undo it and a Yes only leaves it
  // standing.
  const auto answer = [&](bool yes) {
    hand.Click(unlockAll->GetObject());
    ASSERT_TRUE(confirm->IsShown());
    EXPECT_TRUE(MasteryManager::Instance->IsAllUnlockedActivated()) << "before the answer";
    hand.Click((yes ? confirm->confirmButton : confirm->cancelButton)->GetObject());
  };
  answer(false);
  EXPECT_FALSE(unlockAll->IsOn());
  EXPECT_FALSE(MasteryManager::Instance->IsAllUnlockedActivated());
  EXPECT_EQ(PreferenceStore::Get<int>("UnlockAll", -1), 0);
  // The No before has put the toggle back to off, so this click switches it on and asks again.
  answer(true);
  EXPECT_TRUE(MasteryManager::Instance->IsAllUnlockedActivated());
  EXPECT_EQ(PreferenceStore::Get<int>("UnlockAll", -1), 1);
  hand.Click(unlockAll->GetObject());
  EXPECT_FALSE(confirm->IsShown()) << "switching it off asks nothing";
  EXPECT_FALSE(MasteryManager::Instance->IsAllUnlockedActivated());
}

TEST_F(SettingsManagerTest, TheLanguageIsRememberedAndABadStoredOneStillLeavesTheListWorking) {
  OpenPanel();
  const auto languages = Control<Dropdown>("Right", "Language");
  EXPECT_EQ(languages->Options().size(), 15u);
  EXPECT_EQ(languages->Options()[6], "Deutsch");
  EXPECT_EQ(PreferenceStore::Get<int>("LanguageIdx", -1), 0) << "the first launch stores English";

  languages->SetValue(6);
  // The choice takes effect at once, and the index is what the restart below has to bring back.
  EXPECT_EQ(LocalizationTables::SelectedLocale(), 6);
  Restart();
  OpenPanel();
  EXPECT_EQ(LocalizationTables::SelectedLocale(), 6);
  EXPECT_EQ(Control<Dropdown>("Right", "Language")->Value(), 6);

  // Far beyond the 15 languages of the list, so no locale can match it.
  PreferenceStore::Set("LanguageIdx", 40);
  Restart();
  // Announced before the panel opens, because the error is logged while its language list is being
  // set up.
  ExpectError("Error initializing language dropdown: there is no locale 40\n");
  OpenPanel();
  const auto after = Control<Dropdown>("Right", "Language");
  // After the failure the list must show the locale really in use and not the stored 40.
  EXPECT_EQ(after->Value(), LocalizationTables::SelectedLocale());
  // Choosing another language proves that the failed set-up still connected the list, and it
  // replaces the bad index in the store.
  after->SetValue(8);
  EXPECT_EQ(LocalizationTables::SelectedLocale(), 8) << "the list still listens";
  EXPECT_EQ(PreferenceStore::Get<int>("LanguageIdx", -1), 8);
  // Puts the first locale back, since the choice is held outside the panel.
  LocalizationTables::SelectLocale(0);
}

}  // namespace
}  // namespace keepward
