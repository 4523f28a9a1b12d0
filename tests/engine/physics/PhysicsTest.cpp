/*
 * Checks overlap queries, casts and contact reports on small scenes of colliders. Queries are
 * asked directly and must see changes at once, while contacts reach a Feeler as frames run, apart
 * from one test that asks for them on the spot. AddBox makes a trigger box on an object of its
 * own, and boxes are activated in the order they are added, which several expectations rest on.
 */
#include "engine/physics/IContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/Random.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Feeler final : public Component, public IContactListener {
 public:
  void OnTriggerBegin(Collider& other) override {
    met.push_back(other.GetObject()->Name());
    // Switches the owner off in the middle of reporting, after which no further contact may reach
    // it.
    if (vanishes) Owner().SetActive(false);
  }

  std::vector<std::string> met;
  bool vanishes = false;
};

class PhysicsTest : public WorldTest {
 protected:
  static Ref<SceneObject> AddBox(std::string name, Vec2 position, Vec2 size = {1, 1},
                                 std::string_view layer = "Default") {
    const auto object = SceneObject::Create(std::move(name));
    const auto box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    object->SetPosition(position);
    object->SetLayer(Layer(layer));
    return object;
  }

  static std::vector<std::string> Names(std::span<const Ref<Collider>> colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->GetObject()->Name());
    return names;
  }
};

TEST_F(PhysicsTest, CollidersFollowScaleMirroringAndRotation) {
  // The objects stand at (10, 0) with scale (-2, 3). In the first case the offset of 1 becomes -2
  // and the size 4 by 3, so x runs from 6 to 10 and y from -1.5 to 1.5. Turned by 90 degrees, the
  // offset points down: the centre is (10, -2) and the sides change places. A circle stays round
  // and takes the larger factor, which makes its radius 3.
  const struct {
    const char* collider;
    float degrees;
    Rect bounds;
  } cases[] = {
      {"BoxCollider: {offset: [1, 0], size: [2, 1]}", 0, {{6, -1.5f}, {10, 1.5f}}},
      {"BoxCollider: {offset: [1, 0], size: [2, 1]}", 90, {{8.5f, -4}, {11.5f, 0}}},
      {"CircleCollider: {offset: [1, 0], radius: 1}", 0, {{5, -3}, {11, 3}}},
      {"CapsuleCollider: {size: [1, 2]}", 90, {{7, -1}, {13, 1}}},
      {"CapsuleCollider: {size: [3, 1], direction: Horizontal}", 0, {{7, -1.5f}, {13, 1.5f}}},
  };
  for (const auto& [collider, degrees, expected] : cases) {
    const auto object = Make(fmt::format("components:\n  {}\n", collider));
    object->SetPosition({10, 0});
    object->SetLocalScale({-2, 3});
    object->SetLocalRotation(degrees);
    const Rect bounds = object->GetComponent<Collider>()->Bounds();
    EXPECT_LT(Distance(bounds.min, expected.min) + Distance(bounds.max, expected.max), 1e-4f)
        << collider << " at " << degrees;
  }
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeOfThisFrame) {
  const auto parent = SceneObject::Create("parent");
  const auto box = AddBox("box", {0, 0});
  box->SetParent(parent);
  EXPECT_THAT(Names(Physics::OverlapPoint({0, 0})), ElementsAre("box"));

  parent->SetPosition({20, 0});
  EXPECT_THAT(Physics::OverlapPoint({0, 0}), IsEmpty());
  EXPECT_THAT(Physics::OverlapPoint({22, 0}), IsEmpty());
  // The box reached from 19.5 to 20.5; with a width of 5 it reaches 22.5 and covers x = 22,
  // without a frame in between.
  box->GetComponent<BoxCollider>()->SetSize({5, 1});
  EXPECT_THAT(Names(Physics::OverlapPoint({22, 0})), ElementsAre("box"));

  box->SetLayer(Layer("Enemies"));
  EXPECT_THAT(Physics::OverlapPoint({20, 0}, LayerMask::Of({"Default"})), IsEmpty());
  EXPECT_EQ(Physics::OverlapPoint({20, 0}, LayerMask::Of({"Enemies"})).size(), 1);

  parent->SetActive(false);
  EXPECT_THAT(Physics::OverlapPoint({20, 0}), IsEmpty());
  parent->SetPosition({0, 7});
  parent->SetActive(true);
  EXPECT_EQ(Physics::OverlapPoint({0, 7}).size(), 1);

  // At 7.1 the box would still cover (0, 7), so the empty result below is owed to Destroy and not
  // to the move.
  parent->SetPosition({0, 7.1f});
  Destroy(parent);
  RunFrames();
  EXPECT_THAT(Physics::OverlapPoint({0, 7}), IsEmpty());
}

