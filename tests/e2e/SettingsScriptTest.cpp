#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "GameProcess.h"
#include "LevelPlayer.h"
#include "platform/backend/EmbeddedBackend.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

constexpr const char* kGiftCodeTab = "MapSettingsPopup(Clone)/Panel/Tabs/GiftCode";

// The text of the first active object whose path ends in `end`.
std::string TextEndingIn(const Json& state, const std::string& end) {
  for (const Json& object : state["objects"]) {
    const std::string path = object["path"];
    if (object["active"] == true && path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0)
      return object.value("text", "");
  }
  return {};
}

// A player opens the settings from the map's button and redeems a seeded gift code: the embedded backend's
// "claim gift code" grants the coins once and the rewards window shows them; the same code again is refused.
TEST(SettingsScriptTest, APlayerRedeemsAGiftCodeFromTheSettingsOnce) {
  TempDir data;
  Player player(data.Path().string());
  player.StateAfter(450);
  player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  Json state = player.StateAfter(120);
  ASSERT_EQ(state["map"]["state"], "Default") << state["map"];
  const int coins = state["balances"]["coins"];

  player.Click("MapHud/SettingsButton");
  state = player.StateAfter(40);
  ASSERT_TRUE(state["settings"].is_object()) << "the settings popup is open";
  EXPECT_EQ(state["settings"]["openTab"], "Main");
  ASSERT_EQ(state["settings"]["tabs"].size(), 6u);
  for (const Json& tab : state["settings"]["tabs"])
    EXPECT_EQ(tab["interactable"], tab["name"] != "Main") << tab;

  player.Click("MapSettingsPopup(Clone)/Panel/TabButtons/GiftCodeTabButton");
  player.StateAfter(40);
  player.Send({{"cmd", "type"}, {"path", std::string(kGiftCodeTab) + "/GiftCodeInputField"}, {"text", "WELCOME-500"}});
  player.StateAfter(2);
  player.Click(std::string(kGiftCodeTab) + "/ConfirmButton");
  state = player.StateAfter(90);
  EXPECT_EQ(state["settings"]["openTab"], "GiftCode");
  EXPECT_EQ(state["balances"]["coins"], coins + 500) << "granted through the backend's reply";
  EXPECT_EQ(state["balances"]["lives"], 7);
  const auto continueButton = ActivePathEndingIn(state, "GiftCodeRewardsCanvas(Clone)/ContinueButton");
  ASSERT_TRUE(continueButton) << "the rewards window shows";
  player.Click(*continueButton);
  state = player.StateAfter(60);
  EXPECT_FALSE(ActivePathEndingIn(state, "GiftCodeRewardsCanvas(Clone)/ContinueButton"));

  player.Click(std::string(kGiftCodeTab) + "/ConfirmButton");
  state = player.StateAfter(90);
  EXPECT_EQ(state["balances"]["coins"], coins + 500) << "once per player";
  EXPECT_EQ(TextEndingIn(state, "ErrorPopupLarge(Clone)/Panel/Message"), "You have already used this gift code.");
  EXPECT_TRUE(player.Errors().empty()) << player.Errors().front();
}

// The settings' Friends tab, opened from the map's button, is the friends' pages' referral tab: it invites
// with the invitation's reward and offers the field for a friend's code to a player who has used none.
TEST(SettingsScriptTest, TheFriendsTabInvitesAndTakesAFriendsCode) {
  TempDir data;
  Player player(data.Path().string());
  player.StateAfter(450);
  player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  player.StateAfter(120);
  player.Click("MapHud/SettingsButton");
  player.StateAfter(40);
  player.Click("MapSettingsPopup(Clone)/Panel/TabButtons/ReferralTabButton");
  const Json state = player.StateAfter(40);
  EXPECT_EQ(state["settings"]["openTab"], "Referral");
  const std::string tab = "Tabs/Referral/SettingsReferralTab(Clone)";
  EXPECT_EQ(TextEndingIn(state, tab + "/Title"), "Invite a friend and win 200 coins!");
  EXPECT_EQ(TextEndingIn(state, tab + "/AddFriendCode/CodeInputField/Placeholder"), "Enter a referral code");
  EXPECT_TRUE(ActivePathEndingIn(state, tab + "/ShareCodeButton"));
  EXPECT_TRUE(player.Errors().empty()) << player.Errors().front();
}

// A player renames themself from the settings' profile: the name is stored and reaches the display name of
// the account's metadata (through "changeusermetadata"), as another player of the same backend sees it.
TEST(SettingsScriptTest, ANameTypedInTheProfileReachesTheBackend) {
  TempDir data;
  std::string userId;
  {
    Player player(data.Path().string());
    player.StateAfter(450);
    player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
    Json state = player.StateAfter(120);
    ASSERT_TRUE(state["server"].is_object()) << "signed in as a guest";
    userId = state["server"]["userId"];
    player.Click("MapHud/SettingsButton");
    player.StateAfter(40);
    player.Click("MapSettingsPopup(Clone)/Panel/Tabs/Main/EditProfileButton");
    player.StateAfter(40);
    player.Click("EditProfilePopup(Clone)/Panel/NameRow/EditButton");
    player.StateAfter(40);
    player.Send({{"cmd", "type"}, {"path", "NameInputPopup(Clone)/Panel/InputField"}, {"text", "Rostam"}});
    player.StateAfter(2);
    player.Click("NameInputPopup(Clone)/Panel/ConfirmButton");
    state = player.StateAfter(120);
    EXPECT_EQ(TextEndingIn(state, "EditProfilePopup(Clone)/Panel/NameRow/Box/Value"), "Rostam");
    EXPECT_TRUE(player.Errors().empty()) << player.Errors().front();
  }
  backend::EmbeddedBackend::Options options;
  options.databaseFile = data.Path() / "backend.db";
  backend::EmbeddedBackend backend(options);
  const backend::Session other = backend.AuthenticateCustom("Guest-0123456789abcdef", "", true);
  const auto users = backend.GetUsers(other.AuthToken, {userId}, {});
  ASSERT_EQ(users.size(), 1u);
  const auto metadata = nlohmann::json::parse(users.front().Metadata, nullptr, false);
  ASSERT_TRUE(metadata.is_object()) << users.front().Metadata;
  EXPECT_EQ(metadata.value("displayName", ""), "Rostam") << users.front().Metadata;
}

}  // namespace
}  // namespace tilvane::testing
