// The friends, inbox and referral screens reached from the map as a player reaches them.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// Whether the object at exactly `path` is active. An object missing from the state counts as not
// shown, and the first match decides, so a path shared by several objects needs `CountShown`
// instead.
bool Shows(const nlohmann::json& state, const std::string& path) {
  for (const auto& object : state["objects"])
    if (object["path"] == path) return object["active"].get<bool>();
  return false;
}

// Counts the active objects at `path`. Clones of one prefab under the same parent have the same
// path, so three step views appear as three entries with equal paths.
int CountShown(const nlohmann::json& state, const std::string& path) {
  int count = 0;
  for (const auto& object : state["objects"])
    if (object["path"] == path && object["active"].get<bool>()) ++count;
  return count;
}

// One run visits the three screens in turn and takes a state on each. The back key closes a screen
// before the next is opened; it is pressed twice after the referral state because the share popup
// lies over the referral popup.
TEST(SocialScriptTest, TheReferralPopupTheFriendsPageAndTheInboxOpenFromTheMap) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"popup\",\"handler\":\"ReferralPopupHandler\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        // The first opening walks through the bar, the code and the share button: three taps.
                        "{\"cmd\":\"click\",\"path\":\"TutorialCanvas(Clone)/ScreenButton\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"TutorialCanvas(Clone)/ScreenButton\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"TutorialCanvas(Clone)/ScreenButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":10}\n"
                        "{\"cmd\":\"click\",\"path\":\"ReferralPopup(Clone)/Panel/ShareButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"key\",\"key\":\"back\"}\n"
                        "{\"cmd\":\"frames\",\"n\":60}\n"
                        "{\"cmd\":\"key\",\"key\":\"back\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"teamPanel\",\"pre\":\"Friends\"}\n"
                        "{\"cmd\":\"frames\",\"n\":300}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"key\",\"key\":\"back\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/TaskListButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"click\",\"path\":\"TaskList(Clone)/Panel/Tabs/InboxTabButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto lines = result.Lines();
  // One line per screen, and no error line from a click that missed its button.
  ASSERT_EQ(lines.size(), 3u) << result.out;

  const auto referral = nlohmann::json::parse(lines[0]);
  // Indexes 0 and 1 are read next, so the count must hold first. The popup opened first comes
  // first in the list.
  ASSERT_EQ(referral["popups"].size(), 2u) << lines[0];
  EXPECT_EQ(referral["popups"][0]["type"], "ReferralController");
  EXPECT_EQ(referral["popups"][1]["type"], "ReferralSharePopupController") << "its share button opens the share popup";
  EXPECT_EQ(CountShown(referral, "ReferralPopup(Clone)/Panel/RewardsBar/Steps/ReferralRewardEntity(Clone)"), 3)
      << "one step view per step of the ladder";

  const auto friends = nlohmann::json::parse(lines[1]);
  // Checked before the paths below, which lie on this tab's page.
  EXPECT_EQ(friends["team"]["shownTab"], "Friends") << lines[1];
  const std::string page = "TeamPanel(Clone)/Panel/FriendsPage/Page/ClanFriendsState(Clone)";
  EXPECT_TRUE(Shows(friends, page + "/NoFriendState")) << "a new player has no friends yet";
  // This also holds if the object is not in the state at all; the check above it is the one that
  // proves the page was built.
  EXPECT_FALSE(Shows(friends, page + "/NormalState"));

  const auto inbox = nlohmann::json::parse(lines[2]);
  const std::string tab = "TaskList(Clone)/Panel/InboxTab/InboxState(Clone)";
  // A full state can be very long, so a failure prints only its first 2000 characters; `substr`
  // accepts a shorter line as well.
  EXPECT_TRUE(Shows(inbox, tab)) << lines[2].substr(0, 2000);
  EXPECT_TRUE(Shows(inbox, tab + "/HeartsTitle"));
}

}  // namespace
}  // namespace tilvane::testing
