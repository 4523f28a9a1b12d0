/*
 * Follows components and scenes through their lives by having Witness note each callback as
 * "name.callback" in one shared string. A test loads a scene or makes objects, runs frames, then
 * takes the string with Story(), which also empties it, so each comparison covers only what
 * happened since the last one. A hook lets a test act or look around from inside a callback. The
 * remaining tests cover fixed steps, scene loading and the placement of children.
 */
#include "engine/platform/Failure.h"
#include "engine/scene/SceneManager.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;

/// Writes each of its callbacks into a shared story.
struct Witness : Component {
  // Static, so that witnesses on different objects write in one sequence. It therefore outlasts
  // the world of a single test.
  static inline std::string story;
  static inline std::function<void(Witness&, std::string_view)> hook;

  void Tell(std::string_view what) {
    story += fmt::format("{}.{} ", Owner().Name(), what);
    // Runs after the callback is noted, so a hook that throws still leaves its callback in the
    // story.
    if (hook) hook(*this, what);
  }
  void Awake() override { Tell("wake"); }
  void OnEnable() override { Tell("on"); }
  void Start() override { Tell("start"); }
  // Counted instead of told, as the number of fixed steps varies from frame to frame and would
  // make the stories unpredictable.
  void FixedUpdate() override { ++steps; }
  void Update() override { Tell("update"); }
  void LateUpdate() override { Tell("late"); }
  void OnDisable() override { Tell("off"); }
  void OnDestroy() override { Tell("gone"); }
  void OnApplicationPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Tell("quit"); }

  int steps = 0;
};

class LifecycleTest : public WorldTest {
 protected:
  LifecycleTest() {
    Register<Witness>();
    Content().AddFile("templates/W.yaml", "components: {Witness: }");
    Content().AddFile("scenes/Pair.yaml", R"(
objects:
  A: {extends: W, children: {B: {extends: W}}}
  Sleeper: {extends: W, active: false, tag: Last})");
    Content().AddFile("scenes/Lone.yaml", "objects: {C: {extends: W, tag: Last}}");
    // Drops whatever an earlier test left in the static story.
    Story();
  }
  // Hooks capture locals of their test by reference, so none may remain for the next one.
  ~LifecycleTest() override { Witness::hook = nullptr; }

  static std::string Story() { return std::exchange(Witness::story, ""); }
};

TEST_F(LifecycleTest, CallbacksComeInAuthoredOrder) {
  LoadScene("Pair");
  EXPECT_EQ(Story(), "A.wake A.on B.wake B.on ");
  RunFrames();
  EXPECT_EQ(Story(), "A.start B.start A.update B.update A.late B.late ");

  // Being switched off for a while does not send a component to the back of the queue.
  const auto a = FindOfType<Witness>();
  a->SetEnabled(false);
  RunFrames();
  a->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(Story(), "A.off B.update B.late A.on A.update B.update A.late B.late ");

  world->NotifyPause(true);
  world->NotifyPause(false);
  world->NotifyQuit();
  // The old scene still gets one whole frame before it goes. All its components are then switched
  // off before the first is destroyed, and only after that does the new scene wake.
  LoadScene("Lone");
  EXPECT_EQ(Story(),
            "A.pause B.pause A.resume B.resume A.quit B.quit A.update B.update A.late B.late A.off "
            "B.off A.gone B.gone C.wake C.on ");
}

TEST_F(LifecycleTest, WholeSceneCanBeFoundFromTheFirstWake) {
  std::vector<size_t> counts;
  Witness::hook = [&](Witness&, std::string_view what) {
    // Only the very first wake is examined, when B has not woken yet.
    if (what != "wake" || !counts.empty()) return;
    // Expected are the active witnesses of A and B, then three with the Sleeper's. The tag sits on
    // the inactive Sleeper, so it is found only when inactive objects are included.
    counts = {FindAllOfType<Witness>().size(), FindAllOfType<Component>(Inactive::Include).size(),
              size_t(bool(FindWithTag("Last"))),
              size_t(bool(FindWithTag("Last", Inactive::Include)))};
    EXPECT_TRUE(FindByName("A/B"));
  };
  LoadScene("Pair");
  EXPECT_THAT(counts, ElementsAre(2, 3, 0, 1));
}

