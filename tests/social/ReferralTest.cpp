// Referral between players on one backend: friend codes redeemed and checked on both sides, codes claimed
// through the server's "claim_code", and the owner's reward ladder paid once per claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/DesignEventEmitter.h"
#include "analytics/IDesignEventEmitter.h"
#include "app/config/GroupFeatureConfig.h"
#include "app/config/Messages.h"
#include "app/config/ReferralConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopStateManager.h"
#include "server/DDADataManager.h"
#include "server/functions/GameServerFunctions.h"
#include "social/FriendReferralManager.h"
#include "social/ReferralManager.h"
#include "social/ReferralRewardClaimManager.h"
#include "storage/CoreGameData.h"
#include "storage/ReferralData.h"
#include "SocialPlayers.h"

namespace tilvane::social {
namespace {

using testing::Route;
using testing::SocialPlayer;

// Stands in for the screens and stores what it was asked to show. Closing a reward or confirming
// the demand is left to the test, which can therefore look at the state before and after.
struct RecordingScreens final : IReferralScreens {
  void ShowAddFriendError(UseRefCodeFailureCause cause) override { errors.push_back(cause); }
  void ShowLoading(bool shown) override { loading = shown; }
  void ShowReward(const std::vector<app::ShopItem>& items, const std::string& description,
                  std::function<void()> onClosed) override {
    // Both vectors grow together, so an index into rewards also finds the matching close callback.
    rewards.push_back({items, description});
    closes.push_back(std::move(onClosed));
  }
  void ShowReferralCodeDemand(std::function<void()> onConfirm) override { demand = std::move(onConfirm); }
  void StartReferralScenario(int taskNumber) override { scenarios.push_back(taskNumber); }
  // Needs at least one reward shown, as back() on an empty vector is undefined. The callback is
  // copied out before it runs, because it may show another reward and the push_back could then
  // move the stored one. The entry stays in the list, so a second call runs the same callback
  // again.
  void CloseLast() {
    auto close = closes.back();
    if (close) close();
  }

  struct Shown {
    std::vector<app::ShopItem> items;
    std::string description;
  };
  std::vector<UseRefCodeFailureCause> errors;
  std::vector<Shown> rewards;
  std::vector<std::function<void()>> closes;
  std::vector<int> scenarios;
  // Holds only the latest confirmation; it stays empty until the demand is shown, which is how a
  // test sees whether it was.
  std::function<void()> demand;
  bool loading = false;
};

struct CountingDesignEvents final : analytics::IDesignEventEmitter {
  void ShopOpenOnCoinBarClick() override {}
  void OnEnterInvitationCode() override { ++entered; }
  int entered = 0;
};

struct CountingListener final : app::ITilvaneEventListener {
  void OnEventReceived(const app::ITilvaneGameEvent* e) override {
    // The bus may deliver events of other types too; for those the cast gives null and nothing is
    // added.
    codeUsed += dynamic_cast<const app::ReferralCodeUsedByAnotherUserEvent*>(e) != nullptr;
  }
  int codeUsed = 0;
};

// What each player holds beside the social managers.
struct Referral {
  server::DDADataManager dda;
  economy::ShopStateManager shop;
  app::ReferralConfig config;
  app::GroupFeatureConfig group;
  app::Messages messages;
  app::CoreMetaData meta;
  app::TilvaneEventSystemManager bus;
  CountingListener listener;
  CountingDesignEvents designEvents;
  RecordingScreens screens;
};

// Every test in this class runs once per route, with the players reaching the same backend in
// process or over loopback.
class ReferralTest : public testing::SocialPlayersTest, public ::testing::WithParamInterface<Route> {
 protected:
  // The base class is constructed first, so the embedded backend exists by the time the server
  // functions, "claim_code" among them, are installed on it.
  ReferralTest() : SocialPlayersTest(GetParam()) { server::GameServerFunctions::Install(*embedded, harness.DataDir() / "no-assets"); }

