// The passes' adapters over the features around them: the team chat's gift of a bought ticket, the golden
// avatar frame, which follows whether a pass runs, and the shop's ticket purchases reaching their pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompositionFixture.h"
#include "GameRootFixture.h"
#include "app/composition/EconomyScreensBridge.h"
#include "app/composition/PassAdapters.h"
#include "app/config/ShopPackage.h"
#include "app/services/IServerSession.h"
#include "economy/shop/ShopManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "social/ProfileAvatarManager.h"
#include "storage/ChatMessage.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/SettingsData.h"
#include "storage/TeamData.h"
#include "support/TestSecurity.h"
#include "teams/ChatSpecialMessageCacher.h"
#include "teams/network/ChatMessageContent.h"

namespace tilvane::app {
namespace {

// A session fixed at one signed-in guest. The gift message test relies on UserName: "player-one"
// is the single entry it expects in the message's userNames.
struct SignedIn final : IServerSession {
  bool HasSession() const override { return true; }
  std::string UserName() const override { return "player-one"; }
  std::string UserId() const override { return "u1"; }
  bool IsAuthenticatedGuest() const override { return true; }
  bool IsAuthenticatedUser() const override { return false; }
  SharedEvent<>& OnConnect() override { return connect; }
  SharedEvent<> connect;
};

class PassAdaptersTest : public CompositionFixture {
 protected:
  // Every object the adapters reach is bound here before a test resolves anything. The saved data,
  // the session and both passes are the fixture's own members bound by instance, so a test can
  // change a member and the adapters see the change. The rest are singles, so repeated Resolve
  // calls in one test share one object.
  PassAdaptersTest() {
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<IServerSession>().FromInstance(session);
    c.Bind<live_events::RewardPassManager>().FromInstance(rewardPass);
    c.Bind<live_events::SeasonPassManager>().FromInstance(seasonPass);
    c.Bind<teams::ChatSpecialMessageCacher>().AsSingle();
    c.Bind<PassChatGiftAdapter>().AsSingle();
    c.Bind<social::IPassEventsActivity>().To<PassEventsActivityAdapter>().AsSingle();
    c.Bind<social::ProfileAvatarManager>().AsSingle();
  }

