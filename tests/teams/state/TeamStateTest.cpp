// The shared team state: the tabs the panel opens on, membership and leadership, the player's backend user
// name, the level gate of the feature, and the configuration records it reads.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "../../server/ServerTestScope.h"
#include "app/config/BadWordsData.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/services/LogHelper.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/state/ITeamPanelState.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamConfigAssets.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamMetaWorldManager.h"
#include "teams/state/TeamPrefabs.h"

namespace tilvane::teams {
namespace {

// Stands in for the panel's own state. Its answer is a plain field, so a test can change the
// panel's condition separately from the level gate.
class FixedPanelState final : public ITeamPanelState {
 public:
  bool ShouldShowPreJoinPopup() const override { return show; }
  bool show = true;
};

class TeamStateTest : public server::testing::ServerTest {
 protected:
  // The scope is opened on the run's container, and the records and services of the feature are
  // bound into it. The records are filled before the services are resolved at the end of this
  // constructor.
  TeamStateTest() : scope(&run->container) {
    // A new TeamConfig holds None for both tabs. Two different real tabs let the tests tell a
    // default from a request, and the pre-join default from the post-join one.
    config.defaultPreJoinTeamTab = TeamTab::Join;
    config.defaultPostJoinTeamTab = TeamTab::Chat;
    words.domesticBadWords = {"dog"};
    scope.Bind<TeamConfig>().FromInstance(config);
    scope.Bind<app::BadWordsData>().FromInstance(words);
    scope.Bind<ITeamPanelState>().FromInstance(panel);
    scope.BindInterfacesAndSelfTo<BadWordsFilterManager>().AsSingle();
    scope.Bind<NakamaUtils>().AsSingle();
    scope.BindInterfacesAndSelfTo<TeamGeneralData>().AsSingle();
    scope.Bind<TeamMetaWorldManager>().AsSingle();
    // The start calls are made by hand, the word filter first, so that its list is ready before
    // the team state has a name to mask.
    scope.Resolve<BadWordsFilterManager>().Initialize();
    General().Initialize();
  }
  TeamGeneralData& General() { return scope.Resolve<TeamGeneralData>(); }
  // Creates a backend user for a device id built from the name, then puts the name on the local
  // copy of the session. Code under test that compares names therefore sees exactly `username`,
  // whatever name the backend gave the account.
  void SignIn(const std::string& username) {
    backend::Session session = NewUser("device-" + username);
    session.Username = username;
    run->Data().Session = session;
  }
  // Builds the three shapes of leadership the tests need: nullopt gives a team with no leader at
  // all, an empty string gives a leader whose user name is blank, and other text gives a named
  // leader.
  static Team LedBy(std::optional<std::string> leader, std::string name = "Oak") {
    Team team;
    team.name = std::move(name);
    if (leader) {
      team.leader.emplace();
      team.leader->username = *leader;
    }
    return team;
  }

