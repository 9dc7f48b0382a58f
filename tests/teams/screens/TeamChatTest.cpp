// The chat page of the team panel over the panel's real scope, with the chat's services and requests as
// recording doubles: opening, pages, live rows, writing, the row kinds and their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "TeamScreensFixture.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/TouchScreenKeyboard.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "teams/network/ChatMessageContent.h"
#include "teams/screens/LifeDonatedRecordController.h"
#include "teams/screens/LifeRequestMessage.h"
#include "teams/screens/NewMessageController.h"
#include "teams/screens/SeasonPassRewardMessageController.h"
#include "teams/screens/TeamChatManager.h"
#include "teams/screens/TeamChatTabController.h"
#include "teams/state/TeamStorageManager.h"
#include "ui/kit/RewardsCanvasController.h"

namespace tilvane::teams::testing {
namespace {

// Runs the chat page against scripted doubles. History pages are queued before the panel opens,
// live records are pushed through the receiver, and server replies are given by calling the
// callbacks the doubles kept. The tests then look at the rows, the messages shown to the player
// and what the doubles recorded. Times are counted from this constant, in seconds, and the clock
// starts 100 seconds after it, so nothing depends on the real time.
constexpr std::int64_t T = 1'790'000'000;

// A record as the chat would hold it. The reported list is present but empty, and the optional
// donor names stay unset, so tests that need them fill them in. Ids must differ within a test
// because the page refuses a second row for one id.
ChatMessage Record(MessageType type, const std::string& id, std::int64_t created = T) {
  ChatMessage m;
  m.messageType = type;
  m.displayName = "Ann";
  m.avatarUrl = "3";
  m.mainMessage = "hi " + id;
  m.reportedList = std::vector<std::string>{};
  m.createdTime = created;
  m.messageId = id;
  m.channelId = "3.t1..";
  m.senderId = "user-ann";
  // Only the kinds that can run out get an end, one day after the base time whatever the creation
  // time is. With the clock at 100 seconds past the base they are still open.
  if (type == MessageType::LifeDonateRequest || type == MessageType::SeasonPassReward ||
      type == MessageType::RewardPassReward)
    m.expirationDate = T + 86'400;
  return m;
}

// Wraps a record the way the history delivers it, with the record itself as the content. The
// record must have a message id, which is dereferenced here. The default name gives the sender
// user-ann, the same as in the record.
backend::ChannelMessage Envelope(const ChatMessage& record, const std::string& username = "ann") {
  backend::ChannelMessage m;
  m.ChannelId = "3.t1..";
  m.MessageId = *record.messageId;
  m.SenderId = "user-" + username;
  m.Username = username;
  m.Content = ToChatContent(record);
  m.CreateTime = record.createdTime;
  return m;
}

class TeamChatTest : public TeamScreensTest {
 protected:
  // Set before a panel opens, so records made at the base time already lie in the past when their
  // rows are built.
  TeamChatTest() { harness.Clock().SetUnixSeconds(T + 100); }

