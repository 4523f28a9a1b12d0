/*
 * Drives the event system with simulated mouse, touch, keyboard and gamepad input and checks which
 * objects hear which notices, and in what order. Probes on the card, the Buy button and the tower
 * raise a text for each notice, and the fixture collects these in one list. Heard empties that
 * list, so an expectation covers just what happened since the previous call. The icon and the
 * Range collider carry no probe on purpose: they show how notices pass to an ancestor or to a
 * collider behind.
 */
#include "engine/platform/Failure.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Notify.h"
#include "support/InterfaceTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Reports each notice as "<object> <notice>".
class NoticeProbe final : public Component,
                          public IPointerEnterHandler,
                          public IPointerExitHandler,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler,
                          public ISelectHandler,
                          public IDeselectHandler,
                          public ISubmitHandler,
                          public IMoveHandler,
                          public IWorldPointerHandler {
 public:
  Event<const std::string&> OnNotice;

  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnSelect() override { Note("select"); }
  void OnDeselect() override { Note("deselect"); }
  void OnSubmit() override { Note("submit"); }
  void OnMove(MoveDirection) override { Note("move"); }
  void OnWorldPointerOver() override { Note("over"); }
  void OnWorldPointerExit() override { Note("left"); }
  void OnWorldPointerDown() override { Note("pressed"); }
  void OnWorldPointerUp() override { Note("released"); }

 private:
  // Goes through an event rather than a direct call, so a test can also act from inside a notice.
  void Note(std::string_view notice) {
    OnNotice.Raise(fmt::format("{} {}", Owner().Name(), notice));
  }
};

class EventSystemTest : public InterfaceTest {
 protected:
  // A screen point clear of the card, its children and both colliders.
  static inline const Vec2 kNowhere{5, 5};

  EventSystemTest() {
    Register<NoticeProbe>();
    Open(R"(
      children:
        Camera: {components: {Camera: {}}}
        Tower: {position: [5, 3], components: {CircleCollider: {radius: 1}, NoticeProbe: {}}}
        Range: {position: [5, 2], components: {CircleCollider: {radius: 3}}}
        Ui:
          components: {Canvas: {}}
          children:
            Card:
              components: {UiRect: {size: 400}, Image: {}, NoticeProbe: {}}
              children:
                Icon: {components: {UiRect: {position: [-100, 0], size: 100}, Image: {}}}
                Buy:
                  components: {UiRect: {position: [100, 0], size: 100}, Image: {}, NoticeProbe: {}}
    )");
    // Subscribes after Open, when the probes exist. The notices land in a shared list, so their
    // order across objects is kept.
    for (const auto& probe : screen->GetComponentsInChildren<NoticeProbe>()) {
      probe->OnNotice.Subscribe(&listener, [this](const auto& notice) { heard.push_back(notice); });
    }
    card = At("Ui/Card");
    icon = At("Ui/Card/Icon");
    buy = At("Ui/Card/Buy");
  }

  static EventSystem& Events() { return World::Get<EventSystem>(); }
  // Takes the list and leaves it empty. A bare call discards notices that a test does not care
  // about.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  /// A mouse that the gamepad's south button presses, as the game's cursor is.
  Ref<Device> AddVirtualMouse() {
    const Ref<Device> mouse = Hardware().AddDevice(DeviceKind::Mouse, "VirtualMouse");
    // Copies the button state after the pads have been read, so a press reaches the mouse in the
    // same input pass. The same South press is then visible both as a click and as a submit, and
    // the event system has to choose one.
    Hardware().OnAfterInput.Subscribe(mouse.Get(), [mouse] {
      for (const auto& pad : Hardware().AllOf(DeviceKind::Gamepad)) {
        Hardware().WriteMouseButton(mouse, MouseButton::Left, pad->IsPressed(GamepadButton::South));
      }
    });
    return mouse;
  }
  void Steer(Ref<Device> mouse, Hand::Spot spot) {
    // The handler captures the parameters by reference, so it must not outlive this call; its
    // subscriber is this local object.
    const Object oneFrame;
    Hardware().OnAfterInput.Subscribe(&oneFrame, [&] {
      // The delta must be written first, as it is worked out from the mouse's old position.
      Hardware().WriteMouseDelta(mouse, spot.point - mouse->Position());
      Hardware().WriteMousePosition(mouse, spot.point);
    });
    RunFrames();
  }

  Ref<SceneObject> card, icon, buy;
  std::vector<std::string> heard;
};