TEST_F(LifecycleTest, ASearchByTypeFindsAClassWhoseMembersAllWereGoneAtTheLastSearch) {
  Destroy(Make("components: {Witness: }"));
  RunFrames();
  // Asked first while the class has no member, which cannot tell whether it is wanted.
  EXPECT_FALSE(FindOfType<Witness>());
  EXPECT_TRUE(FindAllOfType<Witness>().empty());
  const auto again = Make("components: {Witness: }")->GetComponent<Witness>();
  EXPECT_EQ(FindOfType<Witness>(), again);
  EXPECT_THAT(FindAllOfType<Witness>(), ElementsAre(again));
}

TEST_F(LifecycleTest, ASceneIsAnnouncedInPlaceBeforeItsFirstWake) {
  std::string heard;
  // The story is copied during the announcement, and it is still empty because nothing has woken.
  Scenes().OnScenePlaced.Subscribe(&listener, [&](Ref<Scene> scene) {
    heard = fmt::format("{} with {} objects, after '{}'", scene->Name(), scene->TopObjects().size(),
                        Witness::story);
  });
  LoadScene("Pair");
  EXPECT_EQ(heard, "Pair with 2 objects, after ''");
}

TEST_F(LifecycleTest, AnInstanceWakesInItsPlaceUnderItsParent) {
  const auto parent = SceneObject::Create("Parent");
  parent->SetPosition({5, 0});
  std::string seen;
  Witness::hook = [&](Witness& witness, std::string_view what) {
    if (what != "wake") return;
    const auto above = witness.GetObject()->Parent();
    const Vec2 place = witness.Position();
    seen = fmt::format("{} {} {}", above ? above->Name() : "-", place.x, place.y);
  };
  // The position given is in world space: under a parent at (5, 0) the witness already reads (7,
  // 1) when it wakes.
  Instantiate(Template::Named("W"), {7, 1}, parent);
  EXPECT_EQ(seen, "Parent 7 1");
}

