// The analytics facade's forwarding: each family hands every call to each service bound for its contract,
// in binding order, with the caller's arguments; a failing service stops the pass without reaching the game.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/CatEventEmitter.h"
#include "analytics/DesignEventEmitter.h"
#include "analytics/IAdNetworkEventEmitter.h"
#include "analytics/IDesignEventEmitter.h"
#include "analytics/MetaProgressEventEmitter.h"
#include "analytics/ISponsoringEventEmitter.h"
#include "analytics/ProgressiveDiscountEventEmitter.h"
#include "analytics/SponsoringEventEmitter.h"
#include "economy/shop/AdErrorType.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/services/AnalyticsRecorder.h"
#include "support/Harness.h"

namespace tilvane::analytics {
namespace {

using storage::AdNetwork;
using storage::AdZone;

// What every fake service heard, in order: "<service> <operation> <arguments>".
using Journal = std::vector<std::string>;

// Enumerators are written as their numbers, so the expected lines are built with these same
// helpers instead of enumerator names.
std::string Text(AdZone zone) { return std::to_string(static_cast<int>(zone)); }
std::string Text(AdNetwork network) { return std::to_string(static_cast<int>(network)); }

// Writes one line per call, prefixed with its own name. The instances share a single journal, so
// the order between services shows up as well as the order within one.
class FakeAdNetwork final : public IAdNetworkEventEmitter {
 public:
  FakeAdNetwork(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
  void OnAdReady(AdZone z) override { Note("OnAdReady " + Text(z)); }
  void OnAdRequest(AdZone z, AdNetwork n) override { Note("OnAdRequest " + Text(z) + " " + Text(n)); }
  void OnAdIncomplete(AdZone z, AdNetwork n) override { Note("OnAdIncomplete " + Text(z) + " " + Text(n)); }
  void OnAdNotAvailable(AdZone z) override { Note("OnAdNotAvailable " + Text(z)); }
  // Of the reward only Count is written, so a wrong resource type would go unnoticed here.
  void OnAdComplete(AdZone z, const app::ShopItem& r, AdNetwork n) override {
    Note("OnAdComplete " + Text(z) + " " + std::to_string(r.Count) + " " + Text(n));
  }
  void OnAdClicked(AdZone z, AdNetwork n) override { Note("OnAdClicked " + Text(z) + " " + Text(n)); }
  // The one operation that looks at throws. It throws before Note, so a failing service leaves no
  // line in the journal, and the other operations keep working while the flag is set.
  void OnAdFailedFailedToShow(AdZone z, AdNetwork n, economy::AdErrorType e) override {
    if (throws) throw std::runtime_error("service down");
    Note("OnAdFailedFailedToShow " + Text(z) + " " + Text(n) + " " + std::to_string(static_cast<int>(e)));
  }
  void OnAdShow(AdZone z, AdNetwork n) override { Note("OnAdShow " + Text(z) + " " + Text(n)); }
  bool throws = false;

 private:
  void Note(const std::string& line) { _journal.push_back(_name + " " + line); }
  std::string _name;
  Journal& _journal;
};

class FakeSponsoring final : public ISponsoringEventEmitter {
 public:
  FakeSponsoring(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
  void OnHudButtonClicked(const std::vector<app::ShopItem>& rewards, bool hasLink, bool hasReward) override {
    // Keeps the address, not a copy, so a test can tell whether the caller's own vector arrived.
    // The pointer is good only while that vector lives.
    lists.push_back(&rewards);
    // The two flags are written without a space: a link and no reward gives "10".
    _journal.push_back(_name + " OnHudButtonClicked " + std::to_string(hasLink) + std::to_string(hasReward));
  }
  // The optional flag has three outcomes, "1", "0" and "absent", and the quotes keep an empty
  // sponsor name visible in the line.
  void OnVideoAdNotAvailable(AdZone z, const std::string& sponsor, std::optional<bool> hasLink) override {
    _journal.push_back(_name + " OnVideoAdNotAvailable " + Text(z) + " '" + sponsor + "' " +
                       (hasLink ? std::to_string(*hasLink) : "absent"));
  }
  void OnRemoteTaskSeen(std::int32_t id, bool hasLink) override {
    _journal.push_back(_name + " OnRemoteTaskSeen " + std::to_string(id) + " " + std::to_string(hasLink));
  }
  std::vector<const std::vector<app::ShopItem>*> lists;

 private:
  std::string _name;
  Journal& _journal;
};

class FakeDesign final : public IDesignEventEmitter {
 public:
  explicit FakeDesign(Journal& journal) : _journal(journal) {}
  void ShopOpenOnCoinBarClick() override { _journal.push_back("design ShopOpenOnCoinBarClick"); }
  void OnFollowTelegram() override { _journal.push_back("design OnFollowTelegram"); }
  void OnFollowInstagram() override { _journal.push_back("design OnFollowInstagram"); }
  void OnFollowFacebook() override { _journal.push_back("design OnFollowFacebook"); }

