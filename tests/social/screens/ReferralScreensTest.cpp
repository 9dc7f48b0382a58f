// The referral popup's ladder and payments, its share popup, and the friends page's empty state.
#include <string>
#include <vector>

#include "SocialScreensFixture.h"
#include "app/config/GroupFeatureConfig.h"
#include "app/config/ReferralConfig.h"
#include "app/services/IShareSheet.h"
#include "app/text/StringDatabase.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "social/FriendReferralManager.h"
#include "social/SocialViewPaths.h"
#include "platform/backend/BackendTypes.h"
#include "platform/engine/Transform.h"
#include "server/ServerData.h"
#include "social/FriendManager.h"
#include "platform/gui/InputField.h"
#include "platform/gui/TouchScreenKeyboard.h"
#include "social/screens/AddFriendCodeController.h"
#include "social/screens/ClanFriendsStateController.h"
#include "social/screens/ReferralEnterCodePopupController.h"
#include "social/screens/FriendDetailsController.h"
#include "social/screens/FriendInvitationDetailsController.h"
#include "social/ChatMessageManager.h"
#include "social/DirectChatMessageContent.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/ISocket.h"
#include "social/screens/ReferralController.h"
#include "social/screens/ReferralRewardEntityController.h"
#include "social/screens/ReferralRewardHintController.h"
#include "social/screens/ReferralSharePopupController.h"
#include "social/screens/SettingsReferralCodeTabController.h"
#include "social/screens/ShareReferralCodeBtnController.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"
#include "storage/ResourcesData.h"
#include "ui/settings/SettingsController.h"

namespace tilvane::social::testing {
namespace {

// Takes the referral features from stored progress to what the player sees, is paid or sends. A
// test first sets the reward step, the number of invites and the waiting notifications, and then
// opens the view, because the referral popup settles waiting notifications as it opens. Payments
// are measured as a difference in coins, so the starting balance does not matter. Shares are read
// back from a recording share sheet, and the friends page is built from its template by
// ShowFriendsPage.
class ReferralScreensTest : public SocialScreensTest {
 protected:
  storage::PlayerPrefsManager& Prefs() { return App<storage::PlayerPrefsManager>(); }
  // This is a reference into the app's own storage, so what a test sets here is what the views
  // read.
  storage::ReferralData& Referral() { return *Prefs().ReferralData; }
  FriendReferralManager& Manager() { return App<FriendReferralManager>(); }
  int Coins() { return Prefs().ResourcesData->Coins(); }
  const std::vector<app::RewardContent>& Ladder() { return App<app::GroupFeatureConfig>().referralRewards; }

