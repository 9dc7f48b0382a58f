/*
 * Checks who is told what, and when, by the reactive types: properties, subjects, subscription
 * handles and the composite that holds them. Subscribers write what they receive into a local list
 * or counter, which is then compared with the expected sequence. A subscription lasts as long as
 * its handle, so the tests keep handles in named variables even where nothing reads them again.
 * Much of the care goes to changes made in the middle of a notification: nested sets,
 * unsubscribing, joining and destroying the source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"
#include "platform/rx/Unit.h"

namespace tilvane::rx {
namespace {

TEST(ReactivePropertyTest, NotifiesOnChangeAndTheForceVariantAlways) {
  struct Step {
    int value;
    bool force;
  };
  struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<int> expected;  // after the current value reported on subscribe
  };
  // The property starts at 0. In the last case 3 is forced and reported, the plain 3 that follows
  // equals it and is silent, and 4 is a change, giving {3, 4}.
  const std::vector<Case> cases = {
      {"setting the current value is silent", {{0, false}, {0, false}}, {}},
      {"each change notifies once", {{1, false}, {1, false}, {2, false}, {1, false}}, {1, 2, 1}},
      {"force notifies an unchanged value", {{0, true}, {0, true}}, {0, 0}},
      {"force then the same plain value", {{3, true}, {3, false}, {4, false}}, {3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReactiveProperty<int> property(0);
    std::vector<int> seen;
    // SubscribeToChanges sends nothing on subscribing, so the list holds just what the steps
    // cause.
    auto subscription = property.SubscribeToChanges([&](const int& v) { seen.push_back(v); });
    for (const auto& step : c.steps) {
      if (step.force) {
        property.SetValueAndForceNotify(step.value);
      } else {
        property.SetValue(step.value);
      }
    }
    EXPECT_EQ(seen, c.expected);
    // The final value is kept whether or not it was announced. A case needs at least one step for
    // back() to be valid.
    EXPECT_EQ(property.Value(), c.steps.back().value);
  }
}

TEST(ReactivePropertyTest, SubscribeReportsTheCurrentValueAndTheChangesVariantDoesNot) {
  ReactiveProperty<std::string> name("guest");
  std::vector<std::string> withCurrent;
  std::vector<std::string> changesOnly;
  auto a = name.Subscribe([&](const std::string& v) { withCurrent.push_back(v); });
  auto b = name.SubscribeToChanges([&](const std::string& v) { changesOnly.push_back(v); });
  name.SetValue("Mira");
  EXPECT_EQ(withCurrent, (std::vector<std::string>{"guest", "Mira"}));
  EXPECT_EQ(changesOnly, std::vector<std::string>{"Mira"});
}

TEST(ReactivePropertyTest, ASubscriptionEndsWhenItsHandleGoes) {
  ReactiveProperty<int> coins(0);
  std::vector<std::string> seen;
  // Makes a named subscriber. The name is captured by value because the parameter is gone once the
  // outer lambda returns, while the list is shared by reference.
  auto note = [&](const char* who) { return [&seen, who](const int& v) { seen.push_back(who + std::to_string(v)); }; };

  { auto scoped = coins.SubscribeToChanges(note("scoped")); }
  Subscription moved = coins.SubscribeToChanges(note("moved"));
  Subscription target = std::move(moved);  // the moved-from handle going must not end it
  { Subscription gone = std::move(moved); }
  Subscription replaced = coins.SubscribeToChanges(note("replaced"));
  // Assigning over a live handle ends the subscription it held, so "replaced" must not show up in
  // the list.
  replaced = coins.SubscribeToChanges(note("replacement"));
  Subscription disposed = coins.SubscribeToChanges(note("disposed"));
  disposed.Dispose();
  // A second Dispose must do nothing.
  disposed.Dispose();
  EXPECT_FALSE(disposed.IsActive());

  coins.SetValue(5);
  // Of the five names just two are left, told in the order in which they subscribed.
  EXPECT_EQ(seen, (std::vector<std::string>{"moved5", "replacement5"}));
}

TEST(ReactivePropertyTest, AHandleThatOutlivesItsPropertyIsHarmless) {
  // Declared outside the block so that it is still there when the property has been destroyed.
  Subscription handle;
  {
    ReactiveProperty<int> shortLived(1);
    handle = shortLived.Subscribe([](const int&) {});
    EXPECT_TRUE(shortLived.HasObservers());
  }
  EXPECT_NO_THROW(handle.Dispose());
}

TEST(ReactivePropertyTest, ANestedChangeIsTheLastValueEverySubscriberSees) {
  ReactiveProperty<int> level(0);
  std::vector<int> first;
  std::vector<int> second;
  auto a = level.SubscribeToChanges([&](const int& v) {
    first.push_back(v);
    // Sets the value while the round for 1 is still running. If that round simply went on
    // afterwards, the second subscriber would hear 2 from the inner call and then 1 from the outer
    // one, ending on a value the property no longer has.
    if (v == 1) level.SetValue(2);  // a subscriber that corrects the value it was told
  });
  auto b = level.SubscribeToChanges([&](const int& v) { second.push_back(v); });
  level.SetValue(1);
  EXPECT_EQ(level.Value(), 2);
  EXPECT_EQ(first.back(), 2);
  EXPECT_EQ(second.back(), 2) << "a later subscriber must not end on the stale value";
}

// Keeps the settable property private and gives out a reference to its read-only type, so callers
// can watch the balance while changes go through Earn.
class Wallet {
 public:
  const ReadOnlyReactiveProperty<int>& Coins() const { return _coins; }
  void Earn(int amount) { _coins.SetValue(_coins.Value() + amount); }

 private:
  ReactiveProperty<int> _coins{10};
};

TEST(ReactivePropertyTest, AReadOnlyViewCanBeWatchedButNotSet) {
  Wallet wallet;
  std::vector<int> seen;
  auto subscription = wallet.Coins().Subscribe([&](const int& v) { seen.push_back(v); });
  wallet.Earn(5);
  // 10 is reported on subscribing, then 10 + 5 once Earn has run.
  EXPECT_EQ(seen, (std::vector<int>{10, 15}));
  EXPECT_EQ(wallet.Coins().Value(), 15);
}

TEST(SubjectTest, UnsubscribingDuringANotificationIsSafe) {
  Subject<int> subject;
  std::vector<std::string> seen;
  // These handles are declared before the lambdas that capture them, and after the subject so that
  // they are destroyed before it.
  Subscription second;
  Subscription self;
  Subscription joined;
  auto first = subject.Subscribe([&](const int& v) {
    seen.push_back("first" + std::to_string(v));
    second.Dispose();  // ends a later subscriber in the middle of the round
    // A default handle is not active, so the first round subscribes and the second does not do so
    // again.
    if (!joined.IsActive()) {
      joined = subject.Subscribe([&](const int& w) { seen.push_back("joined" + std::to_string(w)); });
    }
  });
  second = subject.Subscribe([&](const int& v) { seen.push_back("second" + std::to_string(v)); });
  self = subject.Subscribe([&](const int& v) {
    seen.push_back("self" + std::to_string(v));
    // Ends the subscription whose callback is running at this moment; the callback has to survive
    // until it returns.
    self.Dispose();
  });

  // "first" ends "second" before its turn and adds "joined", "self" runs once and ends itself, and
  // "joined" is left out because it came during the round. With 2, "first" and "joined" are what
  // remains.
  subject.OnNext(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"first1", "self1"})) << "one that joins now waits for the next value";
  seen.clear();
  subject.OnNext(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"first2", "joined2"}));
}

TEST(SubjectTest, DestroyingTheSubjectFromASubscriberStopsTheRound) {
  auto subject = std::make_unique<Subject<int>>();
  bool laterCalled = false;
  // Destroys the subject while its own OnNext is on the stack, so after this callback the round
  // must not rely on the subject's members.
  auto killer = subject->Subscribe([&](const int&) { subject.reset(); });
  auto later = subject->Subscribe([&](const int&) { laterCalled = true; });
  subject->OnNext(1);
  EXPECT_EQ(subject, nullptr);
  EXPECT_FALSE(laterCalled);
}

TEST(SubjectTest, CompletionEndsTheStreamOnce) {
  Subject<Unit> closed;
  int values = 0;
  int completions = 0;
  auto subscription = closed.Subscribe([&](const Unit&) { ++values; }, [&] { ++completions; });
  closed.OnNext(Unit{});
  closed.OnCompleted();
  // Neither a second completion nor a value after the first one reaches the subscriber: both
  // counters stay at 1.
  closed.OnCompleted();
  closed.OnNext(Unit{});
  EXPECT_EQ(values, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(closed.HasObservers());

  // The completion callback runs inside Subscribe, taking the count from 1 to 2, and the returned
  // handle is already inactive.
  auto late = closed.Subscribe([&](const Unit&) { ++values; }, [&] { ++completions; });
  EXPECT_EQ(completions, 2) << "subscribing to a completed subject completes at once";
  EXPECT_FALSE(late.IsActive());
}

TEST(CompositeDisposableTest, EndsEverythingItHoldsAndWhatComesAfterDispose) {
  Subject<int> subject;
  int calls = 0;
  auto count = [&](const int&) { ++calls; };
  CompositeDisposable composite;
  composite.Add(subject.Subscribe(count));
  composite.Add(subject.Subscribe(count));
  // An empty subscription is accepted and counted, though it has nothing to end: three are held,
  // two are called.
  composite.Add(Subscription());
  EXPECT_EQ(composite.Count(), 3u);
  subject.OnNext(1);
  EXPECT_EQ(calls, 2);

  // Clear ends what is held but leaves the composite open, so the subscription added next lives on
  // and brings the calls from 2 to 3.
  composite.Clear();
  subject.OnNext(2);
  EXPECT_EQ(calls, 2);
  composite.Add(subject.Subscribe(count));
  subject.OnNext(3);
  EXPECT_EQ(calls, 3) << "a cleared composite is still usable";

  // Dispose is final, unlike Clear: the handle added afterwards is ended on arrival, so 4 reaches
  // nobody and the subject has no observers left.
  composite.Dispose();
  composite.Add(subject.Subscribe(count));
  subject.OnNext(4);
  EXPECT_EQ(calls, 3) << "adding to a disposed composite ends the subscription at once";
  EXPECT_TRUE(composite.IsDisposed());
  EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace tilvane::rx