 private:
  Journal& _journal;
};

class AnalyticsFacadeTest : public ::testing::Test {
 protected:
  AnalyticsFacadeTest() {
    di::DiContainer& c = context.Container();
    c.Bind<AdNetworkEventEmitter>().AsSingle();
    c.Bind<SponsoringEventEmitter>().AsSingle();
    c.Bind<DesignEventEmitter>().AsSingle();
    // This family and the discount family below get no service bound, which sets up the check that
    // a family without services does nothing.
    c.Bind<CatEventEmitter>().AsSingle();
    c.Bind<ProgressiveDiscountEventEmitter>().AsSingle();
    // The loop order is the binding order, so every full pass is expected as A, B, C.
    for (FakeAdNetwork* f : {&adA, &adB, &adC}) c.Bind<IAdNetworkEventEmitter>().FromInstance(*f);
    for (FakeSponsoring* f : {&sponsorA, &sponsorB}) c.Bind<ISponsoringEventEmitter>().FromInstance(*f);
    c.Bind<IDesignEventEmitter>().FromInstance(design);
    context.Start();
    // Installed after Start, so errors holds only what is logged once the container is up. SetSink
    // hands back the sink it replaces, which the destructor needs.
    previousSink = core::Log::SetSink([this](core::LogLevel level, std::string_view line) {
      if (level == core::LogLevel::Error) errors.emplace_back(line);
    });
  }
  // The lambda captures this. The destructor body runs before any member is destroyed, so logging
  // can no longer reach errors once that vector is gone.
  ~AnalyticsFacadeTest() override { core::Log::SetSink(previousSink); }
  template <class T>
  T& Get() {
    return context.Container().Resolve<T>();
  }

