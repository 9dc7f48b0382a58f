// The Create page and the edit popup: the name's clean-up, the coin check, the minimum level's steps and the
// messages of refused requests.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "teams/screens/CreateTeamTabController.h"
#include "teams/screens/CreateTeamTabManager.h"
#include "teams/screens/EditCreateTeamManager.h"
#include "teams/screens/EditTeamPopUpManager.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams::testing {
namespace {

// Works the page and the popup through their buttons while the requests are only recorded:
// `create` and `edit` keep what was sent and the callbacks, so a test decides when the answer
// comes and what it says. Results are read from coins, shop openings, messages and signals. SetUp
// fixes the numbers the expectations rest on: price 120, entry level 30, player level 40. Frames
// are run before many presses because guarded buttons ignore input for a while.
class CreateEditTeamTest : public TeamScreensTest {
 protected:
  void SetUp() override {
    auto& config = App<TeamConfig>();
    config.teamPreActivationLevel = 20;
    config.minLevelTeamEntry = 30;
    config.teamCreationCost = 120;
    config.defaultPreJoinTeamTab = TeamTab::Create;
    config.defaultPostJoinTeamTab = TeamTab::MyTeam;
    SetLevel(40);
  }
  // Looked up anew at every call, so no reference outlives the panel. The result is used
  // unchecked, so a panel holding the page must be open.
  CreateTeamTabController& Page() { return *Panel()->gameObject().GetComponentInChildren<CreateTeamTabController>(true); }
  void Type(const std::string& text) { Page().nameInput->SetText(text); }
  // The page shows whether the name is acceptable by swapping the button's sprite, so the sprite
  // is what gets compared.
  std::string Look() { return Page().createTeamButton->gameObject().GetComponent<gui::Image>()->sprite; }
  // The manager is changed by a difference, not set: with 500 coins held, SetCoins(119) applies
  // -381.
  void SetCoins(int coins) {
    auto& resources = App<economy::ResourceManager>();
    resources.ChangeGemAmount(coins - resources.CurrentPlayerCoin());
  }
};

TEST_F(CreateEditTeamTest, TheNameNeverKeepsASpaceAmongItsFirstThreeCharacters) {
  OpenPanelWithoutTeam();
  struct Case {
    const char* typed;
    const char* kept;
    bool active;
  };
  // In "ab cd" the space would be the third character, so it goes; in "Oak tree" it is the fourth
  // and stays. "  ab" shrinks to two characters, which leaves the button with its inactive look,
  // while "abc" with three turns it active.
  for (const Case& c : {Case{"a b c", "abc", true}, Case{"ab cd", "abcd", true}, Case{"  ab", "ab", false},
                        Case{"   ", "", false}, Case{"Oak tree", "Oak tree", true}}) {
    SCOPED_TRACE(c.typed);
    // Emptying the field first keeps the previous case's text out of this one.
    Type("");
    Type(c.typed);
    EXPECT_EQ(Page().nameInput->GetText(), c.kept);
    // The tab's own copy of the name must follow the cleaned text, not what was typed.
    EXPECT_EQ(Scope().CreateTab().TeamName(), c.kept);
    EXPECT_EQ(Look(), c.active ? Page().activeButtonSprite : Page().deactiveButtonSprite);
  }
}

TEST_F(CreateEditTeamTest, ABlankNameIsRefusedAndTooFewCoinsOpenTheShopWithoutARequest) {
  OpenPanelWithoutTeam();
  harness.RunFrames(40);
  Type("   ");
  // The button wears its inactive look here, yet the press is still handled and answered with a
  // message.
  Press(Page().createTeamButton);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"groupNameSelection"});
  EXPECT_TRUE(create.sent.empty());

  Type("Birch");
  // One coin short of the price of 120.
  SetCoins(119);
  Press(Page().createTeamButton);
  EXPECT_EQ(shop.opened, std::vector<economy::ShopOpenSource>{economy::ShopOpenSource::PostMatch});
  EXPECT_TRUE(create.sent.empty());
  EXPECT_TRUE(TakeMessages().empty()) << "no message with the shop";
}

