// The analytics and push services' start-up in the composed game, and what a push message leaves for the
// screens that handle it.
#include <string>
#include <vector>

#include "GameRootFixture.h"
#include "analytics/NotificationMessageManager.h"
#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "platform/device/Application.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/PushServices.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::app {
namespace {

using services::PushServices;

// The game is not started by the constructor, so a test can set the push services' answers first.
// The destructor takes everything down in a fixed order.
class PushServicesStartupTest : public CompositionFixture {
 protected:
  PushServicesStartupTest() {
    // The push services are one object for the whole process, so they are reset here and again at
    // the end to keep topics and settings from passing between tests.
    PushServices::Instance().Reset();
    _previousSink = LogHelper::SetSink([this](core::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  ~PushServicesStartupTest() override {
    // Waits for the worker threads before anything is destroyed, so no late answer meets objects
    // that are gone. The log sink is put back only after the shutdown, because the game may log
    // until then; the sink uses this fixture and must not outlive it.
    PushServices::Instance().Join();
    DestroySceneObjects(harness.Engine(), root);
    root.Shutdown();
    LogHelper::SetSink(_previousSink);
    PushServices::Instance().Reset();
  }

  void StartGame(Market market) {
    RegisterShellTemplates();
    root.Start();
    // Set after the start but still in time: the topics are chosen only once the terms are
    // accepted.
    root.Container().Resolve<BuildConfigs>().market = market;
  }
  // Frames until the worker threads' answers have been taken on the main thread.
  void Settle() {
    // The start-up is a chain in which one answer leads to the next request. Each turn runs a
    // frame, which can send a request, then waits for the worker threads; the frame after the loop
    // takes the last answers.
    for (int i = 0; i < 3; ++i) {
      Frame();
      PushServices::Instance().Join();
    }
    Frame();
  }
  void AcceptTerms() {
    // The saved flag is set before the event is raised, so a listener that looks at the settings
    // already finds the terms accepted.
    root.Container().Resolve<storage::PlayerPrefsManager>().SettingsData->SetIsTermsShown(true);
    Projects().InvokeOnTermsAccepted();
  }
  ProjectData& Projects() { return root.Container().Resolve<ProjectData>(); }
  // Looks for part of a line, so a test need not repeat the variable end of a message.
  bool Logged(const std::string& text) const {
    for (const std::string& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  bool CollectionSwitchedOn() {
    for (const auto& event : root.Container().Resolve<services::AnalyticsRecorder>().Events())
      if (event.call == "SetAnalyticsCollectionEnabled") return true;
    return false;
  }

  GameRoot root{harness.Engine()};
  std::vector<std::string> log;

 private:
  LogHelper::Sink _previousSink;
};

TEST_F(PushServicesStartupTest, NothingStartsBeforeTheTermsThenTheWholeChainRunsAndSubscribesTheBuildsOwnStore) {
  StartGame(Market::Myket);
  Settle();
  EXPECT_FALSE(Logged("[Firebase] Going to initialize..."));
  // The log alone would not prove that nothing happened, so the topic list is checked too.
  EXPECT_TRUE(PushServices::Instance().TopicLog().empty());

  AcceptTerms();
  Settle();
  EXPECT_TRUE(Projects().IsFirebaseInitialized);
  EXPECT_TRUE(CollectionSwitchedOn());
  EXPECT_EQ(Projects().FCMToken, "device-push-token");
  EXPECT_FALSE(Logged("device-push-token")) << "the token is never written to the log";
  EXPECT_EQ(PushServices::Instance().TopicLog(),
            (std::vector<std::string>{"unsubscribe /topics/CafeBazaar", "unsubscribe /topics/GooglePlay",
                                      "subscribe /topics/Myket", "unsubscribe /topics/Dev", "unsubscribe /topics/Ios",
                                      "unsubscribe /topics/SibApp"}));
}

TEST_F(PushServicesStartupTest, ADeviceWithoutPlatformServicesOrDependenciesStaysWithoutThem) {
  struct Case {
    const char* name;
    int availability;
    PushServices::DependencyStatus dependencies;
    const char* logged;
  };
  // Each row stops the chain at a different step. Availability 1 ends it at the device check;
  // availability 0 passes that check, so the second row gets as far as the dependencies.
  const Case cases[] = {
      {"no platform services", 1, PushServices::DependencyStatus::Available, "[Firebase] Couldn't check device"},
      {"dependencies missing", 0, PushServices::DependencyStatus::UnavailableMissing,
       "[Firebase] Could not resolve all Firebase dependencies: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answers must be set after the reset and before the start, and the old log lines cleared,
    // or a row could pass on what the row before it left.
    PushServices::Instance().Reset();
    PushServices::Instance().SetAvailability(c.availability);
    PushServices::Instance().SetDependencyStatus(c.dependencies);
    log.clear();
    // Each row starts a game of its own and takes it down at the end of the turn; the fixture's
    // root stays unstarted in this test.
    GameRoot game{harness.Engine()};
    RegisterShellTemplates();
    game.Start();
    game.Container().Resolve<storage::PlayerPrefsManager>().SettingsData->SetIsTermsShown(true);
    game.Container().Resolve<ProjectData>().InvokeOnTermsAccepted();
    Settle();
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_FALSE(game.Container().Resolve<ProjectData>().IsFirebaseInitialized);
    EXPECT_TRUE(PushServices::Instance().TopicLog().empty());
    DestroySceneObjects(harness.Engine(), game);
    game.Shutdown();
  }
}

TEST_F(PushServicesStartupTest, TheLatestMessageIsKeptAndAnUpdateOpensTheStorePageAtOnce) {
  StartGame(Market::Myket);
  AcceptTerms();
  Settle();
  auto& messages = root.Container().Resolve<analytics::NotificationMessageManager>();
  // The checks follow each delivery with no frame in between, so the message has to be handled
  // before Deliver returns.
  const auto deliver = [](std::map<std::string, std::string> data) {
    PushServices::Instance().Deliver({"sender", "id-1", std::move(data)});
  };

  deliver({{"type", "GiftCode"}, {"value", "FIRST"}});
  deliver({{"type", "GiftCode"}, {"value", "SECOND"}});
  EXPECT_TRUE(messages.HasAnyNotifToHandleInDefaultState());
  EXPECT_EQ(messages.Notification.value, "SECOND") << "only the latest gift code is offered";

  // An unrecognized type still replaces the stored message: the gift code "SECOND" is gone and the
  // type is None.
  deliver({{"type", "giftcode"}, {"value", "X"}});
  EXPECT_TRUE(messages.HasAnyNotifOfType(analytics::NotificationType::None)) << "the type's letter case counts";

  deliver({{"value", "no type"}});
  EXPECT_TRUE(messages.HasAnyNotifOfType(analytics::NotificationType::None));
  deliver({});
  EXPECT_TRUE(messages.Notification.value.empty());

  // Clears the list of opened pages, so the count of one below belongs to the update message
  // alone.
  device::Application::Reset();
  deliver({{"type", "Update"}});
  EXPECT_TRUE(messages.HasAnyNotifOfType(analytics::NotificationType::Update)) << "stays stored";
  ASSERT_EQ(device::Application::OpenedURLs().size(), 1u);
  EXPECT_NE(device::Application::OpenedURLs()[0].find("myket.ir"), std::string::npos);
}

}  // namespace
}  // namespace tilvane::app
