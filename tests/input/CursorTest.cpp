/*
 * Checks which pointer the player sees, how its picture is chosen and scaled, and where it points
 * in the world. Most tests build a small scene from a YAML template, send input through the
 * simulated hand and read the result from the world's HardwareCursor and the virtual mouse. The
 * style manager settles picture, size and hotspot, while the last device used and an open panel
 * settle which pointer shows and how it is locked. The final test loads the real scenes instead,
 * to see that they carry the same parts.
 */
#include "core/scenes/LevelInitializer.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/HardwareCursor.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "input/InputTest.h"
#include "input/MobileMaster.h"
#include "input/cursor/CursorStyleManager.h"
#include "input/cursor/CursorVisibilityMaster.h"
#include "input/gamepad/VirtualMouseUI.h"
#include "run/PhaseTransitionsManager.h"

namespace keepward {
namespace {

// A fmt template: doubled braces become plain YAML braces, and only lock, touch and hide are
// filled in. The d in lock:d writes the bool as 0 or 1. The gaps in the mappings matter to the
// tests: Combat has no gold pictures and no hotspot, no shape has silver ones, and Movement and
// Map are not listed.
constexpr std::string_view kPointer = R"(
  Camera: {{tag: MainCamera, components: {{Camera: {{orthographicSize: 5}}}}}}
  Settings: {{components: {{SettingsManager: {{settings: [{{Key: CursorLock, PlayerPrefKey: CursorLock, DefaultValue: {lock:d}}}]}}}}}}
  Touch: {{components: {{MobileMaster: {{isMobile: {touch}}}}}}}
  Pointer:
    components:
      CursorVisibilityMaster:
      CursorController:
      CursorStyleManager:
        _hideCursor: {hide}
        _cursorSizeIdx: 0
        _virtualCursorRectTransform: /Virtual/Cursor
        cursorMappings:
          - type: None
            hotspot: [0.25, 0.5]
            texturesBronze: [{{sprite: cursors/Pointer_Bronze, size: 32}}, {{sprite: cursors/Pointer_Bronze, size: 64}}]
            texturesGold: [{{sprite: cursors/Pointer_Gold, size: 32}}, {{sprite: cursors/Pointer_Gold, size: 64}}]
          - type: Combat
            texturesBronze: [{{sprite: cursors/Sword_Bronze, size: 40.5}}, {{sprite: cursors/Sword_Bronze, size: 41.5}}]
  Virtual:
    components: {{Canvas: , VirtualMouseUI: {{_virtualMouse: Cursor}}}}
    children:
      Cursor: {{components: {{UiRect: {{anchor: BottomLeft}}, Image: }}}}
)";

// The defaults describe a free mouse on a desktop with the cursor shown; a test names only what it
// changes.
struct PointerOptions {
  bool lock = false;
  bool touch = false;
  bool hide = false;
};

class CursorTest : public InputTest {
 protected:
  void MakePointer(PointerOptions options = {}) {
    MakeScene(fmt::format(kPointer, fmt::arg("lock", options.lock),
                          fmt::arg("touch", options.touch), fmt::arg("hide", options.hide)));
  }