TEST_F(PhysicsTest, QueriesAgreeWithTestingEveryColliderAsTheyMoveGrowAndVanish) {
  const auto anywhere = [] { return Random::InsideUnitCircle() * 40.f; };
  std::vector<Ref<Collider>> all;
  all.reserve(300);
  for (int i = 0; i < 300; ++i) all.push_back(AddBox("box", anywhere())->GetComponent<Collider>());
  for (int round = 0; round < 100; ++round) {
    for (int i = 0; i < 50; ++i) {
      const auto object = all[Random::Range(0, 300)]->GetObject();
      object->SetPosition(MoveTowards(object->Position(), anywhere(), 1));
      object->SetLocalScale(Vec2(Random::Range(0.1f, 2.5f)));
      object->SetActive(i % 5 != 0);
    }
    const Shape area = Shape::Circle(anywhere(), round % 10 == 0 ? 50 : 6);
    Physics::Colliders expected;
    // Testing every collider in turn is the standard the query is held to. Order is left to
    // another test, hence is_permutation.
    std::ranges::copy_if(all, std::back_inserter(expected), [&](const auto& each) {
      return each->IsActiveAndEnabled() && each->WorldShape().Overlaps(area);
    });
    ASSERT_TRUE(std::ranges::is_permutation(Physics::Overlap(area), expected)) << round;
  }
}

TEST_F(PhysicsTest, ResultsComeInOrderOfActivation) {
  const auto first = AddBox("first", {3, 3}, {1, 1}, "Enemies");
  AddBox("second", {-3, -3});
  AddBox("beside", {3, -3});
  AddBox("third", {0, 0}, {1, 1}, "Enemies");
  // The upright bounds of the turned box reach about 3.9 each way and hold 'beside' at (3, -3);
  // only the exact shape leaves it out.
  const auto diagonal = [] { return Names(Physics::OverlapBox({0, 0}, {10, 1}, 45)); };
  EXPECT_THAT(diagonal(), ElementsAre("first", "second", "third"));
  first->SetActive(false);
  first->SetActive(true);
  EXPECT_THAT(diagonal(), ElementsAre("second", "third", "first"));
}

TEST_F(PhysicsTest, AFullBufferLeavesOutTheCrowdAndNotTheHero) {
  for (int i = 0; i < 20; ++i) AddBox("enemy", {0, 0}, {1, 1}, "Enemies");
  AddBox("hero", {0, 0});
  std::array<Ref<Collider>, 3> buffer;
  // The 20 enemies were activated first and would fill all three places if order alone decided.
  ASSERT_EQ(Physics::OverlapCircle({0, 0}, 1, buffer), 3);
  EXPECT_THAT(Names(buffer), ElementsAre("enemy", "enemy", "hero"));
}

TEST_F(PhysicsTest, CastMeetsTheNearestCollider) {
  const auto self = AddBox("self", {0, 0});
  AddBox("far", {8, 0});
  const auto near = AddBox("near", {5, 0});
  // The cast starts inside self, which is therefore passed along to be left out. The circle's
  // centre is at x = 4 when its edge meets the near box at 4.5, hence the fraction 0.4. 'far' was
  // added first, so the answer cannot come from order.
  const auto hit = Physics::Cast(Shape::Circle({0, 0}, 0.5f), {10, 0}, {}, self);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetObject(), near);
  EXPECT_NEAR(hit->fraction, 0.4f, 1e-3f);
  EXPECT_LT(Distance(hit->point, {4.5f, 0}), 1e-3f);
}

