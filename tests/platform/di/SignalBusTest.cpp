/*
 * Exercises SignalBus both inside a container, where a manager subscribes in Initialize and
 * unsubscribes in Dispose, and as a bare object with lambda handlers. Signals are plain structs
 * that serve as type keys: a type has to be declared before it is subscribed to or fired. Handlers
 * run inside the Fire call, in the order they subscribed, and write to vectors or counters that
 * the assertions then read. The later tests change the subscriber list, or throw, while a delivery
 * is under way.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Di.h"

namespace tilvane::di {
namespace {

struct TeamCreated {
  std::string TeamName;
};
struct TeamLeft {};
struct NeverDeclared {};

class TeamPanelManager : public IInitializable, public IDisposable {
 public:
  void Inject(Injector& in) { in(_signalBus); }
  void Initialize() override {
    // A method subscription is identified by object and method together, so Dispose has to name
    // the same pairs to remove them.
    _signalBus->Subscribe<TeamCreated>(this, &TeamPanelManager::OnTeamCreated);
    _signalBus->Subscribe<TeamLeft>(this, &TeamPanelManager::OnTeamLeft);
  }
  void Dispose() override {
    _signalBus->Unsubscribe<TeamCreated>(this, &TeamPanelManager::OnTeamCreated);
    _signalBus->Unsubscribe<TeamLeft>(this, &TeamPanelManager::OnTeamLeft);
  }
  void OnTeamCreated(const TeamCreated& signal) { heard.push_back("created " + signal.TeamName); }
  void OnTeamLeft() { heard.push_back("left"); }

  SignalBus* _signalBus = nullptr;
  std::vector<std::string> heard;
};

TEST(SignalBusTest, DeclaredSignalsReachSubscribersUntilTheyLeave) {
  Context context;
  auto& c = context.Container();
  c.Bind<SignalBus>().AsSingle();
  c.DeclareSignal<TeamCreated>();
  c.DeclareSignal<TeamLeft>();
  // Binding the interfaces as well lets the context reach Initialize and Dispose, while Resolve
  // below still yields that same instance.
  c.BindInterfacesAndSelfTo<TeamPanelManager>().AsSingle();
  context.Start();

  auto& bus = c.Resolve<SignalBus>();
  auto& manager = c.Resolve<TeamPanelManager>();
  std::vector<std::string> order;
  SignalSubscription lambda = bus.Subscribe<TeamCreated>([&](const TeamCreated& s) { order.push_back(s.TeamName); });
  // Dropping the returned SignalSubscription does not unsubscribe: this handler is the one still
  // counted after Dispose.
  bus.Subscribe<TeamCreated>([&] { order.push_back("no argument"); });
  bus.Fire(TeamCreated{"Lions"});
  bus.Fire<TeamLeft>();
  EXPECT_EQ(manager.heard, (std::vector<std::string>{"created Lions", "left"}));
  EXPECT_EQ(order, (std::vector<std::string>{"Lions", "no argument"}));

  EXPECT_TRUE(bus.Unsubscribe<TeamCreated>(lambda));
  EXPECT_FALSE(bus.Unsubscribe<TeamCreated>(lambda));
  context.Dispose();
  // Three handlers were added for TeamCreated; the lambda was removed by hand and the manager's by
  // Dispose, which leaves one.
  EXPECT_EQ(bus.SubscriberCount(typeid(TeamCreated)), 1u);
  EXPECT_EQ(bus.SubscriberCount(typeid(TeamLeft)), 0u);
  bus.Fire(TeamCreated{"Bears"});
  EXPECT_EQ(manager.heard.size(), 2u);
  // The same method cannot be subscribed twice (it would hear every signal twice).
  bus.Subscribe<TeamLeft>(&manager, &TeamPanelManager::OnTeamLeft);
  EXPECT_THROW(bus.Subscribe<TeamLeft>(&manager, &TeamPanelManager::OnTeamLeft), std::logic_error);
}

TEST(SignalBusTest, UndeclaredSignalIsAnErrorNamingIt) {
  SignalBus bus;
  bus.DeclareSignal<TeamLeft>();
  bus.Fire<TeamLeft>();  // no subscriber: nothing happens
  try {
    bus.Fire<NeverDeclared>();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("NeverDeclared"), std::string::npos) << e.what();
  }
  EXPECT_THROW(bus.Subscribe<NeverDeclared>([] {}), std::logic_error);
  // A type may be declared once per bus; a repeat throws.
  EXPECT_THROW(bus.DeclareSignal<TeamLeft>(), std::logic_error);

  Context context;
  EXPECT_THROW(context.Container().DeclareSignal<TeamLeft>(), std::logic_error);  // no bus bound here
}

TEST(SignalBusTest, SubscribersChangingDuringDelivery) {
  SignalBus bus;
  bus.DeclareSignal<TeamLeft>();
  std::vector<std::string> heard;
  // Declared ahead of the first handler, which captures it by reference and reads it only during
  // Fire, after it has been assigned.
  SignalSubscription second;
  SignalSubscription first = bus.Subscribe<TeamLeft>([&] {
    heard.push_back("first");
    bus.Unsubscribe<TeamLeft>(second);  // removed before its turn: hears nothing
    // Many new subscribers: they hear the next signal, and the running handler survives the growth.
    for (int i = 0; i < 20; ++i) bus.Subscribe<TeamLeft>([&] { heard.push_back("late"); });
  });
  second = bus.Subscribe<TeamLeft>([&] { heard.push_back("second"); });
  bus.Fire<TeamLeft>();
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  bus.Unsubscribe<TeamLeft>(first);
  heard.clear();
  bus.Fire<TeamLeft>();
  // The twenty handlers added during the first delivery each add one entry; both original ones are
  // gone by now.
  EXPECT_EQ(heard.size(), 20u);
}

TEST(SignalBusTest, ThrowingHandlerStopsThisDeliveryOnly) {
  SignalBus bus;
  bus.DeclareSignal<TeamLeft>();
  int calls = 0;
  bool fail = true;
  bus.Subscribe<TeamLeft>([&] {
    if (fail) throw std::runtime_error("broken listener");
  });
  SignalSubscription later = bus.Subscribe<TeamLeft>([&] { ++calls; });
  EXPECT_THROW(bus.Fire<TeamLeft>(), std::runtime_error);
  EXPECT_EQ(calls, 0);
  fail = false;
  EXPECT_TRUE(bus.Unsubscribe<TeamLeft>(later));  // the bus is not left mid-delivery
  bus.Fire<TeamLeft>();
  // Throwing does not cost a handler its subscription: of the two added, only the one removed by
  // hand is gone.
  EXPECT_EQ(bus.SubscriberCount(typeid(TeamLeft)), 1u);
}

}  // namespace
}  // namespace tilvane::di