  TeamConfig config;
  app::BadWordsData words;
  FixedPanelState panel;
  // Declared last, so it is destroyed first, while the records bound into it still exist. The
  // entry level test changes `config` and `panel` after they are bound and expects the services to
  // notice, so these bindings must refer to the members and not to copies.
  di::DiContainer scope;
};

TEST_F(TeamStateTest, ARequestedTabIsHonouredByOneOpeningAndNoneMeansTheDefault) {
  TeamGeneralData& general = General();
  // Reading the tab uses the request up: the first read gives Rating, the second falls back to the
  // default, Join. A caller that needs the tab twice has to keep the value it read.
  general.SetPreJoinTeamTabToOpen(TeamTab::Rating);
  EXPECT_EQ(general.PreJoinTeamTabToOpen(), TeamTab::Rating);
  EXPECT_EQ(general.PreJoinTeamTabToOpen(), TeamTab::Join);
  // None counts as no request, so it never comes out of the getter as a tab to open.
  general.SetPreJoinTeamTabToOpen(TeamTab::None);
  EXPECT_EQ(general.PreJoinTeamTabToOpen(), TeamTab::Join);

  EXPECT_EQ(general.PostJoinTeamTabToOpen(), TeamTab::Chat);
  // The post-join side keeps a request of its own with the same one-read rule, and the pre-join
  // calls above have left its default alone.
  general.SetPostJoinTeamTabToOpen(TeamTab::MyTeam);
  EXPECT_EQ(general.PostJoinTeamTabToOpen(), TeamTab::MyTeam);
  EXPECT_EQ(general.PostJoinTeamTabToOpen(), TeamTab::Chat);
  general.SetPostJoinTeamTabToOpen(TeamTab::None);
  EXPECT_EQ(general.PostJoinTeamTabToOpen(), TeamTab::Chat);
}

TEST_F(TeamStateTest, OnlyAChangeOfMembershipIsAnnouncedAndListenersReadTheOldValue) {
  TeamGeneralData& general = General();
  std::vector<bool> heard;
  // The listener reads the property during the announcement, which shows the order inside the
  // setter: listeners run first, then the new value is stored. Storing first would put true in
  // `heard`.
  general.IsInTeamChanged.Add([&] { heard.push_back(general.IsInTeam()); });
  // Membership starts as false, so this sets the value it already has and must stay silent.
  general.SetIsInTeam(false);
  EXPECT_TRUE(heard.empty());
  general.SetIsInTeam(true);
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(general.IsInTeam());
  general.SetIsInTeam(true);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(TeamStateTest, TheLeaderIsTheSessionsUserSpelledExactly) {
  // The session has to exist before a team is set, because SetCurrentTeam compares the leader's
  // user name with the session's at that moment.
  SignIn("sara");
  TeamGeneralData& general = General();
  Team sara = LedBy("sara");
  general.SetCurrentTeam(sara);
  EXPECT_TRUE(general.IsTeamLeader);
  // The comparison is case-sensitive, and a named leader who is someone else clears the flag that
  // the previous team set.
  Team capital = LedBy("Sara");
  general.SetCurrentTeam(capital);
  EXPECT_FALSE(general.IsTeamLeader);

  // Raised by hand so that a flag left alone can be told from one that was cleared. It stays true
  // through the next three steps, including the one that drops the team, so the flag alone does
  // not say that there is a current team.
  general.IsTeamLeader = true;
  Team leaderless = LedBy(std::nullopt);
  general.SetCurrentTeam(leaderless);
  EXPECT_TRUE(general.IsTeamLeader) << "a team without a leader leaves the flag";
  Team unnamed = LedBy("");
  general.SetCurrentTeam(unnamed);
  EXPECT_TRUE(general.IsTeamLeader) << "a leader without a user name leaves it too";
  general.ClearCurrentTeam();
  EXPECT_TRUE(general.IsTeamLeader);
  EXPECT_FALSE(general.CurrentTeam());

  // SetCurrentTeam takes the team by reference and masks the name in place, so the caller's own
  // object changes along with the stored one. The team has to be a named variable for that to be
  // seen.
  Team rude = LedBy("sara", "dog pack");
  general.SetCurrentTeam(rude);
  EXPECT_EQ(rude.name, "*** pack") << "the caller's record is masked";
  EXPECT_EQ(general.CurrentTeam()->name, "*** pack");
}

TEST_F(TeamStateTest, WithoutASessionThePlayersNameIsTheStoredOne) {
  run->Prefs().UserData->SetUsername("stored-name");
  // The stored name is only the fallback. Once SignIn provides a session below, its name wins
  // although the stored one is still there.
  run->Data().Session.reset();
  EXPECT_EQ(scope.Resolve<NakamaUtils>().GetNakamaUserName(), "stored-name");
  SignIn("session-name");
  EXPECT_EQ(scope.Resolve<NakamaUtils>().GetNakamaUserName(), "session-name");
}

TEST_F(TeamStateTest, TheFeatureOpensAtItsEntryLevel) {
  // Resolved before the entry level is set, so the checks below pass only if the manager reads the
  // config at each call and does not remember the level from its creation.
  auto& world = scope.Resolve<TeamMetaWorldManager>();
  config.minLevelTeamEntry = 50;
  // The gate is inclusive: with an entry level of 50, level 49 is refused and level 50 is let in.
  run->Prefs().CoreGameData->SetCurrentLevel(49);
  EXPECT_FALSE(world.HasTeamActivationCondition());
  EXPECT_FALSE(world.ShouldShowPreJoinPopup());
  run->Prefs().CoreGameData->SetCurrentLevel(50);
  EXPECT_TRUE(world.HasTeamActivationCondition());
  EXPECT_TRUE(world.ShouldShowPreJoinPopup());
  // The level is still 50, so only the panel's answer can turn the popup off here. Both conditions
  // must hold for it to show.
  panel.show = false;
  EXPECT_FALSE(world.ShouldShowPreJoinPopup()) << "the panel's membership check decides too";
}

TEST(TeamConfigTest, ANewRecordHoldsTheStartValues) {
  const TeamConfig config;
  EXPECT_EQ(config.MinLevelTeamEntry(), 36);
  EXPECT_EQ(config.TeamPreActivationLevel(), 0);
  EXPECT_EQ(config.MaxTeamMemberCount(), 20);
  EXPECT_EQ(config.TeamCreationCost(), 120);
  EXPECT_EQ(config.IncreaseLevelStep(), 50);
  EXPECT_EQ(config.TeamNameCharacterLimit(), 50);
  EXPECT_EQ(config.TeamDescriptionCharacterLimit(), 50);
  EXPECT_EQ(config.TeamChatMessageKeyboardLimit(), 200);
  // The zero timeout, the None tabs and the zero donation count are start values that a loaded
  // file may not keep. The load error test below shows a zero timeout and a zero donation count
  // being refused.
  EXPECT_EQ(config.TeamNetworkTimeOut(), 0.0f);
  EXPECT_EQ(config.ChatHistoryMessageCount(), 0);
  EXPECT_EQ(config.DefaultPreJoinTab(), TeamTab::None);
  EXPECT_EQ(config.DefaultPostJoinTeamTabFallBack(), TeamTab::None);
  EXPECT_EQ(config.MaxLifeDonationCount(), 0);
}

TEST(TeamConfigTest, TheShippedRecordsLoadWithPagesForEveryDefault) {
  const TeamConfig config = TeamConfigAssets::Load<TeamConfig>();
  // Each default and fallback has to be a tab the panel can open on, which rules out both None and
  // Inbox.
  for (TeamTab tab : {config.DefaultPreJoinTab(), config.DefaultPreJoinTeamTabFallBack(), config.DefaultPostJoinTab(),
                      config.DefaultPostJoinTeamTabFallBack()}) {
    EXPECT_NE(tab, TeamTab::None);
    EXPECT_NE(tab, TeamTab::Inbox);
  }
  EXPECT_GT(config.TeamNetworkTimeOut(), 0);
  EXPECT_GT(config.ChatHistoryMessageCount(), 0);
  EXPECT_GE(config.MaxLifeDonationCount(), 1);
  // The entry level must lie within the first step or on a multiple of it. With a step of 50, 36
  // passes as it is below 50 and 100 passes as a multiple, while 75 leaves a remainder of 25 and
  // fails.
  EXPECT_TRUE(config.MinLevelTeamEntry() <= config.IncreaseLevelStep() ||
              config.MinLevelTeamEntry() % config.IncreaseLevelStep() == 0);
  const TeamPrefabs prefabs = TeamConfigAssets::Load<TeamPrefabs>();
  EXPECT_EQ(prefabs.TeamPopUpPath(), "UI/Teams/TeamPanel");
  EXPECT_FALSE(prefabs.TeamChestBox().empty());
  const auto words = app::ConfigAssets::Load<app::BadWordsData>();
  EXPECT_FALSE(words.domesticBadWords.empty());
  EXPECT_FALSE(words.foreignBadWords.empty());
}

TEST(TeamConfigTest, UnusableValuesAreLoadErrorsNamingTheField) {
  // Holds the fields these cases have to supply. Those left out keep their start values, such as a
  // step of 50 and an entry level of 36, and the cases below count on that.
  const std::map<std::string, std::string> valid = {
      {"defaultPreJoinTeamTab", "2"},  {"defaultPreJoinTeamTabFallBack", "1"}, {"defaultPostJoinTeamTab", "3"},
      {"defaultPostJoinTeamTabFallBack", "4"}, {"teamNetworkTimeOut", "10"}, {"messageCount", "20"},
      {"maxLifeDonationCount", "3"}};
  // Writes the valid record as JSON with one field replaced or added; an empty field name leaves
  // it unchanged. Values go in unquoted, so a text value would have to bring its own quotes.
  const auto text = [&](const std::string& field, const std::string& value) {
    std::map<std::string, std::string> fields = valid;
    if (!field.empty()) fields[field] = value;
    std::string out = "{";
    for (const auto& [key, v] : fields) out += (out.size() > 1 ? "," : "") + ("\"" + key + "\":" + v);
    return out + "}";
  };
  struct Case {
    const char* field;
    const char* value;
  } cases[] = {
      {"defaultPreJoinTeamTab", "9"},          {"defaultPostJoinTeamTab", "0"},
      {"defaultPreJoinTeamTabFallBack", "6"},  {"increaseLevelStep", "0"},
      {"teamNetworkTimeOut", "-1"},            {"teamNetworkTimeOut", "0"},
      {"teamCreationCost", "-5"},              {"minLevelTeamEntry", "75"},
      {"maxLifeDonationCount", "0"},
  };
  // The unchanged record must load first; otherwise a row could fail for a reason other than its
  // own value.
  EXPECT_NO_THROW(TeamConfigAssets::Parse<TeamConfig>(text("", ""), "TeamConfig.json"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value);
    try {
      TeamConfigAssets::Parse<TeamConfig>(text(c.field, c.value), "TeamConfig.json");
      ADD_FAILURE() << "loaded";
    } catch (const app::ConfigLoadError& e) {
      EXPECT_EQ(e.Source(), "TeamConfig.json");
      EXPECT_EQ(e.Field(), c.field) << e.what();
    }
  }
  try {
    // Only the first path is given, so the error must name the next required one.
    TeamConfigAssets::Parse<TeamPrefabs>(R"({"teamPopUpPath":"UI/Teams/TeamPanel"})", "TeamPrefabs.json");
    ADD_FAILURE() << "loaded";
  } catch (const app::ConfigLoadError& e) {
    EXPECT_EQ(e.Field(), "teamInfoPopupPath");
  }
  try {
    // An entry of spaces alone counts as empty, and the error gives its zero-based position in the
    // list.
    app::ConfigAssets::Parse<app::BadWordsData>(R"({"domesticBadWords":["dog"," "]})", "BadWordsData.json");
    ADD_FAILURE() << "loaded";
  } catch (const app::ConfigLoadError& e) {
    EXPECT_EQ(e.Field(), "domesticBadWords[1]");
  }
}

TEST(TeamAvatarsConfigTest, TheShippedBadgesRunFromZeroAndAServerBadgeOutsideThemShowsTheDefault) {
  const TeamAvatarsConfig config = TeamConfigAssets::Load<TeamAvatarsConfig>();
  ASSERT_GE(config.TeamAvatars().size(), 5u);
  for (std::size_t i = 0; i < config.TeamAvatars().size(); ++i) {
    // An id equals its position in the list, which lets a badge be found by index.
    EXPECT_EQ(config.TeamAvatars()[i].ID(), static_cast<int>(i));
    EXPECT_FALSE(config.TeamAvatars()[i].Background().empty());
    EXPECT_FALSE(config.TeamAvatars()[i].Icon().empty());
  }
  // Comparing addresses shows that the lookup returns the record's own entry and not a copy, so
  // the reference lives only as long as the config does.
  EXPECT_EQ(&config.GetAvatarInfo(AvatarID{2}), &config.TeamAvatars()[2]);
  EXPECT_THROW(config.GetAvatarInfo(99), std::out_of_range);

  std::vector<std::string> warnings;
  // The sink captures the local `warnings` by reference, so the previous sink must be put back
  // before the test ends. The checks in between are EXPECTs, which do not leave the function, so
  // the restoring call is reached.
  const auto saved = app::LogHelper::SetSink([&](core::LogLevel level, std::string_view text) {
    if (level == core::LogLevel::Warning) warnings.emplace_back(text);
  });
  EXPECT_EQ(config.FromServerText("2"), AvatarID{2});
  EXPECT_TRUE(warnings.empty());
  // The whole text must be plain digits of a known id. "2 " and "+2" are refused although a
  // lenient parser would read 2. Each of the six texts falls back to the default and logs one
  // warning.
  for (const char* text : {"x", "99", "", "-1", "2 ", "+2"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(config.FromServerText(text), AvatarID{config.DefaultAvatarId()});
  }
  EXPECT_EQ(warnings.size(), 6u);
  app::LogHelper::SetSink(saved);
}

TEST(TeamAvatarsConfigTest, IdsOutOfListOrderOrAMissingDefaultAreLoadErrorsNamingTheField) {
  // The first entry whose id differs from its position is the one named: ids 0, 2 fail at index 1,
  // and ids 1, 0 already at index 0. A default that is absent or beyond the list is blamed on
  // defaultAvatarId, and so is an empty list, where even 0 names no badge.
  struct Case {
    const char* text;
    const char* field;
  } cases[] = {
      {R"({"teamAvatars":[{"id":0},{"id":2}],"defaultAvatarId":0})", "teamAvatars[1].id"},
      {R"({"teamAvatars":[{"id":1},{"id":0}],"defaultAvatarId":0})", "teamAvatars[0].id"},
      {R"({"teamAvatars":[{"id":0},{"id":1}]})", "defaultAvatarId"},
      {R"({"teamAvatars":[{"id":0},{"id":1}],"defaultAvatarId":2})", "defaultAvatarId"},
      {R"({"teamAvatars":[],"defaultAvatarId":0})", "defaultAvatarId"},
  };
  EXPECT_NO_THROW(TeamConfigAssets::Parse<TeamAvatarsConfig>(R"({"teamAvatars":[{"id":0},{"id":1}],"defaultAvatarId":1})",
                                                             "TeamAvatarsConfig.json"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      TeamConfigAssets::Parse<TeamAvatarsConfig>(c.text, "TeamAvatarsConfig.json");
      ADD_FAILURE() << "loaded";
    } catch (const app::ConfigLoadError& e) {
      EXPECT_EQ(e.Source(), "TeamAvatarsConfig.json");
      EXPECT_EQ(e.Field(), c.field) << e.what();
    }
  }
}

}  // namespace
}  // namespace tilvane::teams