  // The panel opened by a member: the chat is its default page.
  void OpenChat() {
    // Opening starts reading the history, so a test has to queue its pages before calling this.
    OpenPanelAsMember(MakeTeam("t1", "Oak"));
    // The name the donor and collector lists are checked against: a list holding "me" means that
    // this player has already helped or collected.
    App<server::ServerData>().Session->Username = "me";
    harness.RunFrames(6);
  }
  TeamChatTabController& Tab() { return *Panel()->gameObject().GetComponentInChildren<TeamChatTabController>(true); }
  TeamChatManager& ChatManager() { return Scope().Chat(); }
  std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (Message* row : Tab().Rows()) ids.push_back(ChatMessage::Text(row->MessageData().messageId));
    return ids;
  }
  // Null both when the id has no row and when its row is of another kind, so a check against null
  // covers both.
  template <class TRow>
  TRow* RowOf(const std::string& id) {
    return dynamic_cast<TRow*>(Tab().Row(id));
  }
  // Delivers a record as if it had just arrived on the channel and gives the page two frames to
  // add it. It hides the base fixture's template of the same name, which is why that one is called
  // with its class name further down.
  void Live(const ChatMessage& record) {
    chatReceiver.Set(record);
    harness.RunFrames(2);
  }
};

// The dereference makes typeid give the state's real type and not the base. Null means that no
// page is shown.
const std::type_info* Shown(TeamPanelScope& scope) {
  auto* state = scope.StateMachine().CurrentState();
  return state != nullptr ? &typeid(*state) : nullptr;
}

TEST_F(TeamChatTest, OpeningWhenTheGroupsCannotBeListedGoesBackToThePreviousPageAndJoinsNothing) {
  OpenChat();
  EXPECT_TRUE(ChatManager().IsSubscribed());
  Scope().StateMachine().ChangeState(TeamTab::MyTeam);
  harness.RunFrames(2);
  EXPECT_FALSE(ChatManager().IsSubscribed()) << "leaving the page leaves the channel";
  EXPECT_EQ(journal.back(), "LeaveTeamChat");
  // Clears the messages gathered so far, so the comparison below holds only what the failed
  // opening shows.
  TakeMessages();
  // Remembered after the first, successful opening. The failed one must not add to it, because the
  // page gives up before it joins the channel.
  const int joins = chatJoiner.joins;

  joined.listFails = true;
  Scope().StateMachine().ChangeState(TeamTab::Chat);
  harness.RunFrames(4);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamGoToChatPageFailed"});
  // The chat never stays open half loaded: the player is back on MyTeam, unsubscribed, with the
  // loading object off.
  EXPECT_EQ(Shown(Scope()), &typeid(MyTeamState));
  EXPECT_EQ(chatJoiner.joins, joins);
  EXPECT_FALSE(ChatManager().IsSubscribed());
  EXPECT_FALSE(Panel()->loadingObject->ActiveSelf());
}

TEST_F(TeamChatTest, TheFirstPageReadsOldestFirstAnOlderPageGoesOnTopAndLiveRowsBelow) {
  // The server answers newest first.
  chatHistory.pages.push_back(
      {{Envelope(Record(MessageType::Normal, "c", T + 20)), Envelope(Record(MessageType::Normal, "b", T + 10)),
        Envelope(Record(MessageType::Normal, "a", T))}, "cursor", ""});
  // The older page, again newest first: z at 10 seconds before the base, y at 20 before. It has to
  // be turned round and put above a, so the list begins with y, z.
  chatHistory.pages.push_back({{Envelope(Record(MessageType::Normal, "z", T - 10)),
                                Envelope(Record(MessageType::Normal, "y", T - 20))}, "", ""});
  OpenChat();
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(Tab().IsScrollerEventLocked()) << "unlocked once the first page was laid out";
  EXPECT_FALSE(Panel()->loadingObject->ActiveSelf());
  EXPECT_EQ(Tab().OnlineText(), "5/20");

  Tab().OnScrollerReachedToTop.Invoke();
  harness.RunFrames(6);
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"y", "z", "a", "b", "c"}));
  // Position 1 is the top. Two of the five rows are new and lie above the old ones, so the view
  // moves down by 2/5 to 0.6 and does not jump to the oldest message.
  EXPECT_FLOAT_EQ(Tab().LastVerticalPosition(), 1.0f - 2.0f / 5.0f);

  Live(Record(MessageType::Normal, "d", T + 30));
  // The same record twice, as a repeated delivery would bring it. The row id decides, so only one
  // d appears.
  Live(Record(MessageType::Normal, "d", T + 30));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"y", "z", "a", "b", "c", "d"})) << "a second row for an id is refused";

  // Stands for the end of the history. Reaching the top again must then cost no further read, so
  // the count is compared before and after.
  App<TeamGeneralData>().AreAllChatMessagesReceived = true;
  const int reads = chatHistory.reads;
  Tab().OnScrollerReachedToTop.Invoke();
  harness.RunFrames(6);
  EXPECT_EQ(chatHistory.reads, reads) << "every page has been read";
}

TEST_F(TeamChatTest, AReloadedPageIsFilledAgainOnceAndKeepsTheChannel) {
  chatHistory.pages.push_back({{Envelope(Record(MessageType::Normal, "a", T))}, "", ""});
  OpenChat();
  // The page is entered again without another page in between. It must not leave the channel on
  // the way, and its handlers must not be added a second time.
  Scope().StateMachine().ReloadCurrentState();
  harness.RunFrames(6);
  EXPECT_EQ(RowIds(), std::vector<std::string>{"a"});
  EXPECT_TRUE(std::find(journal.begin(), journal.end(), "LeaveTeamChat") == journal.end());
  Live(Record(MessageType::Normal, "b", T + 1));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"a", "b"}));
  // One typed message shows how many handlers are attached: two of them would have sent it twice.
  Press(Tab().writeMessageButton);
  gui::TouchScreenKeyboard::SetText("once");
  gui::TouchScreenKeyboard::Done();
  harness.RunFrames(2);
  EXPECT_EQ(chatSender.sent.size(), 1u) << "one handler per event after the reload";
}

