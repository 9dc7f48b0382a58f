/*
 * Checks which cohort a player ends up in, and what is stored locally and on the server, as the
 * build default, remote config and restarts come into play. The fixture signs a player in and
 * places them at level 2. The tests then start the manager, feed it config JSON and run frames so
 * that pushes can land before the server copy is read. The last test needs no server and covers
 * how rows of a table are picked for the current cohort.
 */
#include <gtest/gtest.h>

#include "server/CohortManager.h"
#include "ServerTestScope.h"

namespace tilvane::server::testing {
namespace {

class CohortManagerTest : public ServerTest {
 protected:
  CohortManagerTest() { Connect(); }
  void Connect() {
    run->Data().Client = run->client;
    run->Data().Session = backend->AuthenticateCustom("cohort-player", "", true);
    run->Prefs().CoreGameData->SetCurrentLevel(2);
  }
  CohortManager& Cohorts() { return run->Get<CohortManager>(); }
  storage::NetworkData& Network() { return *run->Prefs().NetworkData; }
  std::string ServerCohort() {
    const auto stored = backend->ReadObjectAsServer("cohort", "assignment", run->Data().Session->UserId);
    return stored ? stored->Value : "";
  }
};

TEST_F(CohortManagerTest, AnEarlyPlayerMovesIntoListedTestCohortsAndKeepsTheLastNextRun) {
  std::vector<std::string> set;
  // Reading the stored cohort inside the handler also shows that it is already written when the
  // event fires.
  Cohorts().OnCohortSet.Add([&] { set.push_back(Network().Cohort()); });
  Cohorts().Initialize();
  EXPECT_EQ(set, (std::vector<std::string>{"A"})) << "the build's default first";

  // "ab_1" and "AB_3" are both taken, so the key prefix matches in either case; "other" is skipped
  // for its key and "ab_2" for its value. B is set before C, and the last one stays.
  run->remoteConfig.json = R"({"ab_1":"B","ab_2":"Z","AB_3":"C","other":"D"})";
  run->remoteConfig.ready = true;
  run->remoteConfig.OnRemoteConfigsUpdated.Invoke();
  harness.RunFrames(2);
  EXPECT_EQ(set, (std::vector<std::string>{"A", "B", "C"})) << "Z is in no experiment";
  EXPECT_EQ(ServerCohort(), R"({"cohort":"C"})") << "the last push carries the last cohort";
  EXPECT_TRUE(Network().IsServerCohortReceived());
  EXPECT_TRUE(Network().IsCohortSyncWithServer());

  Restart();
  Connect();
  Cohorts().Initialize();
  EXPECT_EQ(Cohorts().GetCohort(), "C") << "a received cohort is not replaced by the default";
}

TEST_F(CohortManagerTest, LaterPlayersStayInTheirCohort) {
  run->Prefs().CoreGameData->SetCurrentLevel(3);
  run->remoteConfig.json = R"({"ab_1":"B"})";
  run->remoteConfig.ready = true;
  // The config is ready before the start, so B is on offer at once; at level 3 it is still not
  // taken.
  Cohorts().Initialize();
  harness.RunFrames(2);
  EXPECT_EQ(Cohorts().GetCohort(), "A");
  EXPECT_EQ(ServerCohort(), R"({"cohort":"A"})") << "an unsynced cohort is pushed at start";
}

TEST_F(CohortManagerTest, TheDevMarketKeepsItsOwnCohort) {
  build.market = app::Market::Dev;
  Restart();
  Connect();
  run->Prefs().CoreGameData->SetCurrentLevel(3);  // past the levels that still take the default
  Cohorts().SetCohort("B");
  EXPECT_EQ(Network().DevCohort(), "B");
  EXPECT_EQ(Network().Cohort(), "");
  EXPECT_EQ(Cohorts().GetCohort(), "B");
}

TEST_F(CohortManagerTest, EntitySelection) {
  Cohorts().Initialize();  // cohort "A"
  const std::vector<CohortEntity> none = {{"X", false}, {"Y", false}};
  const std::vector<CohortEntity> defaults = {{"X", false}, {"D1", true}, {"D2", true}};
  // Rows 0 and 2 match cohort "A", which gives two entities; the default row X is left out because
  // matching rows win over defaults.
  const std::vector<CohortEntity> own = {{"A", false}, {"X", true}, {"A", false}};
  const auto self = [](const CohortEntity& row) -> const CohortEntity& { return row; };
  EXPECT_TRUE(Cohorts().GetCohortEntities(none, self, false).empty());
  ASSERT_EQ(Cohorts().GetCohortEntities(none, self, true).size(), 1u);
  EXPECT_EQ(Cohorts().GetCohortEntities(none, self, true).front().cohort, "X");
  EXPECT_EQ(Cohorts().GetCohortEntities(defaults, self, false).size(), 2u);
  EXPECT_EQ(Cohorts().GetCohortEntities(own, self, false).size(), 2u);
  EXPECT_EQ(Cohorts().GetCohortEntity(defaults).cohort, "D1");
  EXPECT_EQ(Cohorts().GetCohortEntity(none).cohort, "X") << "no default row: the first row";
  // Rows 0 and 2 are equal in value, so comparing addresses is what proves that the first match is
  // returned, as a reference into the caller's list.
  EXPECT_EQ(&Cohorts().GetCohortEntity(own), &own.front());
}

}  // namespace
}  // namespace tilvane::server::testing