  // Two frames are enough for a payment made at once to be finished, while a run of the bar has
  // barely begun. Tests rely on this to tell the two apart.
  ReferralController* Open() {
    ReferralController* popup = Scene<ReferralController::Factory>().Create();
    harness.RunFrames(2);
    return popup;
  }
};

TEST_F(ReferralScreensTest, AtStepZeroTheBarSitsBelowItsFirstMarkAndTheFirstStepIsPaidAtOnce) {
  VisitIdleMap();
  ASSERT_GE(Ladder().size(), 2u);
  // The step counts the rewards already paid, so 0 means that entry 0 of the ladder is due next.
  // On the bar that is the value step - 1 = -1, one below the first mark, which the slider holds
  // at its start.
  Referral().SetReferralRewardStep(0);
  Referral().SetNumberOfInvites(0);
  Manager().AddWaitingNotificationId("code-claimed-1");
  const int coins = Coins();

  ReferralController* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->RewardEntities().size(), Ladder().size());
  // The marks are numbered from 0, so a ladder of 5 steps would give a bar that ends at 4.
  EXPECT_EQ(popup->progressBar->maxValue, static_cast<float>(Ladder().size() - 1));
  EXPECT_EQ(popup->progressBar->Value(), 0.0f) << "the value -1 rests at the bar's start";
  EXPECT_FALSE(popup->IsAnimating()) << "no mark before the first: paid without the bar's run";
  EXPECT_EQ(Referral().ReferralRewardStep(), 1);
  EXPECT_EQ(Referral().NumberOfInvites(), 1);
  EXPECT_EQ(Coins() - coins, Ladder()[0].amount);
  EXPECT_TRUE(Manager().CachedNotificationIds().empty());
  EXPECT_TRUE(popup->RewardEntities()[0]->tick->ActiveSelf());
  EXPECT_FALSE(popup->RewardEntities()[1]->tick->ActiveSelf());
}

TEST_F(ReferralScreensTest, ALaterStepRunsTheBarFirstAndClosingMidRunKeepsTheNotificationForNextTime) {
  VisitIdleMap();
  // With one step paid the bar rests on mark 0 and the next reward is entry 1, so there is a
  // stretch to run before the payment.
  Referral().SetReferralRewardStep(1);
  Referral().SetNumberOfInvites(1);
  Manager().AddWaitingNotificationId("code-claimed-2");
  const int coins = Coins();

  ReferralController* popup = Open();
  EXPECT_TRUE(popup->IsAnimating());
  harness.RunFrames(50);
  // 50 frames at 0.01 make 0.5. Open has already run two frames, which may add 0.02, and the
  // tolerance of 0.03 leaves room for that.
  EXPECT_NEAR(popup->progressBar->Value(), 0.5f, 0.03f) << "0.01 a frame from the previous mark";
  EXPECT_EQ(Coins(), coins) << "nothing paid while the bar runs";
  // The notification is used up only together with its payment, so closing halfway leaves the
  // notification, the step and the coins as they were.
  popup->ClosePopUp();
  harness.RunFor(1.0);
  EXPECT_EQ(Manager().CachedNotificationIds().size(), 1u);
  EXPECT_EQ(Referral().ReferralRewardStep(), 1);

  popup = Open();
  // One stretch between marks takes about 100 frames at 0.01 each, so 110 carry the bar past its
  // end and through the payment.
  harness.RunFrames(110);
  EXPECT_FALSE(popup->IsAnimating());
  EXPECT_EQ(Referral().ReferralRewardStep(), 2);
  // The coins were counted before the first opening, so the difference covers both openings and
  // must hold one payment, not two.
  EXPECT_EQ(Coins() - coins, Ladder()[1].amount);
}

TEST_F(ReferralScreensTest, PastTheLastStepAWaitingNotificationPaysTheLastStepAgainAtOnce) {
  VisitIdleMap();
  const int steps = static_cast<int>(Ladder().size());
  // A step equal to the ladder's size means that every entry has been paid. No further mark is
  // left to run to, so the last entry is paid without the bar moving, and the step stays where it
  // is instead of growing past the ladder.
  Referral().SetReferralRewardStep(steps);
  Referral().SetNumberOfInvites(steps);
  Manager().AddWaitingNotificationId("code-claimed-5");
  const int coins = Coins();
  ReferralController* popup = Open();
  EXPECT_FALSE(popup->IsAnimating());
  EXPECT_EQ(Coins() - coins, Ladder().back().amount);
  EXPECT_EQ(Referral().ReferralRewardStep(), steps);
}

TEST_F(ReferralScreensTest, AtTheInvitationLimitEachWaitingNotificationShowsTheLimitMessageAndNothingIsPaid) {
  VisitIdleMap();
  const int limit = App<app::ReferralConfig>().maxNumberOfInvites;
  // The step is left at 0, so a reward would still be due. This shows that the invitation limit is
  // decisive and not the end of the ladder.
  Referral().SetReferralRewardStep(0);
  Referral().SetNumberOfInvites(limit);
  Manager().AddWaitingNotificationId("code-claimed-3");
  Manager().AddWaitingNotificationId("code-claimed-4");
  const int coins = Coins();
  const int errors = OpenErrorPopups();

  Open();
  // Both notifications are settled within the two frames of Open. They are used up although
  // nothing is paid, so the same limit messages do not come back at the next opening.
  EXPECT_EQ(OpenErrorPopups() - errors, 2) << "one limit message per check";
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Referral().ReferralRewardStep(), 0);
  EXPECT_TRUE(Manager().CachedNotificationIds().empty());
  EXPECT_FALSE(Manager().HasNewNotif());
}