TEST_F(EventSystemTest, HoverCoversAncestorsAndFollowsWhatAppearsUnderARestingPointer) {
  hand.MoveTo(buy);
  // Notices run from the innermost object outwards.
  EXPECT_THAT(Heard(), ElementsAre("Buy enter", "Card enter"));
  EXPECT_THAT(EventSystem::RayCast(Hand::Spot(buy).point), ElementsAre(buy, card));
  EXPECT_TRUE(Events().IsPointerOverInterface());

  hand.MoveTo(icon);
  // The icon is also a child of the card, so the card stays hovered and hears nothing.
  EXPECT_THAT(Heard(), ElementsAre("Buy exit"));
  // Buy comes after the icon among the card's children and so covers it. The pointer has not
  // moved; a frame alone must find the new target.
  buy->SetPosition(icon->Position());
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("Buy enter"));

  hand.MoveTo(kNowhere);
  EXPECT_THAT(Heard(), ElementsAre("Buy exit", "Card exit"));
  EXPECT_FALSE(Events().IsPointerOverInterface());
}

TEST_F(EventSystemTest, APressGoesToTheNearestHandlerAndClicksOnlyIfItEndsThere) {
  hand.Click(icon);
  EXPECT_THAT(Heard(), ElementsAre("Card enter", "Card down", "Card up", "Card click"));

  hand.Drag(buy, icon);
  // The release goes to the object that took the press, even though the pointer has left it. The
  // press ended elsewhere, so neither Buy nor the card gets a click.
  EXPECT_THAT(Heard(), ElementsAre("Buy enter", "Buy down", "Buy exit", "Buy up"));

  // A disabled handler is passed over, and the press goes on to the card. The card was hovered
  // already, so there is no new enter.
  buy->GetComponent<NoticeProbe>()->SetEnabled(false);
  hand.Click(buy);
  EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up", "Card click"));
}

TEST_F(EventSystemTest, ANoticeCanBePassedUpAndAFailingHandlerStopsNoOther) {
  // The icon has no handler at this point, so the search climbs to the card and returns the object
  // that took the notice.
  EXPECT_EQ(NotifyNearest(icon, &IPointerEnterHandler::OnPointerEnter, PointerEvent{}), card);
  EXPECT_THAT(Heard(), ElementsAre("Card enter"));

  struct Faulty : Component, IPointerEnterHandler {
    void OnPointerEnter(const PointerEvent&) override { throw Failure("faulty handler"); }
  };
  icon->AddComponent<Faulty>();
  ExpectError("faulty handler");
  // The icon's new handler is told first and throws; the card above it must still hear its own
  // enter.
  hand.MoveTo(icon);
  EXPECT_THAT(Heard(), ElementsAre("Card enter"));
}

TEST_F(EventSystemTest, ATapHoversOnlyWhileItLastsAndACancelledTouchDoesNotClick) {
  hand.Tap(icon);
  EXPECT_THAT(Heard(),
              ElementsAre("Card enter", "Card down", "Card up", "Card click", "Card exit"));
  // The finger has already gone, but the answer stays true until another frame has run, so game
  // code asking late in the tap's frame still gets it.
  EXPECT_TRUE(Events().IsPointerOverInterface()) << "the game must not take the tap as well";
  RunFrames();
  EXPECT_FALSE(Events().IsPointerOverInterface());

  hand.Touch(TouchPhase::Began, icon);
  hand.Touch(TouchPhase::Canceled, icon);
  EXPECT_THAT(Heard(), ElementsAre("Card enter", "Card down", "Card up", "Card exit"));
}

TEST_F(EventSystemTest, AVirtualMouseClicksOnceAndItsRemovalEndsThePressWithoutAClick) {
  const Ref<Device> cursor = AddVirtualMouse();
  // With the card selected, South could also submit it. The expected list holds a single click and
  // no submit.
  Events().SetSelected(card);
  Steer(cursor, icon);
  hand.Press(GamepadButton::South);
  EXPECT_THAT(Heard(),
              ElementsAre("Card select", "Card enter", "Card down", "Card up", "Card click"));

  hand.Send(PadButtonEvent{GamepadButton::South, 1});
  // Removing the device in mid-press still ends the press and the hover, so no object is left
  // thinking that it is held.
  Hardware().RemoveDevice(cursor);
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("Card down", "Card up", "Card exit"));
}

