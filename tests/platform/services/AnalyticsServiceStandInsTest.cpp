// The outside analytics services' stand-ins: every call is one line of the analytics file and one kept
// event, marked with whether the service had started; an unwritable file keeps the events in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "platform/services/AnalyticsServiceStandIns.h"
#include "support/TempDir.h"

namespace tilvane::services {
namespace {

// Reads the file back as one JSON value per line. A line that does not parse becomes a null value
// instead of being skipped, so the line count stays true and later indexes do not shift.
std::vector<json::Json> Lines(const std::filesystem::path& file) {
  std::vector<json::Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(json::Parse(line).value_or(json::Json()));
  return lines;
}

TEST(AnalyticsServiceStandInsTest, EveryCallIsOneLineMarkedWithWhetherItsServiceHadStarted) {
  testing::TempDir dir;
  // All four services write through this one recorder, so their calls form a single sequence in
  // the order they are made. The folder is declared first and therefore outlives the recorder.
  AnalyticsRecorder recorder(dir.Path() / AnalyticsRecorder::FileName);
  AttributionService attribution(recorder);
  AnalyticsService analytics(recorder);
  GameAnalyticsService gameAnalytics(recorder);
  SecondAttributionService second(recorder);

  // Tracked ahead of Start, so its line is marked not started. The Start line itself already
  // counts as started.
  AttributionService::Event early("tok1");
  attribution.TrackEvent(early);
  attribution.Start("app-token", "sandbox");
  AttributionService::Event purchase("tok2");
  purchase.AddPartnerParameter("level", "12");
  purchase.SetRevenue(1.5, "EUR");
  attribution.TrackEvent(purchase);
  // For this service, enabling collection is what starts it: this call is marked false, the
  // enabling call and the purchase after it true.
  analytics.LogEvent("before");
  analytics.SetAnalyticsCollectionEnabled(true);
  analytics.LogPurchase("coins_1", 0.99, "USD");
  gameAnalytics.SetCustomDimension01("c1");
  gameAnalytics.Initialize("game-key");
  gameAnalytics.AddDesignEvent("shop:open");
  // InitSdk alone does not start this service. Its line is still marked false, and only StartSdk
  // turns the mark to true.
  second.InitSdk("dev-key");
  second.StartSdk();
  second.SendEvent("af_purchase", {{"af_revenue", "1"}});

  const auto lines = Lines(recorder.File());
  // This has to be an ASSERT: the loop below indexes the twelve expected rows by the number of
  // lines read, so a longer file would run past the array.
  ASSERT_EQ(lines.size(), 12u);
  ASSERT_EQ(recorder.Events().size(), 12u);
  struct Expected {
    const char* service;
    const char* call;
    bool started;
  };
  const Expected expected[] = {
      {"Attribution", "TrackEvent", false}, {"Attribution", "Start", true},
      {"Attribution", "TrackEvent", true},  {"Analytics", "LogEvent", false},
      {"Analytics", "SetAnalyticsCollectionEnabled", true}, {"Analytics", "LogPurchase", true},
      {"GameAnalytics", "SetCustomDimension01", false}, {"GameAnalytics", "Initialize", true},
      {"GameAnalytics", "AddDesignEvent", true}, {"SecondAttribution", "InitSdk", false},
      {"SecondAttribution", "StartSdk", true}, {"SecondAttribution", "SendEvent", true},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["service"], expected[i].service) << i;
    EXPECT_EQ(lines[i]["call"], expected[i].call) << i;
    EXPECT_EQ(lines[i]["started"], expected[i].started) << i;
    EXPECT_TRUE(lines[i].contains("event") && lines[i].contains("parameters")) << i;
  }
  EXPECT_EQ(lines[2]["event"], "tok2");
  // Comparing the dumped text also fixes the key order and the value types: "12" was given as text
  // and stays text, while 1.5 stays a number.
  EXPECT_EQ(json::Dump(lines[2]["parameters"]), R"({"level":"12","revenue":1.5,"currency":"EUR"})");
  const std::string text = [&] {
    std::ifstream in(recorder.File());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Searches the raw text rather than chosen fields, so a key passed to a start call is found
  // wherever in a line it might appear.
  for (const char* secret : {"app-token", "game-key", "dev-key"})
    EXPECT_EQ(text.find(secret), std::string::npos) << secret << " is written down";
}

TEST(AnalyticsServiceStandInsTest, RemoteConfigsAndAScriptedFailure) {
  testing::TempDir dir;
  AnalyticsRecorder recorder(dir.Path() / AnalyticsRecorder::FileName);
  GameAnalyticsService gameAnalytics(recorder);
  EXPECT_FALSE(gameAnalytics.IsRemoteConfigsReady());
  EXPECT_EQ(gameAnalytics.GetRemoteConfigsValueAsString("live_ir", "none"), "none");
  int updates = 0;
  gameAnalytics.AddRemoteConfigsUpdatedListener([&] { ++updates; });
  // The join orders the listener's increment before the read, so a plain int is enough. It also
  // means the listener must have run by the time UpdateRemoteConfigs returns.
  std::thread([&] { gameAnalytics.UpdateRemoteConfigs({{"live_ir", "{}"}}); }).join();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(gameAnalytics.IsRemoteConfigsReady());
  EXPECT_EQ(gameAnalytics.GetRemoteConfigsValueAsString("live_ir"), "{}");

  SecondAttributionService second(recorder);
  second.FailWith = "sdk crashed";
  EXPECT_THROW(second.SendEvent("af_login", {}), std::runtime_error);
  // A count of one also shows that the remote config calls above recorded nothing.
  EXPECT_EQ(recorder.Events().size(), 1u) << "the failing call is still recorded";
}

TEST(AnalyticsServiceStandInsTest, AnUnwritableFileKeepsTheEventsInMemoryWithOneWarning) {
  testing::TempDir dir;
  std::vector<std::string> warnings;
  // The sink captures a local vector by reference, so the previous sink is put back before that
  // vector goes away.
  const auto previous = core::Log::SetSink([&](core::LogLevel level, std::string_view line) {
    if (level == core::LogLevel::Warning) warnings.emplace_back(line);
  });
  AnalyticsRecorder recorder(dir.Path() / "missing-folder" / AnalyticsRecorder::FileName);
  AnalyticsService analytics(recorder);
  for (int i = 0; i < 3; ++i) analytics.LogEvent("e" + std::to_string(i));
  core::Log::SetSink(previous);
  EXPECT_EQ(recorder.Events().size(), 3u);
  // Three events fail to reach the file but only one warning is logged: the failure is reported
  // once, not per event.
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(recorder.File()));
}

}  // namespace
}  // namespace tilvane::services
