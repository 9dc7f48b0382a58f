/*
 * Covers gift codes from the server's reply to the player's progress: claiming a reward, parsing a
 * reply, and typing a code into the settings tab. The claim tests call the manager directly on
 * seeded progress and check that values only rise. The tab tests queue a server reply before
 * confirming a code, then look at the popups, rewards and reloads that follow.
 */
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "app/config/LocalizationEntry.h"
#include "platform/gui/InputField.h"
#include "storage/CoreGameData.h"
#include "storage/EventState.h"
#include "storage/NLData.h"
#include "storage/NewSquidGameData.h"
#include "storage/RewardData.h"
#include "storage/SquidGameData.h"
#include "storage/TasksData.h"
#include "ui/settings/GiftCode.h"
#include "ui/settings/SettingsGiftCodeTabController.h"

namespace tilvane::ui::testing {
namespace {

// Pairs with the progress set in the fixture's constructor: level 30 and task 50 lie above its 25
// and 45. Of the extra tasks, 49 falls below the new last task while 52 and 60 lie above it.
GiftCode Progression() {
  GiftCode code;
  code.giftCodeType = GiftCodeType::Progression;
  code.levelNumber = 30;
  code.taskNumber = 50;
  code.outOfOrderTaskNumbers = {49, 52, 60};
  return code;
}

GiftCode Resource(int coins) {
  GiftCode code;
  code.giftCodeType = GiftCodeType::Resource;
  code.shopItems = {{app::ResourceType::Coin, coins}};
  return code;
}

class GiftCodeTest : public SettingsFixture {
 protected:
  // 47 is a task done ahead of the last one, 45; the incomplete tasks 44 and 48 lie on either side
  // of it. A claim that raises the last task to 50 passes all three.
  GiftCodeTest() {
    prefs->CoreGameData->SetCurrentLevel(25);
    prefs->TasksData->SetLastDoneTaskNumber(45);
    prefs->TasksData->SetOutOfOrderDoneTasks({47});
    prefs->TasksData->SetIncompleteDoublePartTasks({44, 48});
    manager = &container.Resolve<GiftCodeManager>();
  }
  // A missing entry gives "?" and not an error, so the comparison with the popup's text fails
  // visibly.
  std::string Message(const char* key) {
    app::TableEntryReference entry;
    entry.key = std::string("message.") + key;
    return strings->GetLocalizedString("Messages", entry).value_or("?");
  }
  // Types the code into the tab, as a player does, and confirms it.
  void Redeem(SettingsGiftCodeTabController& tab, const std::string& code) {
    tab.giftCodeInputField->SetText(code);
    Tap(tab.giftCodeConfirmButton);
    harness.RunFrames(5);
  }
  // The frame lets the destruction take effect, so the next ErrorTexts call sees only new popups.
  void CloseErrors() {
    for (ErrorPopupController* popup : Open<ErrorPopupController>()) engine::Destroy(popup->gameObject());
    harness.RunFrames(1);
  }