TEST_F(ReferralScreensTest, AStepsPressShowsItsDescriptionAndTheHintClosesOnItsButton) {
  VisitIdleMap();
  Referral().SetReferralRewardStep(0);
  ReferralController* popup = Open();
  ASSERT_NE(popup->hint, nullptr);
  EXPECT_FALSE(popup->hint->IsOpen());
  // Entries are indexed from 0 but numbered from 1 for the player, so index 1 shows 2.
  ReferralRewardEntityController* second = popup->RewardEntities()[1];
  EXPECT_EQ(second->numberText->GetText(), "2");
  harness.RunFor(0.6);
  second->_btn->onClick.Invoke();
  EXPECT_TRUE(popup->hint->IsOpen());
  EXPECT_FALSE(popup->hint->description->GetText().empty()) << "the step's text of the ladder's descriptions";
  EXPECT_TRUE(popup->hint->blurBackground->ActiveSelf());
  harness.RunFor(0.6);
  popup->hint->closeButton->onClick.Invoke();
  EXPECT_FALSE(popup->hint->IsOpen());
  EXPECT_FALSE(popup->hint->blurBackground->ActiveSelf());
}

TEST_F(ReferralScreensTest, TheSharePopupSendsToEachAppAloneAndARefusedSheetShowsTheShareError) {
  VisitIdleMap();
  // The test needs the sheet that records its requests. With any other implementation the cast
  // gives null and the test stops here.
  auto* sheet = dynamic_cast<app::RecordedShareSheet*>(&App<app::IShareSheet>());
  ASSERT_NE(sheet, nullptr);
  auto* share = Scene<ReferralSharePopupController::Factory>().Create();
  harness.RunFrames(2);
  const std::size_t before = sheet->Requests().size();
  // Only Telegram's target names an activity as well; the other two leave it empty and are
  // addressed by their package alone.
  const struct {
    gui::Button* button;
    const char* package;
    const char* activity;
  } apps[] = {{share->whatsappBtn, "com.whatsapp", ""},
              {share->telegramBtn, "org.telegram.messenger", "org.telegram.ui.LaunchActivity"},
              {share->instagramBtn, "com.instagram.android", ""}};
  for (const auto& app : apps) {
    SCOPED_TRACE(app.package);
    harness.RunFor(0.6);
    app.button->onClick.Invoke();
    ASSERT_GT(sheet->Requests().size(), before);
    const auto& request = sheet->Requests().back();
    EXPECT_EQ(request.target.packageName, app.package);
    EXPECT_EQ(request.target.className, app.activity);
    EXPECT_EQ(request.subject, "") << "an app share passes only the text";
    // Searching backwards from position 0 can only match at the very start, so 0 means that the
    // text begins with this sentence. What follows it is left open.
    EXPECT_EQ(request.text.rfind("Join me in Tilvane and get 200 coins", 0), 0u)
        << "the selected language's text with the reward: " << request.text;
  }
  // The refusal is set before the press, because the sheet answers with this value when it is
  // asked to share.
  sheet->result = app::ShareResult::NotShared;
  const int errors = OpenErrorPopups();
  harness.RunFor(0.6);
  share->moreOptionsBtn->onClick.Invoke();
  harness.RunFrames(2);
  EXPECT_TRUE(sheet->Requests().back().target.packageName.empty()) << "the whole sheet";
  EXPECT_EQ(OpenErrorPopups() - errors, 1) << "codeShareFailureError";
  // The sheet belongs to the app and not to the popup, so the refusal is not left behind in it.
  sheet->result = app::ShareResult::Shared;
}

