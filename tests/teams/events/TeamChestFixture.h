// The team chest's manager, network and data over the embedded backend and its game server functions: the
// player (nima) is in a team led by another user, the chest needs 40 keys with boxes at 10 and 25, and the
// schedule of event 7 is accepted and active. The backend's observer keeps every RPC in the order it ran.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "../network/requests/TeamRequestsFixture.h"
#include "app/config/TeamChestConfig.h"
#include "storage/CoreGameData.h"
#include "storage/TeamData.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamChestNetwork.h"

namespace tilvane::teams::testing {

class TeamChestTest : public TeamRequestsTest {
 protected:
  static constexpr int kEventNumber = 7;

  TeamChestTest() {
    config.localizedStringGuestUser.defaultValue = "Guest";
    chestConfig.minLevelRequired = 20;
    chestConfig.maxKeysNeeded = 40;
    chestConfig.activeContexts = {app::CoreLevelContext::Main, app::CoreLevelContext::NL};
    chestConfig.topPlayersRewards = {{app::ResourceType::Coin, 200}, {app::ResourceType::Life, 1}};
    chestConfig.chests = {Box(1, 10), Box(2, 25)};
    chestConfig.finalChest = Box(3, 40);
    backend->SeedServerObject("team", "team_chest_config",
                              R"({"maxKeysNeeded":40,"chests":[{"chestId":1,"scoreToReceivePrize":10},)"
                              R"({"chestId":2,"scoreToReceivePrize":25},{"chestId":3,"scoreToReceivePrize":40}]})");
    backend->SetRpcObserver([this](const std::string& id, const std::string& payload) {
      std::lock_guard lock(rpcMutex);
      rpcs.push_back(id);
      payloads.emplace_back(id, payload);
    });
    di::DiContainer& c = *scope;
    c.Bind<app::TeamChestConfig>().FromInstance(chestConfig);
    c.Bind<TeamChestNetwork>().AsSingle();
    c.Bind<TeamChestData>().AsSingle();
    c.Bind<TeamChestManager>().AsSingle();
    run->Prefs().CoreGameData->SetCurrentLevel(40);
  }
  ~TeamChestTest() override { backend->SetRpcObserver({}); }

  static app::TeamChestPrizeBox Box(int id, int score) {
    app::TeamChestPrizeBox box;
    box.chestId = id;
    box.scoreToReceivePrize = score;
    box.prizes = {{app::ResourceType::Coin, 10 * id}};
    return box;
  }

  TeamChestManager& Manager() { return Get<TeamChestManager>(); }
  TeamChestData& Chest() { return Get<TeamChestData>(); }
  TeamChestNetwork& Network() { return Get<TeamChestNetwork>(); }
  storage::TeamData& Stored() { return *run->Prefs().TeamData; }

  // A team led by a new user, with the player as a member; its id.
  std::string JoinTeam(const std::string& name = "Maple") {
    leader = NewUser("device-lead-" + name);
    backend::GroupCreate create;
    create.Name = name;
    create.Open = true;
    create.AvatarUrl = "3";
    const backend::Group group = backend->CreateGroupAsServer(leader.UserId, create, "{}");
    backend->SetGroupMemberAsServer(group.Id, player.UserId, backend::GroupMemberState::Member);
    teamId = group.Id;
    return group.Id;
  }

  live_events::LiveEventServerData Schedule(int number = kEventNumber) const {
    const std::int64_t now = core::Clock::Current().UnixSeconds();
    live_events::LiveEventServerData schedule;
    schedule.number = number;
    schedule.isLive = true;
    schedule.preStartTime = now - 7200;
    schedule.startTime = now - 3600;
    schedule.duration = 24;
    schedule.deadline = schedule.startTime + 24 * 3600;
    schedule.endTime = schedule.deadline + 3600;
    schedule.postActiveDuration = 12;
    return schedule;
  }

  // The schedule accepted and the event active.
  void StartActive() {
    Manager().Initialize();
    Manager().SaveLiveEventData(Schedule());
    ASSERT_TRUE(Manager().CheckEventActivation());
    Manager().Initialize();
  }

  // Keys `medals` sent to the chest by a session outside the game.
  void Contribute(const backend::Session& who, int medals) {
    backend->Rpc(who.AuthToken, TeamRPCIDs::UpdateTeamChest,
                 R"({"id":")" + std::to_string(kEventNumber) + R"(","medals":)" + std::to_string(medals) + "}");
  }

  // Runs a full fetch to its end; true when it succeeded.
  bool FullFetch() {
    std::optional<bool> result;
    Manager().FetchTeamChestData([&] { result = false; }, [&] { result = true; });
    harness.RunUntil([&] { return result.has_value(); }, 200);
    return result.value_or(false);
  }

  std::vector<std::string> Rpcs() {
    std::lock_guard lock(rpcMutex);
    return rpcs;
  }
  std::vector<std::string> PayloadsOf(const std::string& id) {
    std::lock_guard lock(rpcMutex);
    std::vector<std::string> of;
    for (const auto& [rpc, payload] : payloads)
      if (rpc == id) of.push_back(payload);
    return of;
  }
  void ClearRpcs() {
    std::lock_guard lock(rpcMutex);
    rpcs.clear();
    payloads.clear();
  }

  // A "get team chest" answer for the player's team.
  std::string ChestReply(int totalMedals, const std::string& users = "[]") const {
    return R"({"success":true,"code":"","users":)" + users + R"(,"totalMedals":)" + std::to_string(totalMedals) +
           R"(,"teamAvatar":"3","teamName":"Maple","teamId":")" + teamId + R"("})";
  }

  app::TeamChestConfig chestConfig;
  backend::Session leader;
  std::string teamId;
  std::mutex rpcMutex;
  std::vector<std::string> rpcs;
  std::vector<std::pair<std::string, std::string>> payloads;
};

}  // namespace tilvane::teams::testing