TEST_F(EventSystemTest, AnIdleVirtualMouseNeitherStealsThePointerNorSpoilsASubmit) {
  const Ref<Device> cursor = AddVirtualMouse();
  Steer(cursor, icon);
  Events().SetSelected(buy);
  // Using the pad for navigation takes the lead from the resting cursor and ends its hover, so the
  // next South press submits Buy instead of clicking the card.
  hand.Press(GamepadButton::DpadDown);
  Heard();
  hand.Press(GamepadButton::South);
  EXPECT_THAT(Heard(), ElementsAre("Buy submit"));

  // The cursor has moved, but there is nothing under it to click. South stays a submit, and the
  // selection survives.
  Steer(cursor, kNowhere);
  hand.Press(GamepadButton::South);
  EXPECT_THAT(Heard(), ElementsAre("Buy submit"));

  // The game nudges its cursor towards enemies even while the player uses the real mouse.
  hand.MoveTo(icon);
  // Writes a position without a delta, which must not count as the player moving that mouse. The
  // card would hear an exit if it did.
  Hardware().WriteMousePosition(cursor, {50, 50});
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("Card enter"));
}

// A screen that opens over a resting cursor and selects its first control gets the south button;
// the cursor clicks again once it moves.
TEST_F(EventSystemTest, ASelectionMadeOverARestingCursorTakesTheSouthButton) {
  const Ref<Device> cursor = AddVirtualMouse();
  Steer(cursor, icon);
  // This click makes the cursor the device in use, so that the selection made next has something
  // to take over from.
  hand.Press(GamepadButton::South);
  Events().SetSelected(buy);
  Heard();
  hand.Press(GamepadButton::South);
  EXPECT_THAT(Heard(), ElementsAre("Card exit", "Buy submit"));

  // One pixel of real movement, with a delta, is enough to give the button back to the cursor. The
  // press then lands outside Buy and deselects it.
  Steer(cursor, Hand::Spot(icon).point + Vec2(1, 0));
  hand.Press(GamepadButton::South);
  EXPECT_THAT(Heard(),
              ElementsAre("Card enter", "Buy deselect", "Card down", "Card up", "Card click"));
}

TEST_F(EventSystemTest, SelectionChangesInOrderEvenFromInsideANotice) {
  // This listener was added after the recording one, so "Card select" is in the list before the
  // nested change starts. The nested change must complete the card's deselect before Buy hears its
  // select, and the outer request for Buy then has nothing left to do.
  card->GetComponent<NoticeProbe>()->OnNotice.Subscribe(&listener, [&](const auto& notice) {
    if (notice == "Card select") Events().SetSelected(buy);
  });
  Events().SetSelected(card);
  Events().SetSelected(buy);
  hand.Press(Key::Enter);
  EXPECT_THAT(Heard(), ElementsAre("Card select", "Card deselect", "Buy select", "Buy submit"));

  // Hiding the selected object mutes it without ending the selection; the later click on empty
  // space still finds Buy to deselect.
  buy->SetActive(false);
  hand.Press(Key::Enter);
  EXPECT_THAT(Heard(), IsEmpty());
  buy->SetActive(true);
  hand.Click(kNowhere);
  EXPECT_THAT(Heard(), ElementsAre("Buy deselect"));
  EXPECT_FALSE(Events().Selected());
}

TEST_F(EventSystemTest, AHeldDirectionRepeatsOnRealTime) {
  Time::SetScale(0);
  Events().SetSelected(buy);
  Heard();
  // The stick is pushed once and not released, so further moves come from the repeat timer. It has
  // to run although the time scale is zero.
  Send(PadConnectedEvent{}, PadStickEvent{Stick::Left, {0, -1}});
  RunSeconds(NavigationInput::kRepeatDelay - 0.05f);
  EXPECT_THAT(Heard(), ElementsAre("Buy move"));
  // Brings the total to the delay plus one interval plus 0.05 seconds: the first repeat is due,
  // the next is not.
  RunSeconds(0.1f + NavigationInput::kRepeatInterval);
  EXPECT_THAT(Heard(), ElementsAre("Buy move", "Buy move"));
}

TEST_F(EventSystemTest, AWorldColliderHearsThePointerThroughOnesThatDoNotListen) {
  // The tower lies inside the larger Range circle, which has no handler and must not swallow the
  // pointer.
  hand.MoveTo(At("Tower"));
  hand.Down();
  // Over is repeated while the pointer stays, once for the move and once for the frame of the
  // press, unlike the single enter on interface objects.
  EXPECT_THAT(Heard(), ElementsAre("Tower over", "Tower over", "Tower pressed"));
  hand.MoveTo(kNowhere);
  hand.Up();
  // As in the interface, the release reaches the collider that was pressed, even after the pointer
  // has left.
  EXPECT_THAT(Heard(), ElementsAre("Tower left", "Tower released"));

  hand.Tap(At("Tower"));
  EXPECT_THAT(Heard(), ElementsAre("Tower over", "Tower pressed", "Tower over", "Tower released",
                                   "Tower left"));
}

}  // namespace
}  // namespace keepward