TEST_F(PhysicsTest, AContactIsReportedOnceAndAnewAfterPartingOrReactivation) {
  const auto self = AddBox("self", {0, 0});
  const auto feeler = self->AddComponent<Feeler>();
  const auto other = AddBox("other", {0.5f, 0});
  RunSeconds(0.2f);
  EXPECT_EQ(feeler->met.size(), 1);

  for (const auto& object : {self, other}) {
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(0.1f);
  }
  EXPECT_EQ(feeler->met.size(), 3);

  self->SetPosition({2, 0});
  // Time has to run here so that the parting is noticed before the two meet again.
  RunSeconds(0.1f);
  EXPECT_EQ(feeler->met.size(), 3);
  self->SetPosition({0, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(feeler->met.size(), 4);
}

TEST_F(PhysicsTest, ContactsHeedTriggersLayersAndBodies) {
  const auto body = SceneObject::Create("body");
  body->AddComponent<PhysicsBody>();
  const auto feeler = body->AddComponent<Feeler>();
  const auto limb = AddBox("limb", {0, 0}, {1, 1}, "Enemies");
  limb->SetParent(body);
  // Two solids make no contact, so with the limb solid, 'solid' must go unreported.
  limb->GetComponent<Collider>()->SetTrigger(false);
  // Enemies is in the mask and yet 'same layer' must not be reported, so the mask alone does not
  // decide.
  limb->GetComponent<Collider>()->SetContactLayers(LayerMask::Of({"Default", "Enemies"}));
  AddBox("own part", {0, 0})->SetParent(body);
  body->Find("own part")->GetComponent<Collider>()->SetContactLayers({0});

  AddBox("trigger", {0, 0});
  AddBox("solid", {0, 0})->GetComponent<Collider>()->SetTrigger(false);
  AddBox("same layer", {0, 0}, {1, 1}, "Enemies");
  AddBox("unheeded layer", {0, 0}, {1, 1}, "Projectiles");
  RunSeconds(0.1f);
  EXPECT_THAT(feeler->met, ElementsAre("trigger"));
}

TEST_F(PhysicsTest, AFastShotHitsTheFirstThinTargetInItsWay) {
  AddBox("behind", {5.2f, 0}, {0.02f, 1});
  AddBox("in front", {5.1f, 0}, {0.02f, 1});
  const auto shot = AddBox("shot", {0, 0}, {0.02f, 0.02f});
  const auto feeler = shot->AddComponent<Feeler>();
  feeler->vanishes = true;
  // Shot and target are 0.02 thick each, so steps longer than about 1/750 second could pass by
  // without an overlap; the way between two positions has to be tested.
  shot->AddComponent<PhysicsBody>()->SetVelocity({30, 0});
  Time::SetScale(2);
  RunSeconds(0.5f);
  EXPECT_THAT(feeler->met, ElementsAre("in front"));
}

TEST_F(PhysicsTest, AJumpTouchesNothingButAShortMoveCanBeReportedAtOnce) {
  AddBox("wall", {0, 0}, {0.1f, 1});
  const auto self = AddBox("self", {-9, 0});
  const auto feeler = self->AddComponent<Feeler>();
  RunSeconds(0.1f);
  // A leap of 10 units across the wall that ends clear of it; setting a position does not sweep
  // the way between.
  self->SetPosition({1, 0});
  RunSeconds(0.1f);
  EXPECT_THAT(feeler->met, IsEmpty());

  self->SetPosition({0, 0});
  // Reports without waiting for a frame, and the run after it must not report the same contact
  // again.
  self->GetComponent<Collider>()->ReportContactsNow();
  EXPECT_THAT(feeler->met, ElementsAre("wall"));
  RunSeconds(0.1f);
  EXPECT_THAT(feeler->met, ElementsAre("wall"));
}

}  // namespace
}  // namespace keepward