// The friends page as the team panel carries it, injected from the map scene and shown.
ClanFriendsStateController& ShowFriendsPage(di::Context& scene, tilvane::testing::Harness& harness) {
  engine::GameObject& page = engine::Resources::Instantiate(SocialViewPaths::ClanFriendsState);
  // The page is inactive while its components are injected, so that whatever they do on being
  // shown finds its dependencies in place. Showing it first would start the views without them.
  page.SetActive(false);
  // Inactive children are included, since the page keeps parts hidden until their state is due.
  // The cast picks out the components that take an injection and passes over the rest.
  for (engine::Component* component : page.GetComponentsInChildren<engine::Component>(true))
    if (auto* view = dynamic_cast<di::IInjectable*>(component)) scene.Container().Inject(*view);
  page.SetActive(true);
  harness.RunFrames(30);
  return *page.GetComponent<ClanFriendsStateController>();
}

TEST_F(ReferralScreensTest, WithAcceptedFriendsTheFriendsPageShowsEachWithTheLevelItsRecordCarries) {
  VisitIdleMap();
  App<server::ServerData>().Session.reset();  // offline: the list read earlier stays
  // The three users cover the ways a record can be filled: a display name with a numeric level,
  // only a user name with a level that is text, and a request that has not been accepted.
  backend::User roya{.Id = "u-1", .DisplayName = "Roya", .Metadata = R"({"online":true,"level":42})"};
  backend::User kian{.Id = "u-2", .Username = "kian", .Metadata = R"({"level":"high"})"};
  backend::User asking{.Id = "u-3", .DisplayName = "Asking"};
  App<FriendManager>().CachedFriendList = backend::FriendList{
      {{roya, backend::FriendState::Friend, 0}, {asking, backend::FriendState::InviteReceived, 0}, {kian, backend::FriendState::Friend, 0}}, ""};
  ClanFriendsStateController& tab = ShowFriendsPage(*scene, harness);
  EXPECT_FALSE(tab.noFriendStateParent->ActiveSelf());
  EXPECT_TRUE(tab.normalState->ActiveSelf());
  EXPECT_EQ(tab.addFriendBtnText->GetText(), "Enter your friend's code") << "enterFriendCode once a friend is accepted";
  // Only children that carry the details component count as friends, so anything else placed under
  // the same parent does not disturb the indexes.
  std::vector<FriendDetailsController*> rows;
  for (engine::Transform* child : tab.friendDetailsParent->transform().Children())
    if (auto* row = child->gameObject().GetComponent<FriendDetailsController>()) rows.push_back(row);
  ASSERT_EQ(rows.size(), 2u) << "accepted friends only";
  EXPECT_EQ(rows[0]->herName->GetText(), "Roya");
  EXPECT_EQ(rows[0]->herLevel->GetText(), "42");
  EXPECT_EQ(rows[0]->herClanName->GetText(), FriendDetailsController::UnknownTeamName);
  EXPECT_EQ(rows[1]->herName->GetText(), "kian") << "the user name without a display name";
  EXPECT_EQ(rows[1]->herLevel->GetText(), "0") << "a level that is no number";
  EXPECT_FALSE(rows[0]->inviteBtn->gameObject().ActiveSelf()) << "no status, no button";
  // At most one of the three buttons shows for a status. A friend who rejected an invitation can
  // be invited again, so Rejected looks like CanInvite, and a friend already in the same team gets
  // no button at all.
  const struct {
    InvitationStatus status;
    bool invite, waiting, full;
  } statuses[] = {{InvitationStatus::CanInvite, true, false, false},
                  {InvitationStatus::Rejected, true, false, false},
                  {InvitationStatus::InvitedAndWaiting, false, true, false},
                  {InvitationStatus::CantInviteCauseYourGroupCapIsFull, false, false, true},
                  {InvitationStatus::AlreadyInSameGroups, false, false, false}};
  for (const auto& c : statuses) {
    SCOPED_TRACE(static_cast<int>(c.status));
    // The same row goes through all the statuses, so each call must also hide the button that the
    // one before it showed.
    rows[0]->ShowStatus(c.status);
    EXPECT_EQ(rows[0]->inviteBtn->gameObject().ActiveSelf(), c.invite);
    EXPECT_EQ(rows[0]->waitingButton->gameObject().ActiveSelf(), c.waiting);
    EXPECT_EQ(rows[0]->deactivatedInviteBtn->gameObject().ActiveSelf(), c.full);
  }
  // The team's name arrives separately from the friend's record; until then the row shows the
  // placeholder name checked above.
  rows[0]->OnGroupDetailsReady(std::string("Lions"));
  EXPECT_EQ(rows[0]->herClanName->GetText(), "Lions");
}