  SocialPlayer& Player(const std::string& id, const std::string& name) {
    // Held by pointer so that the object keeps its address while extras grows: the container and
    // the bus store references into it.
    auto extra = std::make_unique<Referral>();
    Referral& r = *extra;
    // Pushed before SignIn so that it is in place when the player is added. Of() depends on both
    // vectors having the same order.
    extras.push_back(std::move(extra));
    // The friend-code reward, paid to either side of a redemption. The claim tests expect other
    // amounts, so the two kinds of payment cannot be confused.
    r.config.inviteReward = {app::ResourceType::Coin, 30};
    r.config.codeEntered.defaultValue = "entered";
    r.config.codeUsed.defaultValue = "used";
    r.config.maxNumberOfInvites = 5;
    // {0} is filled with the other player's display name; the two texts differ so that a test can
    // tell which cause chose the message.
    r.messages.someOneUsedMyReferral.localizedMessage.defaultValue = "{0} used your code";
    r.messages.iUsedSomeonesReferral.localizedMessage.defaultValue = "{0} accepted you";
    r.bus.RegisterListener(&r.listener);
    SocialPlayer& p = SignIn(id, name, [&r](SocialPlayer& p, di::DiContainer& c) {
      // Must see this player's own prefs, since the managers resolved later work on the same
      // objects.
      r.dda.SetPlayerPrefsManager(p.prefs);
      c.Bind<server::DDADataManager>().FromInstance(r.dda);
      c.Bind<economy::ShopStateManager>().FromInstance(r.shop);
      c.Bind<economy::ResourceManager>().AsSingle();
      c.Bind<economy::RewardManager>().AsSingle();
      c.Bind<app::ReferralConfig>().FromInstance(r.config);
      c.Bind<app::GroupFeatureConfig>().FromInstance(r.group);
      c.Bind<app::Messages>().FromInstance(r.messages);
      c.Bind<app::CoreMetaData>().FromInstance(r.meta);
      c.Bind<app::TilvaneEventSystemManager>().FromInstance(r.bus);
      c.Bind<analytics::IDesignEventEmitter>().FromInstance(r.designEvents);
      c.Bind<analytics::DesignEventEmitter>().AsSingle();
      c.Bind<IReferralScreens>().FromInstance(r.screens);
      c.Bind<ReferralManager>().AsSingle();
      c.BindInterfacesAndSelfTo<FriendReferralManager>().AsSingle();
      c.Bind<ReferralRewardClaimManager>().AsSingle();
    });
    // Gives a display name that differs from the user name, "The bob" against "bob", so an
    // expectation shows which of the two the code used.
    Await(p.data.Client->UpdateAccountAsync(p.session, std::nullopt, "The " + name, std::nullopt));
    return p;
  }
  // Finds the player's extras by position. This holds only while players are created through
  // Player(); one signed in directly would shift the indices.
  Referral& Of(SocialPlayer& p) {
    for (std::size_t i = 0; i < players.size(); ++i)
      if (players[i].get() == &p) return *extras[i];
    throw std::logic_error("no such player");
  }
  static ReferralManager& Codes(SocialPlayer& p) { return p.Get<ReferralManager>(); }
  static FriendReferralManager& Claims(SocialPlayer& p) { return p.Get<FriendReferralManager>(); }
  static int Coins(SocialPlayer& p) { return p.prefs.ResourcesData->Coins(); }

