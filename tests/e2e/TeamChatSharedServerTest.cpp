// Two games of one team on one tilvane-server over loopback, their chat pages open: what one writes shows
// once on the other's page as written, a request for lives reaches the teammate, and helping rewards the
// helper and leaves a donated life in the requester's team record on the server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ServerProcess.h"
#include "TeamGame.h"
#include "platform/backend/EmbeddedBackend.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// Both games run at the same time and are driven in turns. `When` gives the state in which its
// condition came to hold, or null if it did not, so each wait is checked for null before its state
// is read.
TEST(TeamChatSharedServerTest, TwoMembersChatAskForLivesAndHelpOverOneServer) {
  // Separate data directories make the two games separate players. They are declared before the
  // server and the games, so they are destroyed after them.
  TempDir serverData, dataA, dataB;
  ServerProcess server(serverData.Path());
  TeamGame a(dataA, server), b(dataB, server);
  ASSERT_TRUE(a.OpenTeamPanel() && b.OpenTeamPanel());
  // Kept now because the server's record is looked up by this id after the games have quit.
  const std::string userB = b.State()["server"]["userId"];

  // A founds the team; B takes a random team (the only one) and joins it from its details.
  a.Click(std::string(kPanel) + "PreJoin/Tabs/CreateTab");
  a.Send({{"cmd", "type"}, {"path", std::string(kPanel) + "PreJoin/CreatePage/Page/NameInput"}, {"text", "Oak Hollow"}});
  a.Send({{"cmd", "type"}, {"path", std::string(kPanel) + "PreJoin/CreatePage/Page/DescriptionInput"}, {"text", "Friends"}});
  a.Click(std::string(kPanel) + "PreJoin/CreatePage/Page/CreateButton", 30);
  ASSERT_FALSE(a.ChatReady().is_null()) << Json(a.errors).dump();
  b.Click(std::string(kPanel) + "PreJoin/JoinPage/Page/RandomTeamButton");
  ASSERT_FALSE(b.When([](const Json& s) {
                  for (const Json& popup : s["team"]["openPopups"])
                    if (popup == "TeamDetails") return true;
                  return false;
                }).is_null());
  b.Click("TeamDetailsPopUp(Clone)/Panel/JoinButton");
  Json joined = b.ChatReady();
  ASSERT_FALSE(joined.is_null()) << Json(b.errors).dump();
  // The welcome message over the chat goes first.
  for (const Json& popup : joined["popups"])
    if (popup["type"] == "MessagePopupController")
      for (const Json& button : popup["buttons"])
        if (button["shown"] == true && button["path"].get<std::string>().find("BlurBackground") == std::string::npos) {
          // Presses the first shown button that is not the blurred background, then leaves that
          // popup's buttons so that it gets one press only.
          b.Click(button["path"]);
          break;
        }
  ASSERT_FALSE(a.When([](const Json& s) { return !TeamGame::RowsWith(s, "kind", "Joined").empty(); }).is_null())
      << "the server announces B's join";

  a.Write("hello");
  const Json onB = b.When([](const Json& s) { return !TeamGame::RowsWith(s, "text", "hello").empty(); });
  ASSERT_FALSE(onB.is_null()) << "A's message never reached B";
  b.Write("hi <i>A</i>");
  const Json onA = a.When([](const Json& s) { return !TeamGame::RowsWith(s, "text", "hi <i>A</i>").empty(); });
  ASSERT_FALSE(onA.is_null()) << "B's message never reached A";
  // B waits for its own message to return from the server. As it was written after A's "hello" had
  // arrived, this later state would also show a second copy of "hello".
  const Json onBAgain =
      b.When([](const Json& s) { return !TeamGame::RowsWith(s, "text", "hi <i>A</i>").empty(); });
  ASSERT_FALSE(onBAgain.is_null()) << "B's own message never came back to B";
  EXPECT_EQ(TeamGame::RowsWith(onBAgain, "text", "hello").size(), 1u) << "shown once";
  EXPECT_EQ(TeamGame::Row(onBAgain, "text", "hello")["self"], false);
  // The tags must arrive as plain characters, neither stripped nor changed.
  EXPECT_EQ(TeamGame::RowsWith(onA, "text", "hi <i>A</i>").size(), 1u) << "shown once, as written";
  // The same message is marked as one's own in the writer's game and as another's in the
  // teammate's.
  EXPECT_EQ(TeamGame::Row(onA, "text", "hello")["self"], true) << "A's own relayed message";
  EXPECT_EQ(TeamGame::Row(onBAgain, "text", "hi <i>A</i>")["self"], true);

  // B asks for lives; A helps.
  b.Click(std::string(kPanel) + "PostJoin/ChatPage/Page/SendLifeRequestButton");
  ASSERT_FALSE(b.When([](const Json& s) { return s["teamChat"]["waitingForLives"] == true; }).is_null());
  const Json request =
      a.When([](const Json& s) { return !TeamGame::RowsWith(s, "kind", "LifeDonateRequest").empty(); });
  ASSERT_FALSE(request.is_null()) << "B's request never reached A";
  // The row's id ties the later steps to this very request: it picks the row to help on and finds
  // it again after the donation.
  const std::string requestId = TeamGame::Row(request, "kind", "LifeDonateRequest")["id"];
  a.State(40);
  a.Send({{"cmd", "chatRow"}, {"id", requestId}, {"button", "help"}});
  // Helping opens a reward screen over the chat, which has to be continued before the row is
  // looked at again.
  ASSERT_FALSE(a.When([](const Json& s) {
                  for (const Json& object : s["objects"])
                    if (object["path"] == "IslandTreasureRewards(Clone)/ContinueButton" && object["active"] == true)
                      return true;
                  return false;
                }).is_null())
      << "A's reward screen";
  a.Click("IslandTreasureRewards(Clone)/ContinueButton", 240);
  const Json helped = a.When([&](const Json& s) {
    const auto rows = TeamGame::RowsWith(s, "id", requestId);
    // One donor of the five a request can take. The check for an empty list guards the index while
    // the row is not in the state.
    return !rows.empty() && rows[0]["donors"] == "1/5";
  });
  ASSERT_FALSE(helped.is_null()) << "A's row shows the donation";
  // Having helped once, A is no longer offered the help button on this request.
  EXPECT_EQ(TeamGame::Row(helped, "id", requestId)["help"], false);

  a.Quit();
  b.Quit();
  // The games quit first, then the server stops, and only then is its database opened below, so
  // the record is read as the server left it.
  EXPECT_EQ(server.Stop(), 0);
  backend::EmbeddedBackend::Options options;
  options.databaseFile = serverData.Path() / "backend.db";
  backend::EmbeddedBackend stored(options);
  // Reads the requester's record, not the helper's: the donated life waits with the player who
  // asked for it.
  const auto record = stored.ReadObjectAsServer("team", "general_data", userB);
  ASSERT_TRUE(record.has_value()) << "B's team record";
  // The stored value is JSON text inside the record and has to be parsed by itself.
  const Json lives = Json::parse(record->Value)["donatedLives"];
  // Must hold before element 0 is read. One entry with a count of 1 and one donator means the
  // single help was stored once.
  ASSERT_EQ(lives.size(), 1u) << record->Value;
  EXPECT_EQ(lives[0]["donatedCount"], 1);
  EXPECT_EQ(lives[0]["donators"].size(), 1u);
}

}  // namespace
}  // namespace tilvane::testing