  core::ManualClock clock;
  // Puts the manual clock in place for the test's duration. It is declared after the clock it
  // points to, so it is destroyed first.
  core::ScopedClock scoped{clock};
  storage::PlayerPrefsManager prefs{testing::TestSecurity(), nullptr};
  SignedIn session;
  live_events::RewardPassManager rewardPass;
  live_events::SeasonPassManager seasonPass;
  // Must stay the last member. Members are destroyed in reverse order, so the container and the
  // singles it made go while the instances bound into it are still alive.
  di::DiContainer c;
};

TEST_F(PassAdaptersTest, ABoughtTicketLeavesTheTeamAGiftMessageUntilTheDeadline) {
  prefs.SettingsData->SetPlayerName("Sara");
  prefs.SettingsData->SetAvatarUrl("7_G");
  // The first argument is the deadline in Unix seconds and comes back unchanged as the message's
  // expirationDate. The name and avatar must be saved before this call, because the message takes
  // both from the settings.
  c.Resolve<PassChatGiftAdapter>().CacheSpecialBaseSeasonPassMessage(1900000000, 8);
  const auto& cached = prefs.TeamData->CachedChatMessages();
  ASSERT_EQ(cached.size(), 1u);
  const teams::ChatMessage& message = cached[0];
  EXPECT_EQ(message.messageType, teams::MessageType::RewardPassReward);
  EXPECT_EQ(message.expirationDate, 1900000000);
  EXPECT_EQ(message.displayName, "Sara");
  EXPECT_EQ(message.avatarUrl, "7_G");
  EXPECT_EQ(message.userNames, std::vector<std::string>{"player-one"});
  // An exact comparison works because the manual clock does not move unless a test moves it.
  EXPECT_EQ(message.createdTime, clock.UnixSeconds());
  EXPECT_EQ(message.mainMessage, "");
  // Empty ids, not absent ones, until the channel gives the gift its own.
  for (const auto* id : {&message.channelId, &message.messageId, &message.senderId, &message.joinRequestedUserId})
    EXPECT_EQ(*id, std::optional<std::string>("")) << "an id of the gift";
  // Checked on the serialized text as well: an empty id has to be written as a key with an empty
  // value, where an absent optional could drop the key.
  EXPECT_NE(teams::ToChatContent(message).find(R"("channelId":"")"), std::string::npos);
  EXPECT_FALSE(message.isDeleted);
  EXPECT_FALSE(message.isSelfMessage);
}

TEST_F(PassAdaptersTest, AChatMessageShowsThePlayersOwnAvatarOnTheirMessagesAndElseItsOwnOrTheDefault) {
  auto& avatars = c.Resolve<social::ProfileAvatarManager>();
  prefs.SettingsData->SetAvatarUrl("12_G");
  teams::ChatMessage message;
  message.avatarUrl = "4";
  // With isSelfMessage unset the message's own url wins, although the player's saved avatar is
  // "12_G".
  EXPECT_EQ(avatars.GetAvatarUrl(message), "4");
  message.isSelfMessage = true;
  EXPECT_EQ(avatars.GetAvatarUrl(message), "12_G") << "the player's current avatar, whatever the message says";
  message.isSelfMessage = false;
  message.avatarUrl.reset();
  EXPECT_EQ(avatars.GetAvatarUrl(message), "0") << "no avatar: the default";
  // An empty url counts as no avatar, just like the absent optional above, so both give "0".
  message.avatarUrl = "";
  EXPECT_EQ(avatars.GetAvatarUrl(message), "0");
}

TEST_F(PassAdaptersTest, TheGoldenFrameShowsForAMarkedAvatarOnlyWhileAPassRuns) {
  auto& avatars = c.Resolve<social::ProfileAvatarManager>();
  prefs.SettingsData->SetAvatarUrl("12");
  // Gilding appends "_G" to the saved url: "12" becomes "12_G". A second call has to notice the
  // mark, otherwise the url would grow to "12_G_G".
  avatars.GildProfileAvatar();
  EXPECT_EQ(prefs.SettingsData->AvatarUrl(), "12_G");
  avatars.GildProfileAvatar();
  EXPECT_EQ(prefs.SettingsData->AvatarUrl(), "12_G") << "gilding twice marks once";

  struct Case {
    const char* url;
    bool seasonRuns, rewardRuns, golden;
  };
  // Gold needs both the mark and at least one running pass. The mark counts as a whole part
  // between underscores and in capitals: "12_G_x" has the part "G" and is golden, while "12_GG"
  // and "12_g" have no such part and are not.
  const Case cases[] = {{"12_G", false, false, false}, {"12_G", true, false, true}, {"12_G", false, true, true},
                        {"12", true, true, false},     {"12_G_x", true, false, true}, {"12_g", true, false, false},
                        {"", true, false, false},      {"12_GG", true, false, false}};
  for (const Case& k : cases) {
    // The flags are set on the very instances the container holds, so the avatar manager resolved
    // before the loop sees each row's state at its next call.
    seasonPass.liveEventClientData.isActive = k.seasonRuns;
    rewardPass.liveEventClientData.isActive = k.rewardRuns;
    EXPECT_EQ(avatars.IsGoldenAvatar(k.url), k.golden) << "\"" << k.url << "\" " << k.seasonRuns << k.rewardRuns;
  }
  // The last row leaves the season pass running, so this also shows that taking the mark off does
  // not depend on the passes having ended.
  avatars.UnGildProfileAvatar();
  EXPECT_EQ(prefs.SettingsData->AvatarUrl(), "12");
}

}  // namespace
}  // namespace tilvane::app


namespace tilvane::app {
namespace {

// Adds nothing to the started game root; it gives these tests a suite name of their own.
class PassPurchaseTest : public GameRootFixture {};

// The shop's golden ticket packages, looked up in the shipped catalogue, reach their own pass only.
TEST_F(PassPurchaseTest, TheShopsTicketPackagesReachTheirPass) {
  di::DiContainer& c = root.Container();
  auto& shop = c.Resolve<economy::ShopManager>();
  auto& bridge = c.Resolve<EconomyScreensBridge>();
  auto& prefs = c.Resolve<storage::PlayerPrefsManager>();
  // Both lookups must succeed before the purchases mean anything: the package type is what tells a
  // season pass ticket from a reward pass ticket.
  ASSERT_EQ(shop.GetPackageTypeWithId("sp_ticket_small"), PackageType::SeasonPassGoldenTicket);
  ASSERT_EQ(shop.GetPackageTypeWithId("rp_ticket"), PackageType::MiniSeasonPassGoldenTicket);
  // The whole reward pass model as text, so a change to any saved field shows up in the later
  // comparison, not just one to the ticket flag.
  const std::string rewardBefore = prefs.RewardPassData->ModelText();
  bridge.OnPurchaseGoldenTicket(shop.GetPackageWithId("sp_ticket2_large"), false);
  EXPECT_TRUE(prefs.SeasonPassData->IsSeasonPassGoldenTicketPurchased());
  EXPECT_EQ(prefs.SeasonPassData->SeasPassPackNumber(), 1);
  // Has to be checked before the next purchase, which changes the reward pass data on purpose.
  EXPECT_EQ(prefs.RewardPassData->ModelText(), rewardBefore);
  bridge.OnPurchaseGoldenTicket(shop.GetPackageWithId("rp_ticket"), true);
  EXPECT_TRUE(prefs.RewardPassData->IsSeasonPassGoldenTicketPurchased());
  EXPECT_EQ(prefs.RewardPassData->SeasPassPackNumber(), 0);
}

}  // namespace
}  // namespace tilvane::app