  // What a redemption reported: the owner's display name, or the failure.
  struct Redeemed {
    std::optional<std::string> name;
    std::optional<UseRefCodeFailureCause> failure;
  };
  // Waits until either callback reports. If neither does, both fields stay empty and the caller's
  // comparison fails instead of the test hanging on an answer.
  Redeemed Redeem(SocialPlayer& p, const std::string& code) {
    Redeemed r;
    Codes(p).UseReferralCode(code, [&](std::string name) { r.name = name; },
                             [&](UseRefCodeFailureCause cause) { r.failure = cause; });
    Settle([&] { return r.name || r.failure; });
    return r;
  }
  // Lists a single page of up to 50 notifications, enough for the handful a test creates.
  std::vector<backend::Notification> NotificationsOf(SocialPlayer& p) {
    return Await(p.data.Client->ListNotificationsAsync(p.session, 50, "")).Notifications;
  }
  int CountOfKind(SocialPlayer& reader, const std::string& with, DirectMessageType type) {
    int count = 0;
    for (const auto& pair : Channel(reader, with)) count += pair.deserializedContent.type == type;
    return count;
  }
  // Reads one page of up to 100 entries without a state filter. In the tests, 0 is an accepted
  // friend and 2 a request received but not answered; -1 means the other player is not listed at
  // all.
  int FriendState(SocialPlayer& p, const std::string& otherId) {
    const backend::FriendList friends = Await(p.data.Client->ListFriendsAsync(p.session, std::nullopt, 100, ""));
    for (const backend::Friend& f : friends.Friends)
      if (f.User.Id == otherId) return static_cast<int>(f.State);
    return -1;
  }
  // Waits for the whole claim, friend request included, so expectations can follow directly.
  void Claim(SocialPlayer& p, const std::string& code) { Await(Claims(p).ClaimCode(code)); }

