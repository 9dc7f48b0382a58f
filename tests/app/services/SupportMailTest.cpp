#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/DeviceIdHelper.h"
#include "app/services/IDeviceInfo.h"
#include "app/services/IServerSession.h"
#include "app/services/ISupportMailData.h"
#include "app/services/LogicUtility.h"
#include "app/services/NativeShareHelper.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "ServicesFixture.h"

namespace tilvane::app {
namespace {

// Undoes percent coding so that a test can compare readable text. Each "%XX" becomes one byte, so
// "a%2Bb" gives "a+b", and letters of several bytes come back whole because their bytes are
// appended in order. A percent sign without two characters behind it is copied as it stands, while
// two characters that do not start a hex number make std::stoi throw.
std::string Decode(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

struct FixedMailData final : ISupportMailData {
  // The values are filled in by position: name, level, task, coins, stars, purchase amount,
  // purchase count and last package. They all differ, so a mail that swaps two of them fails the
  // comparison.
  SupportMailFacts facts{"Sara", 57, 12, 1500, 230, 9000, 3, "coins_2"};
  std::string team;
  SupportMailFacts Facts() const override { return facts; }
  std::string TeamName() const override { return team; }
};

struct SignedInSession final : IServerSession {
  SharedEvent<> connect;
  bool HasSession() const override { return true; }
  std::string UserName() const override { return "sara_k"; }
  std::string UserId() const override { return "u-42"; }
  bool IsAuthenticatedGuest() const override { return false; }
  bool IsAuthenticatedUser() const override { return true; }
  SharedEvent<>& OnConnect() override { return connect; }
};

TEST(DeviceIdHelperTest, FallsBackToThePrefixedDeviceIdWheneverNoAdvertisingIdComes) {
  struct Case {
    const char* label;
    std::string advertisingId;
    std::string error;
    bool canRequest;
    std::string expected;
  };
  // The last two rows do carry an advertising id. They show that an error, or a device that cannot
  // be asked, outweighs an id that is present.
  const std::vector<Case> cases = {
      {"advertising id given", "ad-123", "", true, "ad-123"},
      {"tracking refused", "", "", true, "DEVICE_ID_dev-7"},
      {"error from the device", "ad-123", "not allowed", true, "DEVICE_ID_dev-7"},
      {"cannot be asked", "ad-123", "", false, "DEVICE_ID_dev-7"},
  };
  for (const Case& c : cases) {
    RecordedDeviceInfo device;
    device.deviceUniqueIdentifier = "dev-7";
    device.advertisingId = c.advertisingId;
    device.advertisingError = c.error;
    device.canRequestAdvertisingId = c.canRequest;
    DeviceIdHelper helper(device);
    std::vector<std::string> answers;
    helper.GetGlobalUniqueId([&](std::string id) { answers.push_back(id); });
    // Comparing the whole list also proves that the callback ran exactly once, with neither a
    // missing nor a second answer.
    EXPECT_EQ(answers, std::vector<std::string>{c.expected}) << c.label;
    EXPECT_EQ(helper.GetDeviceID(), "dev-7");
  }
}

class LogicUtilityTest : public ::testing::Test {
 protected:
  LogicUtilityTest() {
    // The opened addresses are kept in static state, so they are cleared before and after each
    // test. Otherwise a mail from an earlier test would upset the counts.
    device::Application::Reset();
    build.supportMail = "support@tilvane.games";
    build.market = Market::Myket;
    device.deviceUniqueIdentifier = "dev-7";
  }
  ~LogicUtilityTest() override { device::Application::Reset(); }

  BuildConfigs build;
  RecordedDeviceInfo device;
  FixedMailData mailData;
};

TEST_F(LogicUtilityTest, ForeignBodyCarriesIdsAndProgressBetweenTheDividers) {
  // Selects the labelled body with its "ID:" and "Level:" lines; the domestic body tested below
  // lists bare values instead.
  build.isForeign = true;
  LogicUtility utility(build, device, mailData);
  const std::string body = Decode(utility.GetSupportMailBody("g", "name", "u-42", "-", "My hearts are gone"));
  const std::string start = "-------------------------------- \nMy hearts are gone\nID: u-42\nGame Version: ";
  // The comparison stops right after "Game Version: ", so the test does not depend on the version
  // the application reports.
  EXPECT_EQ(body.substr(0, start.size()), start);
  EXPECT_NE(body.find("\nDevice: Desktop\nOS: Linux\nLevel: 57\nStars: 230\nCoins: 1500\n"), std::string::npos) << body;
  std::string ending = "\n-------------------------------- \n";
  // Fifteen lines holding a single space separate the closing divider from the question.
  for (int i = 0; i < 15; ++i) ending += " \n";
  ending += "How can we help you?\n";
  // Must hold before the subtraction below, because an unsigned size would wrap around if the body
  // were shorter than the ending.
  ASSERT_GE(body.size(), ending.size());
  EXPECT_EQ(body.substr(body.size() - ending.size()), ending);
}

TEST_F(LogicUtilityTest, DomesticMailWithoutSessionOrTeamOpensTheSupportAddress) {
  // No session is passed and the team name is empty, so user name, user id and team each appear as
  // "-". The device has no advertising id either, which is why the prefixed device id fills the
  // global id line.
  LogicUtility utility(build, device, mailData);
  utility.SendEmail("a+b c");
  const std::vector<std::string> opened = device::Application::OpenedURLs();
  ASSERT_EQ(opened.size(), 1u);
  const std::string prefix = "mailto:support@tilvane.games?subject=SupportEmail&body=";
  ASSERT_EQ(opened[0].substr(0, prefix.size()), prefix);
  const std::string body = opened[0].substr(prefix.size());
  EXPECT_NE(body.find("a%2Bb%20c"), std::string::npos) << "a plus stays a plus, a space is %20";
  // Many readers take a bare plus in an address for a space, so neither character may remain in
  // the coded body.
  EXPECT_EQ(body.find('+'), std::string::npos);
  EXPECT_EQ(body.find(' '), std::string::npos);
  // Operating system, device, name, global id, user name, user id, team, level, task, coins, stars,
  // market, purchase amount, purchase count, last package.
  EXPECT_NE(Decode(body).find("\nLinux\nDesktop\nSara\nDEVICE_ID_dev-7\n-\n-\n-\n57\n12\n1500\n230\nMyket\n9000\n3\n"
                              "coins_2\n"),
            std::string::npos)
      << Decode(body);
}

TEST_F(LogicUtilityTest, DomesticMailNamesTheSessionAndTeamOnceKnown) {
  // Declared before the utility that receives its address, so it is destroyed after it.
  SignedInSession session;
  mailData.team = "Night Owls";
  device.advertisingId = "ad-9";
  LogicUtility utility(build, device, mailData, &session);
  utility.SendEmail("hi");
  ASSERT_EQ(device::Application::OpenedURLs().size(), 1u);
  EXPECT_NE(Decode(device::Application::OpenedURLs()[0]).find("\nad-9\nsara_k\nu-42\nNight Owls\n"),
            std::string::npos);
}

TEST_F(LogicUtilityTest, MailWaitsForTheAdvertisingId) {
  // Holds the device's answer back until AnswerAdvertisingId is called. SendEmail then returns
  // with nothing opened, and the later answer completes the mail.
  device.answerLater = true;
  LogicUtility utility(build, device, mailData);
  utility.SendEmail("hi");
  EXPECT_TRUE(device::Application::OpenedURLs().empty());
  device.AnswerAdvertisingId();
  EXPECT_EQ(device::Application::OpenedURLs().size(), 1u);
}

TEST(EscapeForAddressTest, PercentCodesUtf8AndKeepsTheSafeMarks) {
  EXPECT_EQ(LogicUtility::EscapeForAddress("a+b c"), "a%2Bb%20c");
  EXPECT_EQ(LogicUtility::EscapeForAddress("x-y_z.(!*)"), "x-y_z.(!*)");
  EXPECT_EQ(LogicUtility::EscapeForAddress("\n&=?"), "%0A%26%3D%3F");
  // Four letters of two UTF-8 bytes each give eight codes. Coding works on bytes, with upper-case
  // hex digits.
  EXPECT_EQ(LogicUtility::EscapeForAddress("سلام"), "%D8%B3%D9%84%D8%A7%D9%85");
}

class NativeShareHelperTest : public ServicesFixture {};

TEST_F(NativeShareHelperTest, OpensTheSheetAfterTheFrameAndReportsTheChoice) {
  auto& handler = engine::GameObject::Create("Routines").AddComponent<CoroutineHandler>();
  RecordedShareSheet sheet;
  sheet.chosenApplication = "Telegram";
  NativeShareHelper helper(handler, sheet);
  std::vector<std::string> results;
  helper.ShareMessage("Join me", "Play with me", "https://tilvane.games/r/abc",
                      [&](ShareResult result, std::string app) {
                        // Stores the result's numeric value and the application name, so one text
                        // such as "1 Telegram" covers both arguments.
                        results.push_back(std::to_string(static_cast<int>(result)) + " " + app);
                      });
  EXPECT_TRUE(sheet.Requests().empty()) << "the sheet opens after the current frame";
  Frames(2);
  ASSERT_EQ(sheet.Requests().size(), 1u);
  EXPECT_EQ(sheet.Requests()[0].url, "https://tilvane.games/r/abc");
  EXPECT_EQ(results, std::vector<std::string>{"1 Telegram"});
  // Reaching the second request shows that a null callback is neither called nor a reason to skip
  // the sheet.
  helper.ShareMessage("s", "t", "u", nullptr);
  Frames(2);
  EXPECT_EQ(sheet.Requests().size(), 2u) << "an empty callback is fine";
}

}  // namespace
}  // namespace tilvane::app