TEST_F(ReferralScreensTest, WithoutAcceptedFriendsTheFriendsPageShowsOnlyItsEmptyState) {
  VisitIdleMap();
  // ShowFriendsPage uses the instantiated page straight away, so a missing template is caught here
  // with a clear failure.
  ASSERT_TRUE(engine::Resources::HasTemplate(SocialViewPaths::ClanFriendsState));
  ClanFriendsStateController* tab = &ShowFriendsPage(*scene, harness);
  EXPECT_TRUE(tab->noFriendStateParent->ActiveSelf());
  EXPECT_FALSE(tab->normalState->ActiveSelf());
  EXPECT_EQ(tab->addFriendBtnText->GetText(), "Enter a referral code")
      << "enterReferralCode while no friend is accepted";
}

}  // namespace
}  // namespace tilvane::social::testing

namespace tilvane::social::testing {
namespace {

TEST_F(ReferralScreensTest, TheEnterCodePopupStaysOpenWithoutAConnection) {
  VisitIdleMap();
  App<server::ServerData>().Session.reset();
  auto* popup = Scene<ReferralEnterCodePopupController::Factory>().Create();
  harness.RunFrames(2);
  // The popup may be destroyed during the second that follows the press, which would leave the
  // plain pointer dangling. The reference can still be asked, and its ASSERT stops the test before
  // the pointer is used.
  const engine::Ref<ReferralEnterCodePopupController> alive(popup);
  const int errors = OpenErrorPopups();
  popup->code->SetText("friendly");
  harness.RunFor(0.6);
  popup->_EnterButton->onClick.Invoke();
  harness.RunFor(1.0);
  EXPECT_EQ(OpenErrorPopups() - errors, 1) << "the no-connection message";
  ASSERT_TRUE(alive.IsAlive());
  EXPECT_FALSE(popup->gameObject().IsDestroying());
}

TEST_F(ReferralScreensTest, TheCodeFieldRefusesABlankCodeAndLocksOnceACodeIsUsed) {
  VisitIdleMap();
  Referral().SetIsCodeUsed(false);
  ClanFriendsStateController& tab = ShowFriendsPage(*scene, harness);
  AddFriendCodeController& field = *tab.addFriendCodeController;
  TakeMessages();
  // Three spaces make a text that is not empty, so this covers the blank check and not merely a
  // test for an empty string.
  field.codeInputField->SetText("   ");
  EXPECT_TRUE(field.inputFieldPlaceHolder->gameObject().ActiveSelf()) << "a blank text shows the placeholder";
  harness.RunFor(0.6);
  field.addFriendBtn->onClick.Invoke();
  harness.RunFrames(5);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"addFriendInvalidCodeError"});