TEST_F(TeamChatTest, RowsAreMadeOnlyForKindsWithARowAndJoinRequestsOnlyForTheLeader) {
  OpenChat();
  // The columns are the kind, whether the player leads the team, and whether a row is made. The
  // kind cast from 9 stands for a value without a row. Join requests appear twice, so that the
  // leader flag alone decides.
  struct Case {
    MessageType type;
    bool leader;
    bool made;
  } const cases[] = {{MessageType::None, true, false},        {static_cast<MessageType>(9), true, false},
                     {MessageType::JoinRequest, false, false}, {MessageType::JoinRequest, true, true},
                     {MessageType::Joined, false, true},       {MessageType::Kick, false, true},
                     {MessageType::SeasonPassReward, false, true}, {MessageType::RewardPassReward, false, true},
                     {MessageType::LifeDonateRequest, false, true}};
  int n = 0;
  for (const Case& c : cases) {
    // The number goes up for refused kinds too, so ids follow the position in the table. The
    // leader's join request is the fourth case and gets m3, the id tried again below.
    const std::string id = "m" + std::to_string(n++);
    EXPECT_EQ(Tab().CreateNewMessage(Record(c.type, id), c.leader, false), c.made) << id;
  }
  EXPECT_FALSE(Tab().CreateNewMessage(Record(MessageType::Normal, "m3"), true, false)) << "an id that has a row";
  Tab().DeleteMessage("unknown");
  // Six of the nine cases made a row. Neither the repeated id nor deleting an unknown one changed
  // that.
  EXPECT_EQ(Tab().Rows().size(), 6u);
  harness.RunFrames(2);
  for (int i = 0; i < 2; ++i) Tab().CreateNewMessage(Record(MessageType::Normal, "n" + std::to_string(i)), false, false);
  // Two more rows make eight, so counting two down from the top gives 1 - 2/8 = 0.75.
  Tab().SetScrollerMessagesCountDown(2);
  EXPECT_FLOAT_EQ(Tab().LastVerticalPosition(), 0.75f);
  Tab().ClearMessages();
  harness.RunFrames(1);
  // With no rows the same sum would divide by zero, so an empty page has to answer with the top.
  Tab().SetScrollerMessagesCountDown(3);
  EXPECT_FLOAT_EQ(Tab().LastVerticalPosition(), 1.0f) << "no rows: the top";
}

TEST_F(TeamChatTest, TimesShowHowLongAgoAndTheCountdownLeavesOutWholeDays) {
  OpenChat();
  Tab().CreateNewMessage(Record(MessageType::Normal, "a"), false, false);
  auto* row = RowOf<NewMessageController>("a");
  ASSERT_NE(row, nullptr);
  const std::int64_t now = T + 100'000;
  // The clock is moved after the row was made, because the text is worked out from the time at the
  // call.
  harness.Clock().SetUnixSeconds(now);
  // Seconds before now and the text expected. Units are cut, not rounded: 30 hours is 1 d. A time
  // 500 seconds ahead, as a clock running behind would give, reads as just now and not as a
  // negative age.
  struct Case {
    std::int64_t ago;
    const char* shown;
  } const cases[] = {{100, "Just now"}, {180, "3 min ago"}, {59 * 60, "59 min ago"}, {2 * 3600, "2 h ago"},
                     {30 * 3600, "1 d ago"}, {-500, "Just now"}};
  for (const Case& c : cases) EXPECT_EQ(row->GetFormattedCreatedDate(now - c.ago), c.shown) << c.ago;
  using namespace std::chrono;
  // 26 hours and 5 minutes are one day, 2 hours and 5 minutes. The day is dropped and 02:05:00
  // remains, so this text cannot tell waits that differ by whole days.
  EXPECT_EQ(TeamChatTabController::CountDownText(hours(26) + minutes(5)), "02:05:00");
  EXPECT_EQ(TeamChatTabController::CountDownText(seconds(59)), "00:00:59");
}

