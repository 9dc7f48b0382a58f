// The teams tournament's manager, network and standings over the embedded backend and its game server
// functions: the player (nima) is in a team with a leader, the schedule is accepted, and the rewards screen is
// a recording stand-in that the test closes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "../network/requests/TeamRequestsFixture.h"
#include "app/config/TeamsTournamentConfig.h"
#include "storage/CoreGameData.h"
#include "storage/TeamData.h"
#include "teams/ITeamsTournamentRewardsCanvas.h"
#include "teams/TeamsTournamentData.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/TeamsTournamentNetwork.h"
#include "teams/network/requests/TeamJoinCheckNetwork.h"

namespace tilvane::teams::testing {

class RecordingRewardsCanvas final : public ITeamsTournamentRewardsCanvas {
 public:
  void ShowRewards(std::vector<app::ShopItem> items, std::function<void()> onClosed) override {
    shown.push_back(std::move(items));
    close = std::move(onClosed);
  }
  void Close() {
    auto onClosed = std::move(close);
    close = nullptr;
    if (onClosed) onClosed();
  }
  std::vector<std::vector<app::ShopItem>> shown;
  std::function<void()> close;
};

class TeamsTournamentTest : public TeamRequestsTest {
 protected:
  static constexpr int kEventNumber = 7;

  TeamsTournamentTest() {
    config.minLevelTeamEntry = 36;
    config.localizedStringGuestUser.defaultValue = "Guest";
    di::DiContainer& c = *scope;
    c.Bind<app::TeamsTournamentConfig>().FromInstance(tournamentConfig);
    c.Bind<ITeamsTournamentRewardsCanvas>().FromInstance(canvas);
    c.Bind<TeamJoinCheckNetwork>().AsSingle();
    c.Bind<TeamsTournamentNetwork>().AsSingle();
    c.Bind<TeamsTournamentData>().AsSingle();
    c.Bind<TeamsTournamentManager>().AsSingle();
    run->Prefs().CoreGameData->SetCurrentLevel(40);
  }

  TeamsTournamentManager& Manager() { return Get<TeamsTournamentManager>(); }
  TeamsTournamentData& Standings() { return Get<TeamsTournamentData>(); }
  storage::TeamData& Stored() { return *run->Prefs().TeamData; }

  // A team led by a new user with the player as a member; returns its id.
  std::string JoinTeam(const std::string& name = "Lions") {
    backend::GroupCreate create;
    create.Name = name;
    create.Open = true;
    const backend::Group group = backend->CreateGroupAsServer(NewUser("device-lead-" + name).UserId, create, "{}");
    backend->SetGroupMemberAsServer(group.Id, player.UserId, backend::GroupMemberState::Member);
    return group.Id;
  }

  // A schedule running from an hour ago for a day of active time.
  TeamsTournamentLiveEventServerData Schedule(int postActiveHours = 12) const {
    const std::int64_t now = core::Clock::Current().UnixSeconds();
    TeamsTournamentLiveEventServerData schedule;
    schedule.number = kEventNumber;
    schedule.isLive = true;
    schedule.preStartTime = now - 7200;
    schedule.startTime = now - 3600;
    schedule.duration = 24;
    schedule.deadline = schedule.startTime + 24 * 3600;
    schedule.endTime = schedule.deadline + 3600;
    schedule.postActiveDuration = postActiveHours;
    schedule.size = 50;
    return schedule;
  }

  // Accepted, activated and entered, with the first refresh settled.
  void StartEntered() {
    Manager().Initialize();
    Manager().SaveLiveEventData(Schedule());
    ASSERT_TRUE(Manager().CheckEventActivation());
    Settle();
    bool entered = false;
    Manager().OnEnterTournament([&] { entered = true; }, [](JoinTeamsTournamentErrorResponse error) {
      FAIL() << "entering failed with " << static_cast<int>(error);
    });
    harness.RunUntil([&] { return entered; }, 200);
    ASSERT_TRUE(entered);
  }

  // Runs a refresh to its end; true when it succeeded.
  bool Refresh(bool bypass = false) {
    std::optional<bool> result;
    Manager().InitializeData(false, [&] { result = true; }, [&](JoinTeamsTournamentErrorResponse) { result = false; },
                             bypass);
    harness.RunUntil([&] { return result.has_value(); }, 200);
    return result.value_or(false);
  }

  void RefuseTournamentCalls(bool refuse) {
    for (const char* rpc : {TeamRPCIDs::JoinTeamsTournament, TeamRPCIDs::FetchTeamsTournamentData,
                            TeamRPCIDs::SubmitTeamTournamentScore}) {
      if (refuse)
        run->client->Faults().Refuse(std::string("rpc/") + rpc);
      else
        run->client->Faults().Clear(std::string("rpc/") + rpc);
    }
  }

  app::TeamsTournamentConfig tournamentConfig;
  RecordingRewardsCanvas canvas;
};

}  // namespace tilvane::teams::testing