  field.codeInputField->SetText("roya");
  // No frame runs between this call and the checks, so the field has to lock as soon as the stored
  // flag changes, even while the page is already open.
  Referral().SetIsCodeUsed(true);
  EXPECT_TRUE(field.IsLocked());
  EXPECT_FALSE(field.addFriendBtn->interactable);
  EXPECT_FALSE(field.codeInputField->interactable);
  // Locking keeps the text that was in the field, and because there is text the placeholder stays
  // hidden.
  EXPECT_EQ(field.codeInputField->GetText(), "roya");
  EXPECT_FALSE(field.inputFieldPlaceHolder->gameObject().ActiveSelf());
  EXPECT_EQ(field.buttonText->GetText(), "This code has already been used.") << "codeUsedBeforeText";
  EXPECT_EQ(field.addFriendBtn->gameObject().GetComponent<gui::Image>()->sprite, "button_grey") << "a locked row is grey";
}

// The settings popup's referral tab, as the map opens it: until the player has used a code it invites with
// the invitation's reward and takes a friend's code; afterwards it shows the used code, locked. Its share
// button sends the player's own code either way.
TEST_F(ReferralScreensTest, TheSettingsReferralTabTakesAFriendsCodeOnlyUntilOneIsUsed) {
  VisitIdleMap();
  auto* sheet = dynamic_cast<app::RecordedShareSheet*>(&App<app::IShareSheet>());
  ASSERT_NE(sheet, nullptr);
  // The order matters: a used code is stored in the second round and not taken back, so the round
  // without one has to come first.
  for (const bool used : {false, true}) {
    SCOPED_TRACE(used ? "a code used before" : "no code used yet");
    // The code is recorded before the popup is created, so the tab must read it from storage when
    // it is built.
    if (used) Referral().AddNewUsedReferralCodeData("ROYA-42", "roya-id");
    ui::SettingsController* popup = Scene<ui::SettingsController::Factory>().Create();
    harness.RunFrames(2);
    harness.RunFor(0.6);
    popup->Tab(ui::SettingsTab::Referral).button->onClick.Invoke();
    harness.RunFrames(2);
    ASSERT_EQ(popup->OpenTab(), ui::SettingsTab::Referral);
    auto* tab = popup->Tab(ui::SettingsTab::Referral).content->GetComponentInChildren<SettingsReferralCodeTabController>();
    ASSERT_NE(tab, nullptr) << "the friends' pages hand the tab over";
    AddFriendCodeController& field = *tab->addFriendCodeController;
    if (used) {
      EXPECT_EQ(tab->titleText->GetText(), "You have already entered a friend's code.");
      EXPECT_TRUE(field.IsLocked());
      // Nobody typed this text in the new popup; it comes from the stored record of the used code.
      EXPECT_EQ(field.codeInputField->GetText(), "ROYA-42");
      EXPECT_FALSE(field.codeInputField->interactable);
    } else {
      EXPECT_EQ(tab->titleText->GetText(), "Invite a friend and win 200 coins!") << "inviteReward.Count";
      EXPECT_FALSE(tab->titleText->rightToLeft);
      EXPECT_FALSE(field.IsLocked());
      EXPECT_TRUE(field.codeInputField->interactable);
      EXPECT_EQ(field.inputFieldPlaceHolder->GetText(), "Enter a referral code") << "enterReferralCode";
    }
    // Counted anew in each round, so the check below asks for exactly one request for this press,
    // whether the field is locked or not.
    const std::size_t shared = sheet->Requests().size();
    harness.RunFor(0.6);
    tab->referralShareCodeBtnController->button->onClick.Invoke();
    harness.RunFrames(2);
    EXPECT_EQ(sheet->Requests().size(), shared + 1) << "the player's own code goes to the share sheet";
    popup->ClosePopup();
    harness.RunFor(1.0);
  }
}