  static HardwareCursor& Cursor() { return World::Get<HardwareCursor>(); }
  static CursorStyleManager& Style() { return *CursorStyleManager::Instance; }
  static bool VirtualShown() { return VirtualMouseUI::Instance->IsVirtualMouseShown(); }
  /// The mouse's pointer shown, its lock, and the gamepad's cursor shown.
  static std::tuple<bool, CursorLockMode, bool> Pointers() {
    return {Cursor().IsVisible(), Cursor().LockMode(), VirtualShown()};
  }
};

// One row of the scaling test: the screen height, size index and shape that go in, then the side
// of the square picture in pixels and the hotspot expected.
struct Scaling {
  int screenHeight;
  int sizeIndex;
  CursorType type;
  int pixels;
  Vec2 hotspot;
};

TEST_F(CursorTest, APictureGrowsWithTheScreenAndClicksAtItsHotspot) {
  MakePointer();
  // The side is the listed size times the screen height over 1080, rounded. At 1440, 32 becomes
  // 42.67 and so 43, and the hotspot is that side times [0.25, 0.5], giving 10.75 and 21.5. The
  // Combat sizes 40.5 and 41.5 give 40 and 42, so halves round to the even number. Movement is not
  // mapped and takes the first shape: 64 doubled at 2160 is 128.
  const Scaling cases[] = {
      {1080, 0, CursorType::None, 32, {8, 16}},
      {1440, 0, CursorType::None, 43, {10.75f, 21.5f}},
      {810, 0, CursorType::None, 24, {6, 12}},
      {1080, 1, CursorType::None, 64, {16, 32}},
      {1080, 0, CursorType::Combat, 40, {0, 0}},
      {1080, 1, CursorType::Combat, 42, {0, 0}},
      {2160, 1, CursorType::Movement, 128, {32, 64}},
  };
  for (const Scaling& scaling : cases) {
    SCOPED_TRACE(fmt::format("height {}, size {}, {}", scaling.screenHeight, scaling.sizeIndex,
                             boost::describe::enum_to_string(scaling.type, "?")));
    // The width keeps the screen at 16:9, so 1440 high is 2560 wide and only the scale changes
    // between rows.
    Screen::SetSize({scaling.screenHeight * 16 / 9, scaling.screenHeight});
    Style().SetCursorSize(scaling.sizeIndex);
    Style().SetCursor(scaling.type, true);
    EXPECT_EQ(Cursor().Picture().Width(), scaling.pixels);
    EXPECT_EQ(Cursor().Picture().Height(), scaling.pixels);
    EXPECT_EQ(Cursor().Hotspot(), scaling.hotspot);
  }

  // These values are left by the last row. The virtual cursor takes the 128 pixel side as its size
  // and the unscaled hotspot as its pivot.
  const Ref<UiRect> image = scene->Find("Virtual/Cursor")->GetComponent<UiRect>();
  EXPECT_EQ(image->GetComponent<Image>()->GetSprite().Name(), "cursors/Pointer_Bronze")
      << "the gamepad's cursor takes the same shape";
  EXPECT_EQ(image->SizeDelta(), Vec2(128));
  EXPECT_EQ(image->Pivot(), Vec2(0.25f, 0.5f));
}

TEST_F(CursorTest, AMissingSkinIsBronzeAndAMissingShapeIsTheFirst) {
  MakePointer();
  // Kept as copies, because the cursor's picture is replaced by the calls that follow.
  const Bitmap bronze = Cursor().Picture();
  Style().SetCursorStyle(CursorStyle::Gold);
  const Bitmap gold = Cursor().Picture();
  EXPECT_NE(gold, bronze);
  // No silver pictures are listed, so this falls back to bronze and not to the gold in use just
  // before.
  Style().SetCursorStyle(CursorStyle::Silver);
  EXPECT_EQ(Cursor().Picture(), bronze);
  Style().SetCursorStyle(CursorStyle::Gold);
  // Map has no mapping and borrows the first shape, still in gold. The manager goes on reporting
  // Map, not the shape it borrowed.
  Style().SetCursor(CursorType::Map);
  EXPECT_EQ(Cursor().Picture(), gold);
  EXPECT_EQ(Style().GetCurrentCursor(), CursorType::Map);
}

TEST_F(CursorTest, TheShapeChangesOnlyWhenItMustAndNeverOnATouchScreen) {
  for (const PointerOptions options :
       {PointerOptions{}, PointerOptions{.touch = true}, PointerOptions{.hide = true}}) {
    if (scene) Destroy(scene);
    RunFrames();
    MakePointer(options);
    int changes = 0;
    Cursor().OnPictureChanged.Subscribe(&listener, [&] { ++changes; });
    Style().SetCursor(CursorType::Combat);
    Style().SetCursor(CursorType::Combat);
    Style().SetCursorSize(1);
    Style().SetCursorStyle(CursorStyle::Gold);
    // The three changes are the first Combat, the size and the skin. The second Combat repeats the
    // current shape and adds none. The skin counts even though Combat lists only bronze pictures.
    EXPECT_EQ(changes, options.touch || options.hide ? 0 : 3);
  }
}

TEST_F(CursorTest, ThePointerInUseShowsAndAMenuWalkedWithKeysHidesBoth) {
  MakePointer();
  using enum CursorLockMode;
  EXPECT_EQ(Pointers(), std::tuple(true, None, false));

  hand.Press(GamepadButton::West);
  EXPECT_EQ(Pointers(), std::tuple(false, None, true)) << "free while the game runs";
  hand.Press(GamepadButton::DpadDown);
  EXPECT_EQ(Pointers(), std::tuple(false, None, true)) << "walking the hero keeps the cursor";
  Panel()->Open();
  hand.Press(GamepadButton::DpadDown);
  // With the panel walked by buttons neither pointer is in use, so both hide and the mouse is
  // locked.
  EXPECT_EQ(Pointers(), std::tuple(false, Locked, false)) << "walking the panel's buttons";
  Panel()->Close();
  // Closing the panel is enough to bring the gamepad's cursor back; no further input is needed.
  EXPECT_EQ(Pointers(), std::tuple(false, None, true)) << "back in the game";

  Panel()->Open();
  hand.Press(Key::DownArrow);
  EXPECT_EQ(Pointers(), std::tuple(false, Locked, false)) << "the keys take the menu too";
  Send(PadStickEvent{Stick::Right, {1, 0}});
  EXPECT_EQ(Pointers(), std::tuple(false, None, true)) << "the cursor stick brings it back";
  hand.MoveTo({300, 300});
  EXPECT_EQ(Pointers(), std::tuple(true, None, false)) << "and so does the mouse";
}

// With the setting on, Confined takes the place of both None and Locked, so the mouse stays in the
// window even while a menu is walked with buttons.
TEST_F(CursorTest, ThePlayerCanKeepTheMouseInTheWindow) {
  MakePointer({.lock = true});
  using enum CursorLockMode;
  EXPECT_EQ(Pointers(), std::tuple(true, Confined, false));
  Panel()->Open();
  hand.Press(GamepadButton::DpadDown);
  EXPECT_EQ(Pointers(), std::tuple(false, Confined, false));
}

TEST_F(CursorTest, ThePointerIsFoundInTheWorldFromTheMouseOrTheGamepadsCursor) {
  MakePointer();
  // The camera shows 10 units over 1080 pixels, so a unit is 108 pixels and 216 pixels left of the
  // centre is -2.
  hand.MoveTo({960 - 216, 540});
  EXPECT_LT(Distance(CursorVisibilityMaster::Instance->GetCursorPosition(), {-2, 0}), 1e-4f);
  hand.Press(GamepadButton::West);
  // With the gamepad in use the position comes from the virtual cursor. It stands 108 pixels right
  // of the centre, one unit, while the mouse is still at -2.
  scene->Find("Virtual/Cursor")->SetPosition({1068, 540});
  EXPECT_LT(Distance(CursorVisibilityMaster::Instance->GetCursorPosition(), {1, 0}), 1e-4f);
}

}  // namespace
}  // namespace keepward