TEST_F(CreateEditTeamTest, ACreatedTeamCostsItsPriceOnceAndShowsThePostJoinPages) {
  OpenPanelWithoutTeam();
  harness.RunFrames(40);
  Type("Birch");
  // Exactly the price, the smallest sum that is enough; it leaves 0.
  SetCoins(120);
  std::vector<TeamCreated> heard;
  auto subscription = Scene<di::SignalBus>().Subscribe<TeamCreated>([&](const TeamCreated& s) { heard.push_back(s); });
  Press(Page().createTeamButton);
  ASSERT_EQ(create.sent.size(), 1u);
  EXPECT_EQ(create.sent[0].name, "Birch");
  EXPECT_TRUE(create.sent[0].open);
  EXPECT_EQ(create.sent[0].minLevelToJoin, 30);
  EXPECT_EQ(App<economy::ResourceManager>().CurrentPlayerCoin(), 120) << "nothing is taken before the server answers";
  // Called by hand in place of the server's answer, so the coins can be checked on both sides of
  // it.
  create.onSuccess();
  EXPECT_EQ(App<economy::ResourceManager>().CurrentPlayerCoin(), 0);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].TeamName, "Birch");
  EXPECT_TRUE(Panel()->postJoinTeamObjects.front()->ActiveSelf());
  EXPECT_FALSE(Panel()->preJoinTeamGameObjects.front()->ActiveSelf());
  // A second press in flight is refused by the server (5): nothing more is taken.
  create.onFailure(CreateTeamErrorRespone::PlayerInTeam);
  EXPECT_EQ(App<economy::ResourceManager>().CurrentPlayerCoin(), 0);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamCreationUserAlreadyInTeam"});
  // The handler writes to a local list, so the subscription ends before that list does.
  Scene<di::SignalBus>().Unsubscribe<TeamCreated>(subscription);
}

TEST_F(CreateEditTeamTest, ATeamCreatedAfterThePanelClosedIsStillAnnouncedAndPaidFor) {
  OpenPanelWithoutTeam();
  harness.RunFrames(40);
  Type("Birch");
  SetCoins(200);
  Press(Page().createTeamButton);
  ASSERT_EQ(create.sent.size(), 1u);
  int created = 0;
  auto subscription = Scene<di::SignalBus>().Subscribe<TeamCreated>([&] { ++created; });
  // The panel goes between the request and its answer, so the success callback must do its work
  // without the page's objects. The price is still taken: 200 - 120 = 80.
  harness.Engine().DestroyImmediate(Panel()->gameObject());
  create.onSuccess();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(App<economy::ResourceManager>().CurrentPlayerCoin(), 80);
  Scene<di::SignalBus>().Unsubscribe<TeamCreated>(subscription);
}

TEST_F(CreateEditTeamTest, TheMinimumLevelStepsOnTheGridAndStaysBetweenTheFloorAndThePlayersLevel) {
  struct Case {
    int from, step, level, floor, up, down;
  };
  // Minimum 20, step 25, player level 62: up 20 → 25 → 50 → 62 → 62, down 62 → 50 → 25 → 20.
  for (const Case& c : {Case{20, 25, 62, 20, 25, 20}, Case{25, 25, 62, 20, 50, 20}, Case{50, 25, 62, 20, 62, 25},
                        Case{62, 25, 62, 20, 62, 50}, Case{137, 50, 137, 36, 137, 100}, Case{36, 50, 200, 36, 50, 36},
                        Case{100, 50, 200, 36, 150, 50}, Case{40, 0, 62, 20, 40, 40}}) {
    SCOPED_TRACE(std::to_string(c.from) + " step " + std::to_string(c.step));
    // Goes to the next multiple of the step above the value, then caps it at the player's level:
    // 50 with step 25 gives 75, capped to 62. A step of 0 leaves 40 as it is.
    EXPECT_EQ(EditCreateTeamManager::Increase(c.from, c.step, c.level), c.up);
    // Goes to the nearest multiple below the value, then lifts it to the floor: 137 with step 50
    // gives 100, while 36 gives 0, lifted to 36.
    EXPECT_EQ(EditCreateTeamManager::Decrease(c.from, c.step, c.floor), c.down);
  }
}