  // Points at the container's instance; the test does not own it.
  GiftCodeManager* manager = nullptr;
};

TEST_F(GiftCodeTest, AProgressionCodeRaisesLevelAndTasksThenMarksTheRetrievalAndReloads) {
  manager->ClaimGiftCodeReward(Progression());
  EXPECT_EQ(prefs->CoreGameData->CurrentLevel(), 30);
  EXPECT_EQ(prefs->TasksData->LastDoneTaskNumber(), 50);
  EXPECT_EQ(prefs->TasksData->OutOfOrderDoneTasks(), (std::vector<int>{52, 60}))
      << "47 is below the new last task; 49 too, so it is not added";
  EXPECT_TRUE(prefs->TasksData->IncompleteDoublePartTasks().empty()) << "44 and 48 are below it";
  // Exactly one reload is expected, although several values were changed.
  EXPECT_EQ(reloader.reloads, (std::vector<std::pair<bool, int>>{{true, 1000}}));
  // Asking also clears the mark, so a caller has to keep the answer if it needs it more than once.
  EXPECT_TRUE(manager->ShouldShowAccountRetrieved());
  EXPECT_FALSE(manager->ShouldShowAccountRetrieved()) << "once";
}

TEST_F(GiftCodeTest, AProgressionCodeNeverLowersProgress) {
  prefs->CoreGameData->SetCurrentLevel(40);
  prefs->TasksData->SetLastDoneTaskNumber(55);
  prefs->TasksData->SetOutOfOrderDoneTasks({60});
  manager->ClaimGiftCodeReward(Progression());
  EXPECT_EQ(prefs->CoreGameData->CurrentLevel(), 40);
  EXPECT_EQ(prefs->TasksData->LastDoneTaskNumber(), 55);
  EXPECT_EQ(prefs->TasksData->OutOfOrderDoneTasks(), (std::vector<int>{60})) << "60 is not added twice; 52 is below 55";
  // 44 and 48 are below 55 but stay: the list is trimmed only when the code raises the last task,
  // and 50 does not.
  EXPECT_EQ(prefs->TasksData->IncompleteDoublePartTasks(), (std::vector<int>{44, 48}));
}

TEST_F(GiftCodeTest, EventScoresAndMedalsRiseOnlyForRunningEventsAndOnlyUpwards) {
  GiftCode code = Progression();
  code.squidScore = 70;
  code.newSquidScore = 20;
  code.nlMedals = 9;
  prefs->SquidGameData->SetScore(50);
  prefs->SquidGameData->LiveEventClientData().isActive = true;
  prefs->NewSquidGameData->SetScore(40);
  prefs->NewSquidGameData->LiveEventClientData().isActive = true;
  // The cast relies on the fixture binding a GiftCodeNL as the NLManager; with another type behind
  // the reference its behaviour would be undefined.
  auto& nl = static_cast<GiftCodeNL&>(container.Resolve<live_events::NLManager>());
  manager->ClaimGiftCodeReward(code);
  EXPECT_EQ(prefs->SquidGameData->Score(), 70) << "raised";
  EXPECT_EQ(prefs->NewSquidGameData->Score(), 40) << "never lowered";
  EXPECT_TRUE(nl.Medals.empty()) << "the NL event does not run";

  prefs->SquidGameData->LiveEventClientData().isActive = false;
  prefs->NLData->LiveEventData().eventState = live_events::EventState::Active;
  // Raised above the stored 70, so a write to the event that has stopped would show.
  code.squidScore = 99;
  manager->ClaimGiftCodeReward(code);
  EXPECT_EQ(prefs->SquidGameData->Score(), 70) << "the event no longer runs";
  // The medals are handed over as they come, without a comparison here. One entry after two claims
  // shows that the first claim, made while the event was not active, passed nothing on.
  EXPECT_EQ(nl.Medals, std::vector<int>{9}) << "the event raises its score only upwards itself";
}

TEST_F(GiftCodeTest, AResourceOrEmptyCodeTouchesNoProgress) {
  manager->ClaimGiftCodeReward(Resource(100));
  manager->ClaimGiftCodeReward(GiftCode{});
  EXPECT_EQ(prefs->CoreGameData->CurrentLevel(), 25);
  EXPECT_EQ(prefs->TasksData->LastDoneTaskNumber(), 45);
  EXPECT_TRUE(reloader.reloads.empty());
  // Reads the stored mark directly, since asking the manager would clear it.
  EXPECT_FALSE(prefs->RewardData->ShowAccountRetrievedMessage());
}

TEST_F(GiftCodeTest, AReplyIsReadWholeOrNotAtAll) {
  // The two adjacent literals join into one JSON text.
  const auto good = ReadGiftCodeResponse(
      R"({"success":true,"code":"","giftCodeName":"g","rewardsConfig":{"giftCodeType":2,"levelNumber":30,"taskNumber":50,)"
      R"("outOfOrderTaskNumbers":[49,52],"squidScore":1,"newSquidScore":2,"nlMedals":3,"shopItems":[{"ResourceType":1,"Count":5}]}})");
  // Stops the test here if parsing failed, before the result is dereferenced.
  ASSERT_TRUE(good);
  EXPECT_EQ(good->giftCodeType, GiftCodeType::Progression);
  EXPECT_EQ(good->outOfOrderTaskNumbers, (std::vector<int>{49, 52}));
  EXPECT_EQ(good->nlMedals, 3);
  ASSERT_EQ(good->shopItems.size(), 1u);
  EXPECT_EQ(good->shopItems[0].Count, 5);
  const struct {
    const char* reply;
    const char* why;
  } bad[] = {
      {R"({"rewardsConfig":{"giftCodeType":7}})", "an unknown kind of code"},
      {R"({"rewardsConfig":{"giftCodeType":1,"levelNumber":"x"}})", "a level that is not a number"},
      {R"({"rewardsConfig":{"giftCodeType":1,"levelNumber":1.5}})", "a level that is not whole"},
      {R"({"rewardsConfig":{"giftCodeType":1,"shopItems":[{"ResourceType":999,"Count":1}]}})", "an unknown resource"},
      {R"({"rewardsConfig":{"giftCodeType":1,"shopItems":[{"ResourceType":1,"Count":-5}]}})", "a negative count"},
      {R"({"rewardsConfig":{"giftCodeType":1,"shopItems":{}}})", "items that are not a list"},
      {R"({"giftCodeName":"g"})", "no rewards"},
      {R"({"rewardsConfig":[]})", "rewards that are not an object"},
      {"[1]", "not an object"},
      {"not json", "not JSON"},
      {"", "empty"},
  };
  // The entries on levels and items carry a known kind, 1, so it is the named field that gets the
  // reply refused. One wrong item is enough to reject everything: a count of -5 is neither skipped
  // nor read as 0.
  for (const auto& c : bad) EXPECT_FALSE(ReadGiftCodeResponse(c.reply)) << c.why;
  // Compared as exact text, because the key name and layout are what the server receives.
  EXPECT_EQ(ToWireText(GiftCodePayload{"ABC-123"}), R"({"giftCode":"ABC-123"})");
}

TEST_F(GiftCodeTest, TheTabSendsTypedCodesAndShowsTheServersAnswer) {
  SettingsController& popup = OpenSettings();
  Tap(popup.Tab(SettingsTab::GiftCode).button);
  auto& tab = *Find<SettingsGiftCodeTabController>(popup);

  Redeem(tab, "");
  EXPECT_TRUE(network.sent.empty()) << "an empty code is refused here";
  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{Message("giftCodeEmptyFieldError")}));
  CloseErrors();