  // Comes first because every fake keeps a reference to it. The context follows the fakes, so it
  // is destroyed before the instances bound in it.
  Journal journal;
  FakeAdNetwork adA{"A", journal}, adB{"B", journal}, adC{"C", journal};
  FakeSponsoring sponsorA{"A", journal}, sponsorB{"B", journal};
  FakeDesign design{journal};
  di::Context context;
  std::vector<std::string> errors;
  core::Log::Sink previousSink;
};

TEST_F(AnalyticsFacadeTest, EachOperationReachesEveryServiceOnceInBindingOrderWithItsArguments) {
  const app::ShopItem reward{app::ResourceType::RainbowPowerUp, 3};
  struct Case {
    const char* name;
    std::function<void()> call;
    // The line without the service name; the loop below puts "A ", "B " and "C " in front.
    std::string heard;  // what each of A, B, C heard
  };
  const std::string zone = Text(AdZone::FreeGem);
  const std::string admob = Text(AdNetwork::AdMob);
  // Each lambda resolves the family only when it is called, inside the loop. Two tails come from
  // values: "complete" ends in 3 plus the network because reward.Count is 3, and "failed" ends in
  // 4 because that is the number of AdErrorType::Offline.
  const Case cases[] = {
      {"ready", [&] { Get<AdNetworkEventEmitter>().OnAdReady(AdZone::FreeGem); }, "OnAdReady " + zone},
      {"request", [&] { Get<AdNetworkEventEmitter>().OnAdRequest(AdZone::FreeGem, AdNetwork::AdMob); },
       "OnAdRequest " + zone + " " + admob},
      {"incomplete, raised by no feature", [&] { Get<AdNetworkEventEmitter>().OnAdIncomplete(AdZone::FreeGem, AdNetwork::AdMob); },
       "OnAdIncomplete " + zone + " " + admob},
      {"not available, raised by no feature", [&] { Get<AdNetworkEventEmitter>().OnAdNotAvailable(AdZone::FreeGem); },
       "OnAdNotAvailable " + zone},
      {"complete", [&] { Get<AdNetworkEventEmitter>().OnAdComplete(AdZone::FreeGem, reward, AdNetwork::AdMob); },
       "OnAdComplete " + zone + " 3 " + admob},
      {"clicked", [&] { Get<AdNetworkEventEmitter>().OnAdClicked(AdZone::FreeGem, AdNetwork::AdMob); },
       "OnAdClicked " + zone + " " + admob},
      {"failed",
       [&] { Get<AdNetworkEventEmitter>().OnAdFailedFailedToShow(AdZone::FreeGem, AdNetwork::AdMob, economy::AdErrorType::Offline); },
       "OnAdFailedFailedToShow " + zone + " " + admob + " 4"},
      {"show", [&] { Get<AdNetworkEventEmitter>().OnAdShow(AdZone::FreeGem, AdNetwork::AdMob); }, "OnAdShow " + zone + " " + admob},
  };
  for (const Case& c : cases) {
    journal.clear();
    c.call();
    // Comparing the whole journal catches a missing line, an extra one, a swapped argument and a
    // wrong order in one check.
    EXPECT_EQ(journal, (Journal{"A " + c.heard, "B " + c.heard, "C " + c.heard})) << c.name;
  }
  journal.clear();
  Get<AdNetworkEventEmitter>().OnAdReady(AdZone::FreeGem);
  Get<AdNetworkEventEmitter>().OnAdReady(AdZone::FreeGem);
  // Two calls times three services make six lines, although both calls have the same arguments.
  EXPECT_EQ(journal.size(), 6u) << "two calls, two passes: nothing merged";
}

TEST_F(AnalyticsFacadeTest, ListsAreHandedOverAsTheCallersObjectAndAnAbsentLinkStaysAbsent) {
  const std::vector<app::ShopItem> rewards{{app::ResourceType::Coin, 100}};
  Get<SponsoringEventEmitter>().OnHudButtonClicked(rewards, true, false);
  ASSERT_EQ(sponsorA.lists.size(), 1u);
  // Equal addresses show that each service receives the caller's vector itself; a copy with the
  // same content would fail.
  EXPECT_EQ(sponsorA.lists[0], &rewards);
  EXPECT_EQ(sponsorB.lists[0], &rewards);

  journal.clear();
  // The family takes the link flag first, while the service contract takes it last, so these lines
  // also check that the arguments are rearranged correctly.
  Get<SponsoringEventEmitter>().OnVideoAdNotAvailable(std::nullopt, AdZone::None, "");
  // An explicit false must arrive as 0, distinct from the absent flag of the call before.
  Get<SponsoringEventEmitter>().OnVideoAdNotAvailable(false, AdZone::FreeGem, "Acme");
  const std::string none = Text(AdZone::None);
  const std::string gem = Text(AdZone::FreeGem);
  EXPECT_EQ(journal, (Journal{"A OnVideoAdNotAvailable " + none + " '' absent", "B OnVideoAdNotAvailable " + none + " '' absent",
                              "A OnVideoAdNotAvailable " + gem + " 'Acme' 0", "B OnVideoAdNotAvailable " + gem + " 'Acme' 0"}));

  journal.clear();
  Get<DesignEventEmitter>().OnFollowRubika();
  EXPECT_TRUE(journal.empty()) << "the fourth social button reports nothing";
  Get<DesignEventEmitter>().OnFollowTelegram();
  EXPECT_EQ(journal, (Journal{"design OnFollowTelegram"}));

  // Families without a service do nothing.
  Get<CatEventEmitter>().OnStart();
  Get<ProgressiveDiscountEventEmitter>().OnFinish(2, 30, 1);
  // Still only the Telegram line from above, so the two families without services added nothing
  // and did not throw.
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(AnalyticsFacadeTest, AFailingServiceSkipsTheServicesAfterItAndTheCallerSeesOneLoggedError) {
  adB.throws = true;
  EXPECT_NO_THROW(
      Get<AdNetworkEventEmitter>().OnAdFailedFailedToShow(AdZone::FreeGem, AdNetwork::AdMob, economy::AdErrorType::NoFill));
  // A is called first and writes its line, B throws before writing and C is never reached. The
  // final 1 is the number of AdErrorType::NoFill.
  EXPECT_EQ(journal, (Journal{"A OnAdFailedFailedToShow " + Text(AdZone::FreeGem) + " " + Text(AdNetwork::AdMob) + " 1"}));
  ASSERT_EQ(errors.size(), 1u);
  // The log line has to name the family and the operation as well as the exception's text, so a
  // failure can be traced to its call.
  EXPECT_NE(errors[0].find("AdNetwork.OnAdFailedFailedToShow"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("service down"), std::string::npos) << errors[0];

  journal.clear();
  Get<AdNetworkEventEmitter>().OnAdShow(AdZone::FreeGem, AdNetwork::AdMob);
  // adB.throws is still true, but OnAdShow ignores it. Three lines therefore mean that a service
  // is not dropped from later passes after it has failed once.
  EXPECT_EQ(journal.size(), 3u) << "the next call reaches everyone again";
}

// The meta-progress family holds its sinks itself: a failing one is caught there too, for every operation.
TEST(MetaProgressFamilyTest, AFailingSinkStopsThePassAndTheGameSeesOneLoggedError) {
  struct Sink final : IMetaProgressEventEmitter {
    Sink(std::string name, Journal& journal, bool throws) : name(std::move(name)), journal(journal), throws(throws) {}
    // Every operation goes through here, so the throws flag fails all four of them, and a failing
    // sink throws before it writes.
    void Hear(const std::string& what) {
      if (throws) throw std::runtime_error("service down");
      journal.push_back(name + " " + what);
    }
    void TaskReady(const TaskProgressEvent& t) override { Hear("TaskReady " + std::to_string(t.taskNumber)); }
    void TaskDone(const TaskProgressEvent& t) override { Hear("TaskDone " + std::to_string(t.taskNumber)); }
    void DialogueSkip(int d, const std::string&, int, bool, int, bool, bool) override { Hear("DialogueSkip " + std::to_string(d)); }
    void ObjectVariation(const std::string& o, int, int) override { Hear("ObjectVariation " + o); }
    std::string name;
    Journal& journal;
    bool throws;
  };
  Journal journal;
  Sink a("A", journal, false), b("B", journal, true), c("C", journal, false);
  // The family is given plain pointers. The sinks are declared before it and so outlive it.
  MetaProgressEventEmitter family({&a, &b, &c});
  core::LogCapture log;
  EXPECT_NO_THROW(family.TaskReady({.taskNumber = 4}));
  EXPECT_NO_THROW(family.TaskDone({.taskNumber = 4}));
  EXPECT_NO_THROW(family.DialogueSkip(2, "Nana", 4, true, 1, false, true));
  EXPECT_NO_THROW(family.ObjectVariation("Sofa", 1, 4));
  // Sink b throws in each of the four passes, so a has four lines and c has none.
  EXPECT_EQ(journal, (Journal{"A TaskReady 4", "A TaskDone 4", "A DialogueSkip 2", "A ObjectVariation Sofa"}))
      << "the sinks after the failing one are skipped";
  // Four calls, each stopped by b, leave four errors: the error is logged per pass, not per
  // skipped sink.
  EXPECT_EQ(log.Count(core::LogLevel::Error), 4u) << "one error per call";
  EXPECT_TRUE(log.Contains("MetaProgress.DialogueSkip"));
}

}  // namespace
}  // namespace tilvane::analytics