// In Persian the title reads from the right, so the reward's number stays inside its sentence.
TEST_F(ReferralScreensTest, InPersianTheSettingsReferralTabsTitleReadsFromTheRight) {
  VisitIdleMap();
  // The locale is chosen before the popup exists, so its texts are built in Persian from the
  // start.
  ASSERT_TRUE(App<app::StringDatabase>().SelectLocale("fa"));
  ui::SettingsController* popup = Scene<ui::SettingsController::Factory>().Create();
  harness.RunFor(0.6);
  popup->Tab(ui::SettingsTab::Referral).button->onClick.Invoke();
  harness.RunFrames(2);
  auto* tab = popup->Tab(ui::SettingsTab::Referral).content->GetComponentInChildren<SettingsReferralCodeTabController>();
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->titleText->GetText(), "دوستت را دعوت کن و 200 سکه ببر!");
  EXPECT_TRUE(tab->titleText->rightToLeft);
  // Put back to English, the language in which the other tests' expected texts are written.
  App<app::StringDatabase>().SelectLocale("en");
}

TEST_F(ReferralScreensTest, TouchingACodeFieldOpensTheKeyboardWhoseTextFillsTheField) {
  VisitIdleMap();
  Referral().SetIsCodeUsed(false);
  ClanFriendsStateController& tab = ShowFriendsPage(*scene, harness);
  gui::InputField& field = *tab.addFriendCodeController->codeInputField;
  // Here typed is what the keyboard holds, done tells confirming from canceling, and shown is what
  // the field must hold afterwards.
  struct Case {
    const char* what;
    std::string typed;
    bool done;
    std::string shown;
  };
  // The cases build on each other: the code from the first one is what the blank entry and the
  // canceled one must leave standing. In the last, 40 letters are cut to the 32 the field takes.
  for (const Case& c : {Case{"a code", "roya", true, "roya"},
                        Case{"a blank entry keeps the field", "   ", true, "roya"},
                        Case{"a canceled keyboard keeps the field", "zed", false, "roya"},
                        Case{"a code over the field's limit is cut", std::string(40, 'k'), true, std::string(32, 'k')}}) {
    // The field is released first, so that each click starts a new entry instead of landing in a
    // field that is still being edited.
    field.DeactivateInputField();
    harness.RunFrames(1);
    field.OnPointerClick(engine::PointerEventData{});
    harness.RunFrames(1);
    ASSERT_TRUE(gui::TouchScreenKeyboard::Visible()) << c.what;
    gui::TouchScreenKeyboard::SetText(c.typed);
    if (c.done) gui::TouchScreenKeyboard::Done();
    else gui::TouchScreenKeyboard::Cancel();
    harness.RunFrames(1);
    EXPECT_EQ(field.GetText(), c.shown) << c.what;
  }
  EXPECT_FALSE(tab.addFriendCodeController->inputFieldPlaceHolder->gameObject().ActiveSelf());

  // The field is released before the lock is set, so a keyboard seen afterwards could only come
  // from the new click.
  field.DeactivateInputField();
  Referral().SetIsCodeUsed(true);
  harness.RunFrames(1);
  field.OnPointerClick(engine::PointerEventData{});
  harness.RunFrames(1);
  EXPECT_FALSE(gui::TouchScreenKeyboard::Visible()) << "a locked field opens no keyboard";
}