  std::vector<std::unique_ptr<Referral>> extras;
};

TEST_P(ReferralTest, ARedeemedFriendCodeRewardsBothSidesOnce) {
  SocialPlayer& ann = Player("Guest-aaaaaaaaaaaaaaaa", "ann");
  SocialPlayer& bob = Player("Guest-bbbbbbbbbbbbbbbb", "bob");
  SocialPlayer& cid = Player("Guest-cccccccccccccccc", "cid");
  Await(cid.Friends().AddUserToFriendListWithUserId(ann.Id()));  // a pending request for ann

  struct Case {
    const char* code;
    UseRefCodeFailureCause failure;
  };
  // Each row must be turned down for a reason of its own, so one shared error for every refusal
  // would fail here.
  const Case refusals[] = {
      {"cid", UseRefCodeFailureCause::AlreadyFriends},      // a pending friend's code
      {"ann", UseRefCodeFailureCause::InvalidCode},         // the backend refuses a request to oneself
      {"nobody", UseRefCodeFailureCause::UnexpectedError},  // no user by that name
  };
  for (const Case& c : refusals) {
    const Redeemed r = Redeem(ann, c.code);
    EXPECT_EQ(r.failure, c.failure) << c.code;
  }
  // The friendship has to be checked before the message goes out; the other way round, cid would
  // be told about a redemption that was refused.
  EXPECT_EQ(CountOfKind(cid, ann.Id(), DirectMessageType::ReferralCodeUsed), 0) << "nothing sent to a friend";
  // A refused code must leave no record, or ann's later check would wait for an acceptance that
  // cannot come.
  EXPECT_TRUE(Codes(ann).GetUsedReferralCodesData().empty());

  const Redeemed used = Redeem(ann, "bob");
  ASSERT_EQ(used.name, "The bob");
  ASSERT_EQ(Codes(ann).GetUsedReferralCodesData().size(), 1u);
  EXPECT_EQ(Codes(ann).GetUsedReferralCodesData()[0].userId, bob.Id());
  // Redeeming pays nothing yet: ann's entry waits until bob's side has handled the request.
  EXPECT_EQ(Codes(ann).GetUsedReferralCodesData()[0].status, storage::UsedReferralCodeStatus::WaitingForInviterToAccept);

  // One check on bob's side does everything: it accepts ann's request, clears the notifications
  // and records a reward that is paid only when claimed.
  Await(Codes(bob).CheckIfAnyoneUsedMyReferralCode());
  EXPECT_EQ(FriendState(bob, ann.Id()), 0) << "bob accepted ann";
  EXPECT_TRUE(NotificationsOf(bob).empty()) << "the chat and friend-request notifications are cleared";
  ASSERT_EQ(Codes(bob).ClaimableRewards().size(), 1u);
  EXPECT_EQ(Codes(bob).ClaimableRewards()[0].userDisplayName, "The ann");
  EXPECT_EQ(Codes(bob).ClaimableRewards()[0].cause, storage::ReferralRewardCause::MyReferralIsUsed);
  Await(Codes(bob).CheckIfAnyoneUsedMyReferralCode());
  EXPECT_EQ(Codes(bob).ClaimableRewards().size(), 1u) << "a handled redemption is gone";

  // Must come after bob's check, because ann's reward depends on his having accepted her.
  Await(Codes(ann).CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot());
  EXPECT_EQ(CountOfKind(ann, bob.Id(), DirectMessageType::ReferralCodeUsed), 0) << "ann's message is deleted";
  ASSERT_EQ(Codes(ann).ClaimableRewards().size(), 1u);
  EXPECT_EQ(Codes(ann).ClaimableRewards()[0].cause, storage::ReferralRewardCause::SomeOneAcceptedMyRequest);
  EXPECT_EQ(Codes(ann).GetUsedReferralCodesData()[0].status, storage::UsedReferralCodeStatus::Accepted);

  // Both sides go through the same steps, and differ only in the text shown and in who raises the
  // event.
  for (SocialPlayer* p : {&ann, &bob}) {
    const int before = Coins(*p);
    auto& claims = p->Get<ReferralRewardClaimManager>();
    int done = 0;
    // The reward screen opens during this call, while the caller's callback is held back until
    // that screen closes.
    claims.TryClaimOneReward([&] { ++done; });
    ASSERT_EQ(Of(*p).screens.rewards.size(), 1u);
    EXPECT_EQ(Of(*p).screens.rewards[0].description, p == &bob ? "The ann used your code" : "The bob accepted you");
    EXPECT_EQ(done, 0) << "until the screen closes";
    Of(*p).screens.CloseLast();
    EXPECT_EQ(done, 1);
    // Read after the screen has closed, so a grant made both on opening and on closing would show
    // as 60 and fail.
    EXPECT_EQ(Coins(*p), before + 30) << "granted once";
    // The single reward was used up by the claim, so there is nothing left to take.
    EXPECT_FALSE(Codes(*p).TryClaimOneReferralReward({}));
    EXPECT_TRUE(p->prefs.ReferralData->ClaimableRewards().empty());
  }
  EXPECT_EQ(Of(bob).listener.codeUsed, 1) << "the owner's reward counts an invitation";
  EXPECT_EQ(Of(ann).listener.codeUsed, 0);
}

TEST_P(ReferralTest, AClaimedCodePaysTheClaimerAndNotifiesTheOwnerOnce) {
  SocialPlayer& ann = Player("Guest-aaaaaaaaaaaaaaaa", "ann");
  SocialPlayer& bob = Player("Guest-bbbbbbbbbbbbbbbb", "bob");
  // A third player who really exists, so that the refusal of a second claim further down cannot be
  // put down to an unknown name.
  Player("Guest-cccccccccccccccc", "cid");
  Referral& a = Of(ann);
  const int coins = Coins(ann);

  // An exact match with the player's own name has its own cause, while the same name in capitals
  // comes back as a general invalid code.
  Claim(ann, "ann");
  EXPECT_EQ(a.screens.errors, std::vector<UseRefCodeFailureCause>{UseRefCodeFailureCause::OwnCode});
  Claim(ann, "ANN");  // sent: the server refuses the player's own name in any letter case
  Claim(ann, "nobody");
  // The list collects the errors of all three claims, so it also shows that each one reported
  // exactly once.
  EXPECT_EQ(a.screens.errors, (std::vector<UseRefCodeFailureCause>{UseRefCodeFailureCause::OwnCode,
                                                                    UseRefCodeFailureCause::InvalidCode,
                                                                    UseRefCodeFailureCause::InvalidCode}));
  EXPECT_FALSE(ann.prefs.ReferralData->IsCodeUsed());
  // The loading cover must be lifted after a refusal too, or the player would be stuck behind it.
  EXPECT_FALSE(a.screens.loading);

  bool lockedFields = false;
  // Set only now, so that the refused claims above cannot be what triggers it.
  ann.prefs.ReferralData->IsCodeUsedGotTrue = [&](bool used) { lockedFields = used; };
  Claim(ann, "bob");
  EXPECT_TRUE(ann.prefs.ReferralData->IsCodeUsed());
  EXPECT_TRUE(lockedFields);
  EXPECT_EQ(Coins(ann), coins + 200);
  ASSERT_EQ(a.screens.rewards.size(), 1u);
  EXPECT_EQ(a.screens.rewards[0].items, (std::vector<app::ShopItem>{{app::ResourceType::Coin, 200}}));
  EXPECT_EQ(a.screens.rewards[0].description, "entered");
  // Counted for the accepted claim only; the three refused ones before it must not have been
  // reported.
  EXPECT_EQ(a.designEvents.entered, 1);
  const auto notes = NotificationsOf(bob);
  int claimed = 0;
  // Filters by code and sender because bob also receives other notifications, such as the one for
  // ann's friend request.
  for (const auto& n : notes) claimed += n.Code == 1 && n.SenderId == ann.Id();
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(FriendState(bob, ann.Id()), 2) << "ann's friend request waits for bob";

  // The code is valid and unused by ann, so only the limit of one claim per player can refuse it.
  // Coins and the event count must stay as they were.
  Claim(ann, "cid");
  EXPECT_EQ(a.screens.errors.back(), UseRefCodeFailureCause::InvalidCode) << "one claim per player";
  EXPECT_EQ(Coins(ann), coins + 200);
  EXPECT_EQ(a.designEvents.entered, 1);
}

TEST_P(ReferralTest, AnAcceptedClaimWhoseFriendRequestFailsStillPays) {
  SocialPlayer& ann = Player("Guest-aaaaaaaaaaaaaaaa", "ann");
  Player("Guest-bbbbbbbbbbbbbbbb", "bob");
  // A server that takes the claim and then loses the caller's account: the friend request that follows fails.
  embedded->RegisterRpc("claim_code", [](const backend::EmbeddedBackend::RpcContext& context, const std::string&) {
    // Runs inside the call, before the answer goes back: the client sees an accepted claim, and
    // its next request comes from an account that no longer exists.
    context.Backend.DeleteUser(context.UserId);
    return std::string("{}");
  });
  // Coins are kept in the player's local prefs, so they can still be compared after the account is
  // gone.
  const int coins = Coins(ann);
  Claim(ann, "bob");
  // Payment follows the accepted claim and not the friend request. Holding it back would cost the
  // player the reward, as the code can be used only once.
  EXPECT_TRUE(ann.prefs.ReferralData->IsCodeUsed());
  EXPECT_EQ(Coins(ann), coins + 200);
  EXPECT_EQ(Of(ann).designEvents.entered, 1);
  EXPECT_EQ(Of(ann).screens.errors, std::vector<UseRefCodeFailureCause>{UseRefCodeFailureCause::None})
      << "the general error";
}

// Walks a ladder of three steps with three claims waiting: 50 coins, then a raised life limit,
// then a chest with 2 hammers and 10 coins.
TEST_P(ReferralTest, EachClaimPaysOneStepOfTheLadderOnce) {
  SocialPlayer& bob = Player("Guest-bbbbbbbbbbbbbbbb", "bob");
  Referral& b = Of(bob);
  app::RewardContent coins;
  coins.rewardType = app::RewardType::Resource;
  coins.resourceType = app::ResourceType::Coin;
  coins.amount = 50;
  app::RewardContent lifeLimit;
  lifeLimit.rewardType = app::RewardType::LifeLimitIncrease;
  app::RewardContent chest;
  chest.rewardType = app::RewardType::Chest;
  chest.chestItems = {{app::ResourceType::HammerBooster, 2}};
  // A chest may carry a resource besides its items, and both have to be granted.
  chest.resourceType = app::ResourceType::Coin;
  chest.amount = 10;
  b.group.referralRewards = {coins, lifeLimit, chest};

  SocialPlayer& eve = Player("Guest-eeeeeeeeeeeeeeee", "eve");
  // Bob's check must tell this request from those of the claimers, since all of them are waiting
  // in the same friend list.
  Await(eve.Friends().AddUserToFriendListWithUserId(bob.Id()));  // a stranger's request
  std::vector<SocialPlayer*> claimers;
  for (const char* id : {"Guest-1111111111111111", "Guest-2222222222222222", "Guest-3333333333333333"}) {
    // Index 6 is the first character after "Guest-", which makes the names p1, p2 and p3.
    SocialPlayer& p = Player(id, std::string("p") + id[6]);
    // Each claim leaves bob one notification, and each of those pays for one step of the ladder.
    Claim(p, "bob");
    claimers.push_back(&p);
  }

  Await(Claims(bob).CheckForUsedCode());
  Await(Claims(bob).CheckForUsedCode());
  // Lets work that goes on after the checks return, such as accepting the claimers, finish before
  // the states are read.
  Pump(30);
  EXPECT_EQ(Claims(bob).CachedNotificationIds().size(), 3u) << "listed twice, kept once";
  EXPECT_TRUE(Claims(bob).HasNewNotif());
  for (SocialPlayer* p : claimers) EXPECT_EQ(FriendState(bob, p->Id()), 0) << "a claimer is accepted";
  EXPECT_EQ(FriendState(bob, eve.Id()), 2) << "a stranger's request stays pending";

  // Amounts are compared with these starting values, so the test does not depend on what a new
  // player owns.
  const int startCoins = Coins(bob);
  const int startHammers = bob.prefs.ResourcesData->HammerBoosterCount();
  int closed = 0;
  ASSERT_TRUE(Claims(bob).HasAnyNotif());
  // Uses up one notification and pays the first step. The coins are there at once, while the
  // callback waits for the screen to close.
  Claims(bob).GetReward(b.group.referralRewards, [&] { ++closed; }, {});
  EXPECT_EQ(Coins(bob), startCoins + 50);
  ASSERT_EQ(b.screens.rewards.size(), 1u);
  EXPECT_EQ(b.screens.rewards[0].description, "used");
  b.screens.CloseLast();
  EXPECT_EQ(closed, 1);

  // The paid notification is still on the server at this point, so its id has to be remembered as
  // paid: of three, two remain and the third is not added again.
  Await(Claims(bob).CheckForUsedCode());  // a paid notification listed again pays nothing
  EXPECT_EQ(Claims(bob).CachedNotificationIds().size(), 2u);

  // The second step changes neither the coins nor the number of screens, so it must still count as
  // paid by moving the step forward.
  Claims(bob).GetReward(b.group.referralRewards, [&] { ++closed; }, {});
  EXPECT_EQ(Coins(bob), startCoins + 50);
  EXPECT_EQ(b.screens.rewards.size(), 1u) << "the life-limit step pays and shows nothing";
  // Step, invitations and events each advance once per payment, whatever the kind of reward.
  EXPECT_EQ(bob.prefs.ReferralData->ReferralRewardStep(), 2);
  EXPECT_EQ(bob.prefs.ReferralData->NumberOfInvites(), 2);
  EXPECT_EQ(b.listener.codeUsed, 2);

  Claims(bob).GetReward(b.group.referralRewards, [&] { ++closed; }, {});
  EXPECT_EQ(bob.prefs.ResourcesData->HammerBoosterCount(), startHammers + 2);
  // 50 from the first step and 10 from the chest.
  EXPECT_EQ(Coins(bob), startCoins + 60);
  ASSERT_EQ(b.screens.rewards.size(), 2u);
  // The screen lists the chest's items only; the 10 coins are granted without appearing in it.
  EXPECT_EQ(b.screens.rewards[1].items, (std::vector<app::ShopItem>{{app::ResourceType::HammerBooster, 2}}));
  EXPECT_EQ(bob.prefs.ReferralData->ReferralRewardStep(), 3);

  EXPECT_FALSE(Claims(bob).HasAnyNotif()) << "all paid: the seen notifications are deleted";
  // The deletion goes on in the background, so the server's list is read only after some pumping.
  Pump(30);
  int left = 0;
  // Only notifications with the code used for claims are counted; others may remain.
  for (const auto& n : NotificationsOf(bob)) left += n.Code == 1;
  EXPECT_EQ(left, 0);

  // A ladder of no steps pays nothing.
  Claims(bob).GetReward({}, [&] { ++closed; }, {});
  // The step must not move for an empty ladder, and there is no entry that the step could select.
  EXPECT_EQ(bob.prefs.ReferralData->ReferralRewardStep(), 3);
}

// Records both popups in one list, so that their order can be checked along with their number.
struct RecordingPopups final : IReferralPopups {
  void ShowReferralPopup() override { shown.push_back("referral"); }
  void ShowReferralEnterCodePopup() override { shown.push_back("enter code"); }
  std::vector<std::string> shown;
};

TEST_P(ReferralTest, TheEnterCodeRequestIsOfferedOnceOnAListedLevelWhileTheCodeIsUnused) {
  SocialPlayer& ann = Player("Guest-aaaaaaaaaaaaaaaa", "ann");
  Referral& a = Of(ann);
  a.group.levelsInvitationCodeOnDemand = {7};
  RecordingPopups popups;
  // Only the level changes between the two checks, so the list of levels alone decides the answer.
  ann.prefs.CoreGameData->SetCurrentLevel(6);
  EXPECT_FALSE(Claims(ann).CanReferralStateBeActivated());
  ann.prefs.CoreGameData->SetCurrentLevel(7);
  ASSERT_TRUE(Claims(ann).CanReferralStateBeActivated());

  // The flag wins over the offer even though the offer is open. It is cleared by being used and
  // does not use up the offer, so the next call still shows the confirmation.
  Claims(ann).ShowPopupOnDemand = true;  // the referral button
  Claims(ann).ShowPopup(popups);
  EXPECT_EQ(popups.shown, std::vector<std::string>{"referral"});
  EXPECT_FALSE(Claims(ann).ShowPopupOnDemand);

  Claims(ann).ShowPopup(popups);
  ASSERT_TRUE(a.screens.demand) << "the confirmation replaces the referral popup";
  // Confirming is what opens the enter-code popup; until then the popup list has not grown.
  a.screens.demand();
  EXPECT_EQ(popups.shown, (std::vector<std::string>{"referral", "enter code"}));
  // The offer is marked as shown both in the stored referral data and in the meta data, and from
  // then on the same level no longer activates it.
  EXPECT_TRUE(ann.prefs.ReferralData->IsCodeDemandPopupShown());
  EXPECT_TRUE(a.meta.IsReferralRequestPopupShown);
  EXPECT_FALSE(Claims(ann).CanReferralStateBeActivated()) << "a one-time offer";
  // With the offer spent, the call falls back to the ordinary referral popup.
  Claims(ann).ShowPopup(popups);
  EXPECT_EQ(popups.shown.back(), "referral");
}

INSTANTIATE_TEST_SUITE_P(Routes, ReferralTest, ::testing::Values(Route::InProcess, Route::Loopback),
                         [](const ::testing::TestParamInfo<Route>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, and they must be unique; without this function the suffix
                           // would be a bare index.
                           return info.param == Route::InProcess ? "InProcess" : "Loopback";
                         });

}  // namespace
}  // namespace tilvane::social