namespace keepward {
namespace {

class InputSceneTest : public DeviceTest {
 protected:
  Hand hand;
};

TEST_F(InputSceneTest, EveryPlayableSceneHearsThePlayerAndShowsThePointer) {
  for (const std::string_view name : {"MainMenu", "Run"}) {
    SCOPED_TRACE(name);
    // The picture is emptied first, so each scene has to set its own and cannot pass with the one
    // left by the scene before.
    World::Get<HardwareCursor>().SetPicture({}, {});
    LoadScene(name);
    RunFrames();
    ASSERT_TRUE(GameInput::Instance);
    EXPECT_EQ(bool(UIManager::Instance), name == "Run") << "a scene without one is a menu";
    EXPECT_EQ(World::Get<HardwareCursor>().Picture().Height(), 36) << "the middle size";
    EXPECT_TRUE(World::Get<HardwareCursor>().IsVisible());
  }
  // Once the hero has walked into the first map: the fade runs the game at its own pace.
  ASSERT_TRUE(RunUntil([] {
    return FindOfType<LevelInitializer>()->IsInitialized &&
           !PhaseTransitionsManager::Instance->IsFading();
  }));
  // Pressed only after the level is initialized and the fade is over, so that the time scale read
  // next is the one set by the key.
  hand.Press(Key::Digit3);
  EXPECT_EQ(Time::Scale(), 1.5f) << "the speed keys reach the level's HUD";
}

}  // namespace
}  // namespace keepward