TEST_F(LifecycleTest, StartWaitsIfSwitchedOffFirstAndADisabledComponentStillWakes) {
  const auto object = Make("components: {Witness: , Witness#2: {enabled: false}}");
  object->SetActive(false);
  RunFrames();
  // The second witness wakes without being enabled, so there is a single "off". Neither has
  // started, because the object was switched off before its first frame.
  EXPECT_EQ(Story(), "Object.wake Object.on Object.wake Object.off ");
  object->SetActive(true);
  RunFrames();
  EXPECT_EQ(Story(), "Object.on Object.start Object.update Object.late ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheFrameEndAndLeavesHandlesDead) {
  const auto object = Instantiate(Template::Named("W"));
  const auto witness = object->GetComponent<Witness>();
  // Asking twice, and for the component as well, must still give one "off" and one "gone". Until
  // the frame ends the object lives on, so it even starts and updates.
  Destroy(object);
  Destroy(object);
  Destroy(witness);
  EXPECT_TRUE(witness);
  RunFrames();
  EXPECT_EQ(Story(), "W.wake W.on W.start W.update W.late W.off W.gone ");

  Instantiate(Template::Named("W"));  // Takes over the freed slots.
  EXPECT_FALSE(object);
  EXPECT_TRUE(witness == nullptr);
  // A dead handle must throw and not reach the new object that now occupies the slot.
  EXPECT_THROW(witness->Position(), Failure);
}

TEST_F(LifecycleTest, ExceptionEndsOnlyItsOwnCallback) {
  LoadScene("Pair");
  Witness::hook = [](Witness& witness, std::string_view what) {
    // Using an empty Ref throws inside A's Update. A's own LateUpdate and all of B's callbacks
    // must still come.
    if (what == "update" && witness.GetObject()->Name() == "A") Ref<Witness>()->Position();
  };
  ExpectError("empty Ref");
  RunFrames();
  EXPECT_THAT(Story(), testing::EndsWith("A.update B.update A.late B.late "));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndAStallIsCapped) {
  const auto witness = Instantiate(Template::Named("W"))->GetComponent<Witness>();
  Time::SetScale(2);
  RunSeconds(1);
  // One second at double speed is two seconds of game time, which makes 100 steps of 0.02 seconds.
  EXPECT_NEAR(witness->steps, 100, 1);

  witness->steps = 0;
  Time::SetScale(0);
  Story();
  RunFrames(2);
  // At scale zero no fixed step falls due, while Update and LateUpdate go on every frame.
  EXPECT_EQ(witness->steps, 0);
  EXPECT_EQ(Story(), "W.update W.late W.update W.late ");

  Time::SetScale(1);
  // A frame of five seconds counts as no more than kLongestFrame, so a stall does not bring on a
  // flood of steps.
  world->RunFrame(5);
  EXPECT_NEAR(witness->steps, Time::kLongestFrame / Time::kFixedStep, 1);
}

TEST_F(LifecycleTest, ScenesLoadBesideEachOtherAndKeptObjectsSurvive) {
  LoadScene("Pair");
  const auto kept = FindByName("B");
  // B is a child of A in the scene, yet it must outlive both A and the scene Pair.
  Scenes().KeepAcrossScenes(kept);

  Ref<SceneObject> madeWhileWaking;
  Witness::hook = [&](Witness&, std::string_view what) {
    // Made while Lone wakes but Pair is still the active scene. That it survives the unloading of
    // Pair shows it went to the scene being loaded.
    if (what == "wake") madeWhileWaking = SceneObject::Create("Made");
  };
  const auto load = Scenes().LoadAdditive("Lone");
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  EXPECT_EQ(Scenes().Active()->Name(), "Pair");

  const auto unload = Scenes().Unload("Pair");
  // With Pair already on its way out, Lone is the last scene left, so this request is refused and
  // Lone becomes the active one.
  const auto unloadLast = Scenes().Unload("Lone");
  RunFrames();
  EXPECT_TRUE(unload.Value());
  EXPECT_FALSE(unloadLast.Value());
  EXPECT_FALSE(FindByName("A"));
  EXPECT_EQ(Scenes().Active(), load.Value());
  EXPECT_TRUE(madeWhileWaking);

  LoadScene("Lone");
  EXPECT_TRUE(kept->IsActiveInHierarchy());
  EXPECT_THROW(Scenes().Load("Nowhere"), ContentError);
}

TEST_F(LifecycleTest, PlacementFollowsAMirroredTurnedParentAndSurvivesReparenting) {
  const auto parent = Make(R"(
position: [10, 0]
rotation: 90
scale: [-2, 2]
children: {Child: {position: [1, 0], rotation: 30}})");
  const auto child = parent->Child(0);
  // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by the
  // parent's (10, 0). Mirroring reverses the child's own turn, so its rotation is 90 - 30 = 60.
  EXPECT_LT(Distance(child->Position(), {10, -2}), 1e-5f);
  EXPECT_FLOAT_EQ(child->Rotation(), 60);

  parent->SetLocalPosition({0, 0});
  child->SetPosition({3, 4});
  // A point off the child's origin also reveals a lost turn, scale or mirroring, which the
  // position alone would not.
  const Vec2 tip = child->WorldTransform().Point({1, 1});
  child->SetParent(nullptr);
  EXPECT_LT(Distance(child->LocalPosition(), {3, 4}), 1e-5f);
  EXPECT_LT(Distance(child->WorldTransform().Point({1, 1}), tip), 1e-5f);

  child->SetParent(parent);
  // The parent may not become a child of its own child, as that would close a loop.
  EXPECT_THROW(parent->SetParent(child), Failure);
}

}  // namespace
}  // namespace keepward
