// The inbox page of the task list (lives from team mates, hearts from friends) and the HUD's inbox button.
#include <string>
#include <vector>

#include "SocialScreensFixture.h"
#include "economy/shop/LifeManager.h"
#include "meta/flow/InboxButtonController.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/TaskListButtonController.h"
#include "meta/map/tasklist/TaskListController.h"
#include "meta/map/tasklist/TaskListTabsController.h"
#include "platform/backend/BackendTypes.h"
#include "platform/backend/IClient.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "server/ServerData.h"
#include "social/screens/InboxStateController.h"
#include "teams/screens/LifeDonatedRecordController.h"
#include "teams/state/TeamStorageManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::social::testing {
namespace {

using teams::DonatedLifeRecordData;
using teams::Donator;

// Runs the inbox against the game's embedded backend: a test signs in, writes a team record with
// chosen gifts, opens the inbox tab and compares its rows with that record. The helpers depend on
// this order, because StoreDonatedLives rewrites the record that SignInAndFetch has read. The
// session is also kept in the fixture, so that a test can take it from the server data to make a
// write fail and then put it back.
class InboxScreensTest : public SocialScreensTest {
 protected:
  // A player signed in to the game's embedded backend, with the team record read.
  void SignInAndFetch() {
    auto& server = App<server::ServerData>();
    // A session that already carries a token is reused, so the sign-in runs only when there is
    // none.
    if (!server.Session || server.Session->AuthToken.empty()) {
      auto signIn = server.Client->AuthenticateAsync(backend::Credential::Custom("inbox-player-01"), "inboxplayer", true);
      ASSERT_TRUE(harness.RunUntil([&] { return signIn.IsCompleted(); }, 300));
      server.Session = signIn.Result();
    }
    session = server.Session;
    auto& storage = App<teams::TeamStorageManager>();
    storage.FetchTeamData();
    ASSERT_TRUE(harness.RunUntil([&] { return storage.HasFetchedTeamData(); }, 300));
  }

  // The team record on the server and here, as team mates' gifts leave it.
  void StoreDonatedLives(std::vector<DonatedLifeRecordData> records) {
    auto& storage = App<teams::TeamStorageManager>();
    harness.RunFrames(30);  // a reading the visit started comes back first
    // The record is a copy in which only the donated lives are replaced, so the team's other
    // fields go back as they were read.
    teams::TeamGeneralServerData record = storage.GetTeamGeneralServerData();
    record.donatedLives = std::move(records);
    // Only the success callback sets this flag, so a write that does not succeed shows up as a
    // wait that runs out.
    bool written = false;
    storage.WriteTeamData(record, [&] { written = true; }, nullptr);
    ASSERT_TRUE(harness.RunUntil([&] { return written; }, 300));
  }

  // Goes in by the handlers of the task list button and the inbox tab. The result is null when the
  // button or the list is not found, so callers check it before they ask for rows.
  InboxStateController* OpenInbox() {
    auto* button = harness.Engine().FindObjectOfType<meta::TaskListButtonController>();
    if (button == nullptr) return nullptr;
    button->OnClick();
    harness.RunFrames(2);
    auto* list = harness.Engine().FindObjectOfType<meta::TaskListController>();
    if (list == nullptr) return nullptr;
    auto* tabs = list->gameObject().GetComponentInChildren<meta::TaskListTabsController>(true);
    tabs->OnTabButtonClicked(meta::TaskListTab::Inbox);
    harness.RunFrames(2);
    return list->gameObject().GetComponentInChildren<InboxStateController>(false);
  }

  // Children that are being destroyed are left out, as a removed row would otherwise still count
  // as listed. The rows keep the order of the children, so index 1 is the second record's row.
  std::vector<teams::LifeDonatedRecordController*> Rows(InboxStateController& inbox) {
    std::vector<teams::LifeDonatedRecordController*> rows;
    for (engine::Transform* child : inbox.helpedResourcesParent->transform().Children())
      if (!child->gameObject().IsDestroying())
        if (auto* row = child->gameObject().GetComponent<teams::LifeDonatedRecordController>()) rows.push_back(row);
    return rows;
  }

  // ChangeLivesCount takes a difference, so the current count is subtracted from the wanted one.
  // With a maximum of 5, 4 lives now and 2 to be missing, the change is 5 - 2 - 4 = -1, which
  // leaves 3.
  void SetMissingLives(int missing) {
    auto& lives = App<economy::LifeManager>();
    lives.ChangeLivesCount(lives.GetMaximumLife() - missing - lives.GetCurrentLives());
  }

