/*
 * Tests a button taken from the widget gallery: what clicks it, what it looks like, and how keys
 * move the selection from it. The fixture counts clicks through an ordinary listener and reads the
 * look from the sprite and the tints of two child images. Pointer presses leave hover and
 * selection behind, so several tests click an empty spot to clear both before going on.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/GalleryTest.h"

namespace keepward {
namespace {

class ButtonTest : public GalleryTest {
 protected:
  ButtonTest() {
    button->OnClick.Subscribe(&listener, [this] { ++clicks; });
  }

  // Select comes before the key presses, since Enter and South go to the selected control. An
  // unlocked button gives four: mouse, tap, key and pad.
  int ClicksFromEveryDevice() {
    clicks = 0;
    hand.Click(object);
    hand.Tap(object);
    button->Select();
    hand.Press(Key::Enter);
    hand.Press(GamepadButton::South);
    return clicks;
  }

  /// Which of its states the button is showing, once the fades are over.
  std::string Look() {
    // Glow and ring fade, so their alpha means something only after this wait.
    RunSeconds(0.2f);
    const auto shows = [&](const char* part) { return At<Image>(path + part)->Tint().a > 0; };
    return At<Image>(path)->GetSprite().Name() + (shows("/Glow") ? " glow" : "") +
           (shows("/FocusRing") ? " ring" : "");
  }

  // Must stay above object and button, whose initializers use it.
  const std::string path = "Buttons/Plain";
  Ref<SceneObject> object = At(path);
  Ref<Button> button = At<Button>(path);
  int clicks = 0;
};

TEST_F(ButtonTest, EveryDeviceClicksItUnlessItIsLocked) {
  EXPECT_EQ(ClicksFromEveryDevice(), 4);
  button->SetInteractable(false);
  EXPECT_EQ(ClicksFromEveryDevice(), 0);
  // Unlocks the button itself, so the next zero can come only from the group on its parent.
  button->SetInteractable(true);
  At("Buttons")->AddComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_EQ(ClicksFromEveryDevice(), 0);
}

TEST_F(ButtonTest, AClickMayRebindOrDestroyItsOwnButton) {
  button->OnClick.Subscribe(&listener, [&] {
    // Clearing while the event is being raised also removes the fixture's counter, which is why
    // clicks stays at 1 after the second click.
    button->OnClick.Clear();
    button->OnClick.Subscribe(&listener, [&] { Destroy(object); });
  });
  hand.Click(object);
  ASSERT_TRUE(object) << "the new listener must wait for the next click";
  hand.Click(object);
  EXPECT_FALSE(object);
  EXPECT_EQ(clicks, 1);
  // The destroyed button was the last one pressed; keys must cope with a selection that is gone.
  hand.Press(Key::Enter);
  hand.Press(Key::DownArrow);
}

TEST_F(ButtonTest, ClearingListenersSparesTheDesignersCalls) {
  const auto close = Make(R"(
    extends: ui/Button
    components: {Button: {onClick: {call: SetActive, with: false}}})",
                          screen);
  // Clear drops listeners added in code, while the call from the content remains and hides the
  // object.
  close->GetComponent<Button>()->OnClick.Clear();
  hand.Click(close);
  EXPECT_FALSE(close->IsActiveSelf());
}

TEST_F(ButtonTest, EachStateLooksDifferentWhileTheGameIsPaused) {
  const Ref<SceneObject> label = At(path + "/Text");
  const Vec2 restingPlace = label->LocalPosition();
  EXPECT_EQ(Look(), "ui/button");
  hand.MoveTo(object);
  EXPECT_EQ(Look(), "ui/button glow");
  hand.Down();
  // The press replaces the glow, and the ring appears because pressing also selects the button.
  EXPECT_EQ(Look(), "ui/button_pressed ring");
  EXPECT_LT(label->LocalPosition().y, restingPlace.y);

  // Hidden in mid-press, the button does not see the release, so it has to drop the pressed look
  // and the label's shift itself.
  object->SetActive(false);
  hand.Up();
  hand.Click({5, 5});
  object->SetActive(true);
  EXPECT_EQ(Look(), "ui/button") << "hidden in mid-press";
  EXPECT_EQ(label->LocalPosition(), restingPlace);

  button->SetInteractable(false);
  hand.Click(object);
  EXPECT_EQ(Look(), "ui/button_disabled");
}

TEST_F(ButtonTest, KeysFollowTheNavigationMode) {
  const auto from = [&](NavigationMode mode, Key key) {
    button->SetNavigation(mode);
    button->Select();
    hand.Press(key);
    return Selected()->Name();
  };
  // Primary is set as the neighbour below although it lies above on the screen, which tells the
  // two modes apart: Automatic finds it with Up, Explicit with Down.
  button->SetNeighbours({.down = At<Button>("Buttons/Primary")});
  EXPECT_EQ(from(NavigationMode::Automatic, Key::UpArrow), "Primary");
  EXPECT_EQ(from(NavigationMode::Automatic, Key::S), "Long") << "past the locked one";
  EXPECT_EQ(from(NavigationMode::Automatic, Key::LeftArrow), "Plain");
  EXPECT_EQ(from(NavigationMode::Explicit, Key::DownArrow), "Primary");
  // Explicit mode has no neighbour for this direction and does not fall back on the layout.
  EXPECT_EQ(from(NavigationMode::Explicit, Key::UpArrow), "Plain");
  EXPECT_EQ(from(NavigationMode::None, Key::UpArrow), "Plain");

  hand.Click({5, 5});
  // Relies on the mode None left by the last call above.
  hand.Click(object);
  EXPECT_FALSE(Selected()) << "a press does not select a control without navigation";
}

TEST_F(ButtonTest, KeysDoNotReachBehindADialog) {
  const auto dialog = Make("{extends: ui/Shade, children: {Yes: {extends: ui/Button}}}", screen);
  dialog->Find("Yes")->GetComponent<Button>()->Select();
  for (const Key key : {Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow}) {
    // The gallery's buttons are still active behind the shade, yet no direction may lead to them.
    hand.Press(key);
    EXPECT_EQ(Selected()->Name(), "Yes");
  }
}

}  // namespace
}  // namespace keepward