TEST_F(TeamChatTest, TheLifeRequestShowsItsDonorsAndGreysHelpOnceThePlayerHelped) {
  auto& config = App<TeamConfig>();
  config.maxLifeDonationCount = 4;
  OpenChat();
  ChatMessage request = Record(MessageType::LifeDonateRequest, "r");
  // Two donors out of four give 2/4 and a half-full bar. One of them is the player, so the help
  // button is the grey one.
  request.userNames = std::vector<std::string>{"bob", "me"};
  Tab().CreateNewMessage(request, false, false);
  auto* row = RowOf<LifeRequestMessage>("r");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->livesCountTexts[0]->GetText(), "2/4");
  EXPECT_FLOAT_EQ(row->sliders[0]->Value(), 0.5f);
  EXPECT_TRUE(row->deActiveHelpButtonObject->ActiveSelf());
  EXPECT_FALSE(row->activeHelpButtonObject->ActiveSelf());

  // Changed after the first row was built. The second row takes the new limit, and its bar must
  // cope with dividing by zero.
  config.maxLifeDonationCount = 0;
  // The donor names are left unset here, not empty, and the row must count that as no donors.
  ChatMessage none = Record(MessageType::LifeDonateRequest, "s");
  Tab().CreateNewMessage(none, false, false);
  auto* empty = RowOf<LifeRequestMessage>("s");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->livesCountTexts[0]->GetText(), "0/0");
  EXPECT_FLOAT_EQ(empty->sliders[0]->Value(), 0.0f) << "no most: an empty bar";
  EXPECT_TRUE(empty->activeHelpButtonObject->ActiveSelf());
}

TEST_F(TeamChatTest, HelpingShowsTheRewardAndGrantsItOnlyWhenItClosesThenUpdatesTheRow) {
  auto& config = App<TeamConfig>();
  config.maxLifeDonationCount = 5;
  config.lifeDonationReward = {app::ShopItem{app::ResourceType::Coin, 10}};
  OpenChat();
  Tab().CreateNewMessage(Record(MessageType::LifeDonateRequest, "r"), false, false);
  auto* row = RowOf<LifeRequestMessage>("r");
  ASSERT_NE(row, nullptr);
  harness.RunFrames(40);
  Press(row->helpButton);
  ASSERT_EQ(lifeDonation.donated, std::vector<std::string>{"r"});

  // The double keeps the callback, so the test decides when the server answers. After a failure
  // the button has to work again, which the second press proves.
  lifeDonation.onDonateFailed(ErrorCode{"6"});
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamLifeDonateFailed"});

  harness.RunFrames(40);
  Press(row->helpButton);
  ASSERT_EQ(lifeDonation.donated.size(), 2u) << "a press after a failure asks again";
  // Read just before the reply, so the two comparisons below show when the coins arrive and not
  // merely that they do.
  const int coins = App<economy::ResourceManager>().CurrentPlayerCoin();
  DonateLifeResponseDTO reply;
  // The reply carries the row's own id and a donor list with the player in it, from which the row
  // is brought up to date later.
  reply.message.content = Record(MessageType::LifeDonateRequest, "r");
  reply.message.content.userNames = std::vector<std::string>{"me"};
  lifeDonation.onDonated(reply);
  harness.RunFrames(2);
  auto canvases = TeamScreensTest::Live<ui::RewardsCanvasController>();
  ASSERT_EQ(canvases.size(), 1u);
  EXPECT_EQ(App<economy::ResourceManager>().CurrentPlayerCoin(), coins) << "not before it closes";
  // The row waits along with the coins: help still looks possible while the reward is on screen.
  EXPECT_TRUE(row->activeHelpButtonObject->ActiveSelf());
  harness.RunFrames(240);
  canvases.front()->OnContinueClicked();
  harness.RunFrames(90);
  // Ten more, as configured, and only now. The row follows with one donor of five and the grey
  // button.
  EXPECT_EQ(App<economy::ResourceManager>().CurrentPlayerCoin(), coins + 10);
  EXPECT_EQ(row->livesCountTexts[0]->GetText(), "1/5");
  EXPECT_TRUE(row->deActiveHelpButtonObject->ActiveSelf());
}