  std::optional<backend::Session> session;
};

TEST_F(InboxScreensTest, AcceptingTakesWhatIsMissingAndAFailedWriteLeavesTheRecordWhereItWas) {
  // Each case works on the middle of three records. The gain is the smaller of donated and
  // missing: 3 against 2 gives 2 and leaves 1 in the record, 2 against 5 gives 2 and leaves
  // nothing, so the record goes. The neighbours hold 7 and 4, so a record that moved or changed
  // places shows in the order.
  const struct {
    const char* name;
    int donated, missing;
    bool writeFails;
    int livesGained;
    std::vector<int> recordsAfter;  // donatedCount of each record left, in order
    bool rowStays;
  } cases[] = {
      {"more than missing: the record keeps the rest", 3, 2, false, 2, {7, 1, 4}, true},
      {"fewer than missing: the record leaves", 2, 5, false, 2, {7, 4}, false},
      {"a refused write: the record stays at its place with its lives", 2, 5, true, 0, {7, 2, 4}, true},
      {"full lives: nothing changes", 2, 0, false, 0, {7, 2, 4}, true},
  };
  VisitIdleMap();
  SignInAndFetch();
  auto& storage = App<teams::TeamStorageManager>();
  auto& lives = App<economy::LifeManager>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreDonatedLives({DonatedLifeRecordData{7, {Donator{"1"}}}, DonatedLifeRecordData{c.donated, {Donator{"2"}, Donator{"3"}}},
                       DonatedLifeRecordData{4, {Donator{"4"}}}});
    SetMissingLives(c.missing);
    InboxStateController* inbox = OpenInbox();
    ASSERT_NE(inbox, nullptr);
    ASSERT_EQ(Rows(*inbox).size(), 3u);
    teams::LifeDonatedRecordController* row = Rows(*inbox)[1];
    const int before = lives.GetCurrentLives();
    auto& server = App<server::ServerData>();
    // The session goes only now, after the record is stored and the inbox is open, so that it is
    // the write started by the press that is refused.
    if (c.writeFails) server.Session.reset();
    // Earlier messages are taken out first, so the later check sees only what this press raised.
    TakeMessages();
    const int errorsBefore = OpenErrorPopups();
    harness.RunFor(0.6);
    row->acceptBtn->onClick.Invoke();
    harness.RunUntil([&] { return !App<ui::UIEventManager>().IsLoading(); }, 1200);
    harness.RunFrames(30);
    // Put back before the checks, since the next case has to write its own record.
    server.Session = session;

    EXPECT_EQ(lives.GetCurrentLives() - before, c.livesGained);
    std::vector<int> after;
    for (const DonatedLifeRecordData& record : storage.GetTeamGeneralServerData().donatedLives) after.push_back(record.donatedCount);
    EXPECT_EQ(after, c.recordsAfter);
    const std::vector<teams::LifeDonatedRecordController*> rows = Rows(*inbox);
    EXPECT_EQ(rows.size(), c.rowStays ? 3u : 2u);
    if (c.missing == 0) {
      EXPECT_EQ(TakeMessages(), std::vector<std::string>{"cantClaimHeartCuzOfFullLives"});
    }
    if (c.writeFails) {
      EXPECT_EQ(OpenErrorPopups(), errorsBefore + 1) << "failedToClaimHearts";
    }
    // Only the first case gets here: its row stays and must show the rest, 3 - 2 = 1.
    if (c.rowStays && !c.writeFails && c.missing > 0) {
      EXPECT_EQ(rows[1]->helpedCount->GetText(), "1");
    }
    // OpenInbox finds the list by its type, so this one is closed and given time to go before the
    // next case opens another.
    harness.Engine().FindObjectOfType<meta::TaskListController>()->ClosePopup();
    harness.RunFrames(60);
  }
}

TEST_F(InboxScreensTest, WithoutDonatedLivesTheInboxSaysSo) {
  VisitIdleMap();
  SignInAndFetch();
  // Writing an empty list makes the result independent of the gifts the record held before.
  StoreDonatedLives({});
  InboxStateController* inbox = OpenInbox();
  ASSERT_NE(inbox, nullptr);
  EXPECT_TRUE(Rows(*inbox).empty());
  EXPECT_TRUE(inbox->emptyText->ActiveSelf());
}

// The tab lists the record as it stands each time it is shown: gifts that came while another tab was shown
// appear, and the rows are never doubled.
TEST_F(InboxScreensTest, TheInboxTabListsTheTeamRecordAsItStandsEachTimeItIsShown) {
  VisitIdleMap();
  SignInAndFetch();
  StoreDonatedLives({DonatedLifeRecordData{2, {Donator{"1"}}}});
  InboxStateController* inbox = OpenInbox();
  ASSERT_NE(inbox, nullptr);
  EXPECT_EQ(Rows(*inbox).size(), 1u);
  auto* tabs = harness.Engine().FindObjectOfType<meta::TaskListTabsController>(true);
  ASSERT_NE(tabs, nullptr);
  tabs->OnTabButtonClicked(meta::TaskListTab::Main);
  harness.RunFrames(2);
  // The first gift is written again beside the new one, so a tab that added rows without clearing
  // the old ones would show 1 + 2 = 3 instead of 2.
  StoreDonatedLives({DonatedLifeRecordData{2, {Donator{"1"}}}, DonatedLifeRecordData{3, {Donator{"2"}}}});
  tabs->OnTabButtonClicked(meta::TaskListTab::Inbox);
  harness.RunFrames(2);
  EXPECT_EQ(Rows(*inbox).size(), 2u);
  EXPECT_FALSE(inbox->emptyText->ActiveSelf());
}

TEST_F(InboxScreensTest, TheInboxButtonCountsUnreadLettersUpToNine) {
  // 9 is the last count shown as it is and 10 the first that turns into 9+; zero still gives a
  // text.
  for (const auto& [letters, shown] : {std::pair{0, "0"}, std::pair{9, "9"}, std::pair{10, "9+"}, std::pair{42, "9+"}})
    EXPECT_EQ(meta::InboxButtonController::CountText(letters), shown) << letters;
  VisitIdleMap();
  auto* button = harness.Engine().FindObjectOfType<meta::InboxButtonController>(true);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->unreadLetterText, nullptr);
  button->gameObject().SetActive(true);  // the HUD shows it while a letter waits
  harness.RunFrames(1);
  auto& letters = Scene<meta::LetterManager>();
  // The event is raised by hand and no letter is added, so the expected text comes from the
  // manager's own count, whatever that is.
  letters.LetterCountUpdated.Invoke();
  EXPECT_EQ(button->unreadLetterText->GetText(), meta::InboxButtonController::CountText(letters.GetLettersCount()));
}

}  // namespace
}  // namespace tilvane::social::testing
