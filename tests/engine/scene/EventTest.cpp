/*
 * Checks that an Event keeps its order and stays usable while its handlers raise it, change its
 * subscriptions, throw or destroy it. Subscriptions are tied to a listener object and end when it
 * is destroyed.
 */
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using EventTest = WorldTest;

struct Tally : Object {
  void Add(int amount) { sum += amount; }
  void Count() { ++count; }
  int sum = 0;
  int count = 0;
};

TEST_F(EventTest, MayBeRaisedSubscribedAndUnsubscribedFromInside) {
  Event<int> event;
  Object dropped;
  std::vector<std::string> heard;
  const auto note = [&](char who) {
    return [&heard, who](int value) { heard.push_back(fmt::format("{}{}", who, value)); };
  };
  // Acts on the value 1 only, or the raise inside it would recurse without end. That inner raise
  // reaches b and the new c. The outer one then goes on to b alone, since a is gone and c joined
  // after it began: b2, c2, b1.
  event.Subscribe(&listener, [&](int value) {
    if (value != 1) return;
    event.Unsubscribe(&dropped);
    event.Subscribe(&listener, note('c'));
    event.Raise(2);
  });
  event.Subscribe(&dropped, note('a'));
  event.Subscribe(&listener, note('b'));

  event.Raise(1);
  EXPECT_THAT(heard, ElementsAre("b2", "c2", "b1"));
}

TEST_F(EventTest, SubscriptionEndsWithItsListenerOrItsMethod) {
  Event<int> event;
  auto tally = std::make_unique<Tally>();
  event.Subscribe(tally.get(), &Tally::Add);
  event.Subscribe(tally.get(), &Tally::Count);
  event.Raise(5);
  event.Unsubscribe(tally.get(), &Tally::Add);
  event.Raise(5);
  EXPECT_EQ(tally->sum, 5);
  EXPECT_EQ(tally->count, 2);

  tally.reset();
  EXPECT_FALSE(event.HasListeners());
  event.Raise(5);
}

TEST_F(EventTest, SurvivesAHandlerThatThrowsOrDestroysIt) {
  auto event = std::make_unique<Event<>>();
  Tally tally;
  event->Subscribe(&listener, [] { throw std::runtime_error("boom"); });
  event->Subscribe(&tally, &Tally::Count);
  // The event is destroyed in the middle of its own raise, so the second Count must not run and
  // the tally stays at 1.
  event->Subscribe(&listener, [&] { event.reset(); });
  event->Subscribe(&tally, &Tally::Count);

  ExpectError("boom");
  event->Raise();
  EXPECT_EQ(tally.count, 1);
}

}  // namespace
}  // namespace keepward