TEST_F(TeamChatTest, AfterALifeRequestTheWaitRunsTheWholeIntervalFromTheDevicesTime) {
  auto& config = App<TeamConfig>();
  config.lifeRequestInterval = app::TimeStruct{};
  config.lifeRequestInterval.Hour = 4;
  OpenChat();
  EXPECT_FALSE(Tab().IsWaitingForLifeRequest()) << "no request yet";
  harness.RunFrames(40);
  Press(Tab().sendLifeRequestButton);
  ASSERT_EQ(lifeDonation.requests, 1);
  // The reply is a default one and carries no time, so the four hours can only be counted from the
  // device's clock.
  lifeDonation.onRequested(SendLifeRequestResponseDTO{});
  harness.RunFrames(2);
  EXPECT_TRUE(Tab().IsWaitingForLifeRequest());
  // The full interval, since the clock has not moved on by a second since the reply.
  EXPECT_EQ(Tab().timerSendLifeRequestTimerText->GetText(), "04:00:00");
  EXPECT_FALSE(Tab().sendLifeRequestButton->Enabled());

  lifeDonation.onRequestFailed(ErrorCode{"5"});
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages().back(), "teamSendLifeRequestFailed");
}

TEST_F(TeamChatTest, AJoinRequestRefusedForAFullTeamGoesAndOneRefusedOtherwiseStays) {
  OpenChat();
  App<TeamGeneralData>().IsTeamLeader = true;
  // The third column says whether the request's row is still there afterwards. A full team or a
  // player who already has a team makes the request pointless, so its row goes. A general error
  // may pass, so that row stays for another try.
  struct Case {
    AcceptJoinRequestErrorResponse error;
    const char* message;
    bool stays;
  } const cases[] = {
      {AcceptJoinRequestErrorResponse::TeamIsMaxCapacity, "teamFailedToAcceptJoinRequestTeamMaxCapacity", false},
      {AcceptJoinRequestErrorResponse::UserAlreadyHasTeam, "teamFailedToAcceptJoinRequestUserHasATeam", false},
      {AcceptJoinRequestErrorResponse::GeneralError, "teamFailedToAcceptJoinRequestGeneral", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ChatMessage request = Record(MessageType::JoinRequest, "joinRequest_messageId_0");
    request.joinRequestedUserId = "user-carl";
    ASSERT_TRUE(Tab().CreateNewMessage(request, true, false));
    harness.RunFrames(40);
    TakeMessages();
    // Raised on the page directly, in place of a press on the row's button. The double records the
    // user from the request, and that user is the one to accept.
    Tab().OnJoinRequestAccepted.Invoke(request);
    ASSERT_EQ(joinRequests.accepted.back(), "user-carl");
    // The failure names the row by its message id, which is how the page finds the one to remove.
    joinRequests.onAcceptFailed(c.error, "joinRequest_messageId_0");
    harness.RunFrames(2);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Tab().Row("joinRequest_messageId_0") != nullptr, c.stays);
    // The next round uses the same id, and a row left over from the general error would make the
    // page refuse it.
    Tab().ClearMessages();
    harness.RunFrames(1);
  }
}

TEST_F(TeamChatTest, CollectingAGiftWithoutATeamRecordShowsTheErrorAndAsksNothing) {
  OpenChat();
  Tab().CreateNewMessage(Record(MessageType::SeasonPassReward, "g"), false, false);
  auto* row = RowOf<SeasonPassRewardMessageController>("g");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->collectButton->gameObject().ActiveSelf());
  // Taken away after the row was built, so the collect button is still there to press. Without a
  // team the page must stop at the error and send no edit of the message.
  App<TeamGeneralData>().ClearCurrentTeam();
  TakeMessages();
  harness.RunFrames(40);
  Press(row->collectButton);
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamCollectSeasonPassRewardFailed"});
  EXPECT_TRUE(messageEdit.edits.empty());

  // The other reward kind, which uses the same row class. The player is among the collectors, so
  // the row starts with the ticket in place of the button.
  ChatMessage collected = Record(MessageType::RewardPassReward, "h");
  collected.userNames = std::vector<std::string>{"ann", "me"};
  Tab().CreateNewMessage(collected, false, false);
  auto* done = RowOf<SeasonPassRewardMessageController>("h");
  ASSERT_NE(done, nullptr);
  EXPECT_FALSE(done->collectButton->gameObject().ActiveSelf());
  EXPECT_TRUE(done->goldenTicketImage->gameObject().ActiveSelf());
}

