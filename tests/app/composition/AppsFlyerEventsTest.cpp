// The edition's second attribution service: started after the terms, its events, and its failures kept
// inside it.
#include <string>
#include <vector>

#include "GameRootFixture.h"
#include "analytics/AppsFlyerBusinessEventEmitter.h"
#include "analytics/AppsFlyerCoreGameEventEmitter.h"
#include "analytics/AppsFlyerEventEmitter.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "board/model/data/LevelModel.h"
#include "platform/services/AnalyticsRecorder.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::app {
namespace {

using services::AnalyticsEvent;

// The tests work on the real context that GameRootFixture has started, so what they resolve here
// are the same objects the game's own calls go through.
class AppsFlyerEventsTest : public GameRootFixture {
 protected:
  template <class T>
  T& Get() {
    return root.Container().Resolve<T>();
  }
  // Looks for T among the emitters bound under Contract, because the container is asked for the
  // shared contract and not for the concrete class. If none of them is a T the helper throws,
  // which fails the test instead of handing back a null reference.
  template <class T, class Contract>
  T& Emitter() {
    for (Contract* emitter : root.Container().ResolveAll<Contract>())
      if (auto* found = dynamic_cast<T*>(emitter)) return *found;
    throw std::logic_error("not bound");
  }
  std::vector<AnalyticsEvent> Sent() {
    std::vector<AnalyticsEvent> sent;
    // The recorder keeps the calls of several services in one list, so the service name and the
    // call are both compared. Other calls of the same service, if recorded, are left out of the
    // counts below.
    for (const AnalyticsEvent& event : Get<services::AnalyticsRecorder>().Events())
      if (event.service == services::SecondAttributionService::Name && event.call == "SendEvent") sent.push_back(event);
    return sent;
  }
  // std::get throws when the parameter holds another type, so each use also checks that the value
  // travels as text: level 7 has to arrive as "7".
  static std::string Text(const AnalyticsEvent& event, const std::string& key) {
    return std::get<std::string>(event.Parameter(key));
  }
};

TEST_F(AppsFlyerEventsTest, StartedAfterTheTermsItSendsTheLevelAndThePurchase) {
  auto& appsFlyer = Get<analytics::AppsFlyerEventEmitter>();
  EXPECT_FALSE(appsFlyer.Service().IsStarted()) << "a new player has not accepted the terms";
  // The stored flag is set before the event is raised, so a listener that reads the preferences
  // during the call already finds the terms accepted.
  Get<storage::PlayerPrefsManager>().SettingsData->SetIsTermsShown(true);
  Get<ProjectData>().InvokeOnTermsAccepted();
  EXPECT_TRUE(appsFlyer.Service().IsStarted());

  board::LevelModel level;
  level.levelNumber = 7;
  Emitter<analytics::AppsFlyerCoreGameEventEmitter, analytics::ICoreGameEventEmitter>().Win(level, 4, 60,
                                                                                             CoreLevelContext::Main);
  ShopPackage package;
  package.foreignSku = "com.tilvane.coins500";
  Emitter<analytics::AppsFlyerBusinessEventEmitter, analytics::IBusinessEventEmitter>().Purchase(package, "t", 1.99f,
                                                                                                 "USD");
  const std::vector<AnalyticsEvent> sent = Sent();
  // An ASSERT and not an EXPECT, because the lines below index sent[0] and sent[1] and would read
  // past the end of a shorter list.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "af_level_achieved");
  EXPECT_EQ(Text(sent[0], "af_level"), "7");
  EXPECT_EQ(Text(sent[0], "af_attempts"), "0") << "won at the first attempt";
  EXPECT_EQ(sent[1].name, "af_purchase");
  EXPECT_EQ(Text(sent[1], "af_quantity"), "1");
  EXPECT_EQ(Text(sent[1], "af_content_id"), "com.tilvane.coins500");
  EXPECT_EQ(Text(sent[1], "af_currency"), "USD");
}

TEST_F(AppsFlyerEventsTest, AFailingServiceIsLoggedAndTheGameGoesOn) {
  std::vector<std::string> log;
  // The sink captures log by reference and copies each line out of its string_view. The previous
  // sink has to be put back before log goes out of scope, otherwise a later log line would write
  // into a dead vector.
  const LogHelper::Sink previous = LogHelper::SetSink([&](core::LogLevel, std::string_view line) { log.emplace_back(line); });
  Get<analytics::AppsFlyerEventEmitter>().Service().FailWith = "service down";
  board::LevelModel level;
  level.levelNumber = 3;
  EXPECT_NO_THROW((Emitter<analytics::AppsFlyerCoreGameEventEmitter, analytics::ICoreGameEventEmitter>().Win(
      level, 1, 10, CoreLevelContext::Main)));
  LogHelper::SetSink(previous);
  // The service belongs to the started context, so the failure is cleared before the fixture shuts
  // that context down.
  Get<analytics::AppsFlyerEventEmitter>().Service().FailWith.reset();
  // Guards the unsigned subtraction below: with fewer than two lines, log.size() - 2 would wrap
  // round to a huge index. Only the last two lines are compared, so earlier lines in the log do no
  // harm.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "[AppsFlyer]: Win");
  EXPECT_EQ(log.back(), "[AppsFlyer]: caught exception while trying to send event : service down");
}

}  // namespace
}  // namespace tilvane::app