TEST_F(CreateEditTeamTest, TheCreatePageStartsOverAtEveryVisit) {
  OpenPanelWithoutTeam();
  harness.RunFrames(40);
  Type("Birch");
  Press(Page().changeTeamTypeButton1);
  Press(Page().increaseMinLevelEntryButton);
  EXPECT_FALSE(Scope().CreateTab().IsTeamPublic());
  EXPECT_EQ(Scope().CreateTab().MinLevelTeamEntry(), 40) << "30 is off the grid of 50 and below it: capped at the level";
  // Leaving for another tab and coming back counts as a new visit, so the name, the type and the
  // level all return to their starting values.
  Scope().StateMachine().ChangeState(TeamTab::Join);
  Scope().StateMachine().ChangeState(TeamTab::Create);
  EXPECT_EQ(Page().nameInput->GetText(), "");
  EXPECT_TRUE(Scope().CreateTab().IsTeamPublic());
  EXPECT_EQ(Scope().CreateTab().MinLevelTeamEntry(), 30);
  EXPECT_EQ(Page().teamMinLevelEntryText->GetText(), "30");
}

TEST_F(CreateEditTeamTest, EditRefusalsShowTheirMessagesAndASuccessFiresTeamEditedOnceAndCloses) {
  OpenPanelAsMember(MakeTeam("t1", "Oak"));
  // The signal below carries a pointer to this model, so it has to stay alive while the popup
  // works with it.
  EditTeamModel model{"Oak", "old", 30, true, AvatarID{1}};
  auto* popup = Scene<EditTeamPopUpController::Factory>().Create(model);
  Scene<di::SignalBus>().Fire(TeamEditButtonClicked{popup, &model});
  harness.RunFrames(40);
  struct Case {
    EditTeamErrorResponse error;
    const char* message;
  };
  // One popup serves all the cases, so each refusal must also leave it open and ready for another
  // press.
  for (const Case& c : {Case{EditTeamErrorResponse::PlayerIsNotLeader, "GroupEditUserIsNotInLeader"},
                        Case{EditTeamErrorResponse::TeamNameIsDuplicate, "teamCreationDuplicateNameError"},
                        Case{EditTeamErrorResponse::PlayerIsInNotTeam, "GroupEditUserIsNotInTeam"},
                        Case{EditTeamErrorResponse::GeneralError, "teamCreationGeneralError"}}) {
    SCOPED_TRACE(c.message);
    Press(popup->editTeamButton);
    harness.RunFrames(40);  // past the guarded buttons' block
    edit.onFailure(c.error);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
  }
  Press(popup->changeTeamTypeButton1);
  harness.RunFrames(40);
  Press(popup->editTeamButton);
  // The popup has been pressed before, so the newest request is the one to read. The model started
  // open, and one press on the type button makes it closed.
  ASSERT_FALSE(edit.sent.empty());
  EXPECT_FALSE(edit.sent.back().open);
  EXPECT_EQ(edit.sent.back().name, "Oak");
  int edited = 0;
  auto subscription = Scene<di::SignalBus>().Subscribe<TeamEdited>([&] { ++edited; });
  edit.onSuccess();
  // Gives the popup time to close before the live ones are looked for.
  harness.RunFrames(60);
  EXPECT_EQ(edited, 1);
  EXPECT_TRUE(Live<EditTeamPopUpController>().empty()) << "the popup closed";
  Scene<di::SignalBus>().Unsubscribe<TeamEdited>(subscription);
}

}  // namespace
}  // namespace tilvane::teams::testing