// A friend's team invitation as the backend holds it: written by the friend into their direct channel,
// read by the player's friend list and channels, shown as a row with the friend's display name from the
// backend, and rejected through the same channel.
TEST_F(ReferralScreensTest, AFriendsRealInvitationShowsWithTheirNameAndARejectionAnswersInTheirChannel) {
  VisitIdleMap();
  auto& data = App<server::ServerData>();
  ASSERT_TRUE(data.Session.has_value());
  // The embedded backend is reached through the app's own client, so that a second account can be
  // made in the same store the player's game reads from.
  auto* embeddedClient = dynamic_cast<backend::EmbeddedClient*>(data.Client.get());
  ASSERT_NE(embeddedClient, nullptr) << "the game's own backend";
  backend::EmbeddedBackend& embedded = embeddedClient->Backend();
  const backend::Session bob = embedded.AuthenticateCustom("Guest-invitation-bob-0001", "bob", true);
  // The game keeps a player's display name in the account's metadata.
  embedded.SetUserMetadata(bob.UserId, R"({"displayName":"Bob <b>the Baker</b>","level":40})", std::nullopt);
  // Each side adds the other, which turns the request into an accepted friendship. The channels
  // opened later are those of accepted friends, so a single request would not be enough.
  embedded.AddFriends(bob.AuthToken, {data.Session->UserId}, {});
  embedded.AddFriends(data.Session->AuthToken, {bob.UserId}, {});

  // Bob's game writes the invitation into the direct channel with the player.
  backend::EmbeddedClient bobClient(embedded);
  std::unique_ptr<backend::ISocket> socket = bobClient.NewSocket();
  // Runs the game until the task is done and hands back its result. It uses EXPECT because a fatal
  // assertion may only stand in a function that returns nothing.
  auto wait = [&](auto task) {
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 600));
    return task.Result();
  };
  // The three steps depend on each other: the socket must be connected before it can join, and
  // joining gives the channel id that the message is written to.
  wait(socket->ConnectAsync(bob, true, 5));
  const backend::Channel channel =
      wait(socket->JoinChatAsync(data.Session->UserId, backend::ChannelType::DirectMessage, true, false));
  wait(socket->WriteChatMessageAsync(channel.Id, DirectChatMessageContent{DirectMessageType::GroupInvitation, "Bob's Bakers"}.ToJson()));

  auto& friends = App<FriendManager>();
  // The friend list has to be up to date first, since the next call goes through the accepted
  // friends in it to find their invitations.
  auto refresh = friends.UpdateFriendListFromServer(false);
  ASSERT_TRUE(harness.RunUntil([&] { return refresh.IsCompleted(); }, 600));
  bool read = false;
  friends.OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList([&] { read = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return read; }, 600));
  ASSERT_EQ(friends.GetInvitationsSentForMe().size(), 1u);

  ClanFriendsStateController& tab = ShowFriendsPage(*scene, harness);
  harness.RunFrames(30);
  std::vector<FriendInvitationDetailsController*> rows;
  for (engine::Transform* child : tab.friendListParent->transform().Children())
    if (auto* row = child->gameObject().GetComponent<FriendInvitationDetailsController>()) rows.push_back(row);
  ASSERT_EQ(rows.size(), 1u);
  // The name comes from the account's metadata and not from the user name bob. Its tags must
  // appear letter for letter, which is why the row's text may not read markup.
  EXPECT_EQ(rows[0]->invitationText->GetText(), "Bob <b>the Baker</b> invites you to their team");
  EXPECT_FALSE(rows[0]->invitationText->ReadsMarkup()) << "a friend's name is shown as plain text";

  // The row is destroyed once the rejection has gone through, so its end is watched through a
  // reference and not through the pointer in rows.
  const engine::Ref<FriendInvitationDetailsController> row(rows[0]);
  harness.RunFor(0.6);
  rows[0]->rejectBtn->onClick.Invoke();
  ASSERT_TRUE(harness.RunUntil([&] { return !row.IsAlive(); }, 600)) << "a rejection removes the row";
  auto& chat = App<ChatMessageManager>();
  // The channel is read again from the player's side. It holds the invitation as well, so only
  // messages of the rejection type are counted, and one press must have written exactly one.
  auto list = chat.GetDirectChannelMessagesWithUser(bob.UserId, ChatMessageManager::ChannelReadLimit);
  ASSERT_TRUE(harness.RunUntil([&] { return list.IsCompleted(); }, 600));
  int rejections = 0;
  for (const auto& pair : chat.GetApiChannelMessageAndDeserializedContents(list.Result()))
    if (pair.deserializedContent.type == DirectMessageType::RejectInvitation) ++rejections;
  EXPECT_EQ(rejections, 1) << "bob's channel holds the player's answer";
  // The closing is waited for while Bob's client still exists, as both it and the socket go at the
  // end of the test.
  wait(socket->CloseAsync());
}

}  // namespace
}  // namespace tilvane::social::testing