TEST_F(TeamChatTest, TypedTextIsSentAsTheKeyboardGaveItAndBlankTextIsNot) {
  App<TeamConfig>().teamChatMessageKeyboardLimit = 5;
  OpenChat();
  App<storage::PlayerPrefsManager>().SettingsData->SetAvatarUrl("7");
  // Moved on after opening, so the time on the sent message must come from the moment of sending.
  harness.Clock().SetUnixSeconds(T + 500);
  Press(Tab().writeMessageButton);
  ASSERT_TRUE(gui::TouchScreenKeyboard::Visible());
  // Spaces and a tab only. The text is not empty, so a plain check for length would let it
  // through.
  gui::TouchScreenKeyboard::SetText(" \t ");
  gui::TouchScreenKeyboard::Done();
  EXPECT_TRUE(chatSender.sent.empty()) << "blank text is dropped";

  Press(Tab().writeMessageButton);
  // Twelve characters against a limit of five. The tags are kept as typed and count towards the
  // limit, so the cut leaves the opening tag and two letters.
  gui::TouchScreenKeyboard::SetText("<b>hello</b>");
  gui::TouchScreenKeyboard::Done();
  harness.RunFrames(2);
  ASSERT_EQ(chatSender.sent.size(), 1u);
  const ChatMessage& sent = chatSender.sent[0];
  EXPECT_EQ(sent.messageType, MessageType::Normal);
  EXPECT_EQ(sent.mainMessage, std::optional<std::string>("<b>he")) << "as typed, cut to the chat's limit";
  EXPECT_EQ(sent.avatarUrl, std::optional<std::string>("7"));
  EXPECT_EQ(sent.createdTime, T + 500);
  EXPECT_EQ(sent.reportedList, std::optional<std::vector<std::string>>(std::vector<std::string>{}));
  // The sender leaves the ids and the fields of other message kinds unset, while the reported list
  // above is sent empty.
  EXPECT_FALSE(sent.messageId || sent.channelId || sent.senderId || sent.userNames || sent.joinRequestedUserId);

  // The doubled sender refuses from here on, and the player has to be told. The messages are
  // emptied next, so the list below holds this one alone.
  chatSender.fails = true;
  TakeMessages();
  Press(Tab().writeMessageButton);
  gui::TouchScreenKeyboard::SetText("again");
  gui::TouchScreenKeyboard::Done();
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamChatFailedToSend"});
}

TEST_F(TeamChatTest, ADonatedLivesRecordShowsItsFirstDonorsAndGoesWhenNoLifeIsLeft) {
  OpenPanelAsMember(MakeTeam("t1", "Oak"));
  // Eight donors, more than the row has faces for: five avatars are shown while the text still
  // gives the full number.
  DonatedLifeRecordData record;
  record.donatedCount = 8;
  for (int i = 0; i < 8; ++i) record.donators.push_back(Donator{std::to_string(i)});
  // Keeps the row's completion and does not call it, so the press and the answer are two separate
  // steps and the row can be looked at in between.
  LifeDonatedRecordController::Completion completion;
  auto* row = Scene<LifeDonatedRecordController::Factory>().Create(
      [&](const DonatedLifeRecordData&, LifeDonatedRecordController::Completion done) { completion = done; }, record);
  ASSERT_NE(row, nullptr);
  int shown = 0;
  for (gui::Image* avatar : row->helperAvatars) shown += avatar->gameObject().ActiveSelf();
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(row->helpedCount->GetText(), "8");
  harness.RunFrames(40);
  Press(row->acceptBtn);
  ASSERT_TRUE(completion);
  // Made while the row still exists. The row destroys itself after the answer, so afterwards only
  // this reference may be asked.
  engine::Ref<engine::GameObject> object(&row->gameObject());
  // A default record holds no lives, which tells the row that nothing is left to accept.
  completion(DonatedLifeRecordData{});
  harness.RunFrames(1);
  EXPECT_EQ(object.Get(), nullptr) << "no lives left: the row goes";
}

}  // namespace
}  // namespace tilvane::teams::testing