  // Four codes have a message of their own; others, such as 99 and 0, fall back to the general
  // one.
  const struct {
    const char* errorCode;
    const char* message;
  } refusals[] = {{"10", "giftCodeWrongCodeError"},   {"20", "giftCodeExpiredError"},
                  {"30", "giftCodeMaxUseError"},      {"40", "giftCodeAlreadyUsedError"},
                  {"99", "giftCodeGeneralError"},     {"0", "giftCodeGeneralError"}};
  for (const auto& refusal : refusals) {
    // The reply has to be queued before the code is confirmed, since Redeem also runs the frames
    // in which it is used.
    network.replies.push_back({std::nullopt, refusal.errorCode});
    Redeem(tab, "ABC-123");
    EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{Message(refusal.message)})) << refusal.errorCode;
    EXPECT_EQ(tab.GiftCodeText(), "ABC-123") << "the tab keeps the code";
    CloseErrors();
  }
  // One request for each refusal: the empty code tried earlier added none.
  EXPECT_EQ(network.sent.size(), std::size(refusals));
  EXPECT_EQ(network.sent.back(), "ABC-123");

  network.replies.push_back({Resource(250), ""});
  Redeem(tab, "COINS");
  const auto rewards = Open<RewardsCanvasController>();
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards.front()->Rewards(), Resource(250).shopItems);
  EXPECT_EQ(rewards.front()->description->GetText(), strings->GetLocalizedString("Settings", {SettingsGiftCodeTabController::GiftCodeRewardTextKey}).value());
  EXPECT_TRUE(ErrorTexts().empty());
  // Removed so that the check after the next code finds only canvases which that code opened.
  engine::Destroy(rewards.front()->gameObject());

  network.replies.push_back({Progression(), ""});
  Redeem(tab, "RESTORE");
  EXPECT_TRUE(Open<RewardsCanvasController>().empty()) << "a progression code shows nothing: the game reloads";
  // The coin code came first, so a count of 1 also shows that it did not cause a reload.
  EXPECT_EQ(reloader.reloads.size(), 1u);
}

TEST_F(GiftCodeTest, TypedCodesAreCappedAndShownAsPlainText) {
  SettingsController& popup = OpenSettings();
  auto& tab = *Find<SettingsGiftCodeTabController>(popup);
  // 103 characters in all, so the text has to be cut to the limit.
  tab.giftCodeInputField->SetText(std::string(100, 'A') + "<b>");
  EXPECT_EQ(tab.GiftCodeText().size(), static_cast<std::size_t>(SettingsGiftCodeTabController::GiftCodeCharacterLimit));
  // At 20 characters this passes the cap whole. The tags have to survive as text, which needs both
  // an unchanged string and rich text switched off.
  tab.giftCodeInputField->SetText("<color=red>X</color>");
  EXPECT_FALSE(tab.giftCodeValue->richText);
  EXPECT_EQ(tab.giftCodeValue->GetText(), "<color=red>X</color>");
}

}  // namespace
}  // namespace tilvane::ui::testing
