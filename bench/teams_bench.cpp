// The team feature's hot paths: one team read through the request sender against the embedded backend in
// the process (payload written, RPC, envelope read, reply record read); the membership check of a map session
// (the player's group listing, then "get team" of that group, silently, up to the filtered record); starring
// one chat message against a long bad-word list, which the chat does for every row it shows; and one change
// of the team panel's page; the team panel opened by a member of a full team, to its member rows; and the
// panel's rating page built from boards of 100 teams and 100 players; and one refresh of the teams tournament.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/BadWordsData.h"
#include "app/composition/GameRoot.h"
#include "app/config/BuildConfigs.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/SignalBus.h"
#include "server/BackendRequestSender.h"
#include "server/ServerData.h"
#include "server/functions/GameServerFunctions.h"
#include "support/Harness.h"
#include "platform/engine/GameObject.h"
#include "app/config/TeamChestConfig.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TeamData.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamChestNetwork.h"
#include "teams/TeamsTournamentData.h"
#include "teams/screens/TeamChestMainPopupController.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/TeamRPCIDs.h"
#include "teams/network/TeamWireJson.h"
#include "teams/network/requests/GeneralTeamNetworkManager.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "app/splash/ShellTemplates.h"
#include "platform/backend/BackendTypes.h"
#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "platform/engine/Transform.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "live_events/framework/TournamentsData.h"
#include "teams/TeamTopPlayersLeaderboardManager.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/screens/MyTeamTabController.h"
#include "teams/screens/RatingTabController.h"
#include "teams/screens/TeamPanelScope.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamInstaller.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/state/ITeamPanelPopups.h"
#include "teams/screens/TeamsTournamentMainPopupController.h"
#include "teams/state/ITeamLoadingOverlay.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamBlackBoardEvents.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamLoadingManager.h"

namespace {

using namespace tilvane;

void TeamsGetTeamThroughTheSender(benchmark::State& state) {
  testing::Harness harness;
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  backend::EmbeddedBackend embedded(options);
  server::GameServerFunctions::Install(embedded, harness.DataDir());
  const backend::Session leader = embedded.AuthenticateCustom("Guest-bench-leader-0001", "sara", true);
  const backend::Session member = embedded.AuthenticateCustom("Guest-bench-member-0001", "omid", true);
  const backend::Group team = embedded.CreateGroupAsServer(
      leader.UserId, backend::GroupCreate{"Oak", "Leaves", "fa", "7", false, 20}, R"({"minLevelToJoin":50})");
  embedded.SetGroupMemberAsServer(team.Id, member.UserId, backend::GroupMemberState::Member);

  di::DiContainer container;
  container.Bind<server::ServerData>().AsSingle();
  container.Bind<server::BackendRequestSender>().AsSingle();
  auto& data = container.Resolve<server::ServerData>();
  data.Client = std::make_shared<backend::EmbeddedClient>(embedded);
  data.Session = member;
  auto& sender = container.Resolve<server::BackendRequestSender>();
  const teams::GetTeamDataDTO payload{team.Id};
  std::size_t members = 0;
  for (auto _ : state) {
    auto send = sender.ExplicitPayloadSend(
        payload, teams::TeamRPCIDs::GetTeamDataRPCID, [&](server::ErrorCode) { state.SkipWithError("refused"); },
        [&](backend::RpcResult reply) {
          const auto read = teams::FromWireText<teams::TeamDataResponse>(reply.Payload);
          if (!read) state.SkipWithError("unreadable reply");
          else members += read->team.edgeCount.size();
        },
        [] {}, [] {});
    while (!send.IsCompleted()) harness.Frame(0.0f);
  }
  benchmark::DoNotOptimize(members);
}
BENCHMARK(TeamsGetTeamThroughTheSender)->Unit(benchmark::kMicrosecond);

// A member of a team of two: is the player still in a team, and the team's record.
void TeamsMembershipCheck(benchmark::State& state) {
  struct NoOverlay : teams::ITeamLoadingOverlay {
    void StartLoading(bool, bool, float, bool, bool) override {}
    void FinishLoading(bool) override {}
  };
  testing::Harness harness;
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  backend::EmbeddedBackend embedded(options);
  server::GameServerFunctions::Install(embedded, harness.DataDir());
  const backend::Session leader = embedded.AuthenticateCustom("Guest-bench-leader-0002", "sara", true);
  const backend::Session member = embedded.AuthenticateCustom("Guest-bench-member-0002", "omid", true);
  const backend::Group team = embedded.CreateGroupAsServer(
      leader.UserId, backend::GroupCreate{"Oak", "Leaves", "fa", "7", false, 20}, R"({"minLevelToJoin":50})");
  embedded.SetGroupMemberAsServer(team.Id, member.UserId, backend::GroupMemberState::Member);

  app::BadWordsData words;
  words.domesticBadWords = {"dog", "cat"};
  app::BuildConfigs build;
  teams::TeamConfig config;
  NoOverlay overlay;
  di::DiContainer container;
  container.Bind<server::ServerData>().AsSingle();
  container.Bind<server::BackendRequestSender>().AsSingle();
  container.Bind<app::BadWordsData>().FromInstance(words);
  container.Bind<app::BuildConfigs>().FromInstance(build);
  container.Bind<teams::TeamConfig>().FromInstance(config);
  container.Bind<teams::ITeamLoadingOverlay>().FromInstance(overlay);
  container.Bind<di::SignalBus>().AsSingle();
  container.Bind<teams::BadWordsFilterManager>().AsSingle();
  container.Bind<teams::PlayerTeamCurrentData>().AsSingle();
  container.Bind<teams::TeamLoadingManager>().AsSingle();
  container.Bind<teams::GeneralTeamNetworkManager>().AsSingle();
  container.Bind<teams::JoinedTeamNetwork>().AsSingle();
  auto& data = container.Resolve<server::ServerData>();
  data.Client = std::make_shared<backend::EmbeddedClient>(embedded);
  data.Session = member;
  container.Resolve<teams::BadWordsFilterManager>().Initialize();
  auto& joined = container.Resolve<teams::JoinedTeamNetwork>();
  std::size_t names = 0;
  for (auto _ : state) {
    auto check = joined.IsStillInTeam();
    while (!check.IsCompleted()) harness.Frame(0.0f);
    if (!check.Result()) state.SkipWithError("not in a team");
    bool arrived = false;
    auto fetch = joined.GetTeamInfo(
        [&](teams::TeamDataResponse reply) {
          names += reply.team.name.size();
          arrived = true;
        },
        [&](server::ErrorCode) { state.SkipWithError("refused"); }, false, {}, {});
    while ((!arrived || !fetch.IsCompleted()) && !state.error_occurred()) harness.Frame(0.0f);
  }
  benchmark::DoNotOptimize(names);
}
BENCHMARK(TeamsMembershipCheck)->Unit(benchmark::kMicrosecond);

// 1,000 words of four to nine letters, and a 200-unit chat message of words, a few of them bad.
void TeamsStarAChatMessage(benchmark::State& state) {
  app::BadWordsData words;
  for (int i = 0; i < 1000; ++i) {
    std::string word;
    for (int n = i; word.size() < 4 + static_cast<std::size_t>(i % 6); n = n / 26 + 7 * (n % 5) + 3)
      word.push_back(static_cast<char>('a' + n % 26));
    words.domesticBadWords.push_back(word);
  }
  std::string message;
  for (int i = 0; message.size() < 190; ++i)
    message += (i % 9 == 4 ? words.domesticBadWords[static_cast<std::size_t>(i * 37 % 1000)] : "hello") + std::string(" ");
  message.resize(200, 'x');
  app::BuildConfigs build;
  di::DiContainer container;
  container.Bind<app::BadWordsData>().FromInstance(words);
  container.Bind<app::BuildConfigs>().FromInstance(build);
  container.Bind<teams::BadWordsFilterManager>().AsSingle();
  auto& filter = container.Resolve<teams::BadWordsFilterManager>();
  filter.Initialize();
  for (auto _ : state) benchmark::DoNotOptimize(filter.FindBadWordAndReplaceWithStar(message));
}
BENCHMARK(TeamsStarAChatMessage)->Unit(benchmark::kMicrosecond);

// One change of the team panel's page: the old page hidden, the new one shown, and the announcement heard by
// six tab managers and six tab views.
void TeamsOneTabChange(benchmark::State& state) {
  struct Page : teams::IActivitar {
    int shown = 0;
    void SetActive(bool active) override { shown += active ? 1 : -1; }
  };
  struct Manager : teams::TabManagerBase {
    using TabManagerBase::TabManagerBase;
    const std::type_info* target = nullptr;
    int reached = 0;
    const std::type_info* TargetState() const override { return target; }
    void OnTargetStateReached() override { ++reached; }
  };
  teams::TeamBlackBoardEvents hub;
  teams::TeamGeneralData general;
  teams::TeamConfig config;
  teams::TabsStateMachine machine(hub, general, config);
  teams::CreateTeamTabState create;
  teams::JoinTeamTabState join;
  teams::TeamChatTabState chat;
  teams::MyTeamState myTeam;
  teams::RatingState rating;
  teams::FriendsTeamTabState friends;
  Page pages[6];
  create.Init(pages[0]);
  join.Init(pages[1]);
  chat.Init(pages[2]);
  myTeam.Init(pages[3]);
  rating.Init(pages[4]);
  friends.Init(pages[5]);
  machine.Init({&create, &join, &chat, &myTeam, &rating, &friends});
  const teams::TeamTab tabs[] = {teams::TeamTab::Create, teams::TeamTab::Join, teams::TeamTab::Chat,
                                 teams::TeamTab::MyTeam, teams::TeamTab::Rating, teams::TeamTab::Friends};
  std::vector<std::unique_ptr<Manager>> managers;
  int pressedLooks = 0;
  for (teams::TeamTab tab : tabs) {
    managers.push_back(std::make_unique<Manager>(hub));
    managers.back()->target = &teams::StateMachine::GetStateType(tab);
    managers.back()->Initialize();
    const std::type_info* viewState = &teams::StateMachine::GetStateType(tab);
    hub.OnStateChanged.Add([&pressedLooks, viewState](const std::type_info& type) { pressedLooks += type == *viewState; });
  }
  std::size_t next = 0;
  for (auto _ : state) {
    machine.ChangeState(tabs[next]);
    next = (next + 1) % 6;
  }
  benchmark::DoNotOptimize(pressedLooks);
  for (auto& manager : managers) manager->Dispose();
}
BENCHMARK(TeamsOneTabChange)->Unit(benchmark::kMicrosecond);

// The teams tournament's standings popup made headless from 100 top teams, 7 teams around the player's and
// 50 players: sorting, merging, renumbering and one row per record, then the popup goes again.
void TeamsTournamentStandingsPopup(benchmark::State& state) {
  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  app::GameRoot::RegisterTemplates();
  root.Start();
  // The popup's own scope over the game's: the tournament and its standings are the game's.
  di::DiContainer container(&root.Container());
  teams::TeamsTournamentMainPopupController::RegisterTemplate("Bench/TeamsTournamentMainPopup");
  teams::TeamTeamsTournamentRecordController::RegisterTemplate("Bench/TeamsTournamentTeamRecord");
  teams::PlayerTeamsTournamentRecordController::RegisterTemplate("Bench/TeamsTournamentPlayerRecord");
  container.BindFactory<teams::TeamsTournamentMainPopupController::Factory>().FromComponentInNewTemplate(
      "Bench/TeamsTournamentMainPopup");
  container.BindFactory<teams::TeamTeamsTournamentRecordController::Factory>().FromComponentInNewTemplate(
      "Bench/TeamsTournamentTeamRecord");
  container.BindFactory<teams::PlayerTeamsTournamentRecordController::Factory>().FromComponentInNewTemplate(
      "Bench/TeamsTournamentPlayerRecord");
  auto& data = container.Resolve<teams::TeamsTournamentData>();
  auto row = [](const std::string& id, int rank, int crowns, bool own) {
    return live_events::LeaderboardUserData{
        own, id, rank, std::to_string(crowns),
        R"({"teamAvatar":"1","teamName":")" + id + R"(","teamId":")" + id + R"(","isLeader":false,"displayName":")" + id +
            R"("})",
        id};
  };
  for (int i = 0; i < 100; ++i) data.TopTeamsRecord.push_back(row("top" + std::to_string(i), i + 1, 1000 - i, false));
  for (int i = 0; i < 7; ++i) data.TeamsAroundMyTeamRecords.push_back(row("near" + std::to_string(i), 137 + i, 300 - i, i == 3));
  for (int i = 0; i < 50; ++i) data.PlayersRecords.push_back(row("player" + std::to_string(i), i + 1, 60 - i, i == 10));
  data.TeamsTournamentSpecs.topRecords = 100;
  data.TeamsTournamentSpecs.recordsAroundOwner = 3;
  auto& factory = container.Resolve<teams::TeamsTournamentMainPopupController::Factory>();
  std::size_t rows = 0;
  for (auto _ : state) {
    teams::TeamsTournamentMainPopupController* popup = factory.Create();
    harness.Frame(0.0f);
    rows += popup->TopTeamRows().size() + popup->AroundOwnerRows().size() + popup->PlayerRows().size();
    engine::Destroy(popup->gameObject());
    harness.Frame(0.0f);
  }
  benchmark::DoNotOptimize(rows);
}
BENCHMARK(TeamsTournamentStandingsPopup)->Unit(benchmark::kMillisecond);

// The game's own context and its embedded backend in the process, the player a member of a team of
// `members` (the leader, the player and the rest, each with a level), and the map's team screens over them;
// the panel opens as the map's team button opens it, frames pumped on the test clock.
class MemberOfATeam {
 public:
  MemberOfATeam(benchmark::State& state, int members) {
    app::RegisterShellTemplates();
    app::GameRoot::RegisterTemplates();
    root.Start();
    auto& data = root.Container().Resolve<server::ServerData>();
    if (!harness.RunUntil([&] { return data.Session.has_value(); }, 6000)) {
      state.SkipWithError("the player never signed in");
      return;
    }
    backend::EmbeddedBackend& embedded = static_cast<backend::EmbeddedClient&>(*data.Client).Backend();
    const backend::Session leader = embedded.AuthenticateCustom("Guest-bench-panel-leader", "sara", true);
    const backend::Group team = embedded.CreateGroupAsServer(
        leader.UserId, backend::GroupCreate{"Oak", "Leaves", "fa", "3", true, 50}, R"({"minLevelToJoin":10})");
    embedded.SetGroupMemberAsServer(team.Id, data.Session->UserId, backend::GroupMemberState::Member);
    for (int i = 0; i < members - 2; ++i) {
      const backend::Session member =
          embedded.AuthenticateCustom("Guest-bench-panel-" + std::to_string(i), "player" + std::to_string(i), true);
      embedded.SetUserMetadata(member.UserId, R"({"level":)" + std::to_string(10 + i) + "}", std::nullopt);
      embedded.SetGroupMemberAsServer(team.Id, member.UserId, backend::GroupMemberState::Member);
    }
    auto& config = root.Container().Resolve<teams::TeamConfig>();
    config.defaultPostJoinTeamTab = teams::TeamTab::MyTeam;
    config.maxTeamMemberCount = 50;
    root.Container().Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(config.minLevelTeamEntry + 10);

    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<MapScope>(&popups);
    scene->AddInstaller<teams::TeamInstaller>();
    scene->Start();
    popups.scene = &scene->Container();
    auto& general = root.Container().Resolve<teams::TeamGeneralData>();
    if (!harness.RunUntil([&] { return general.IsTeamFeatureInitialized; }, 6000)) state.SkipWithError("no membership check");
  }
  ~MemberOfATeam() {
    // The scene's objects go before the services they were given.
    for (engine::GameObject* object : harness.Engine().AllGameObjects())
      if (object->transform().Parent() == nullptr && object != root.RootObject()) engine::Destroy(*object);
    harness.Frame(0.0f);
    scene.reset();
    root.Shutdown();
  }
  teams::TeamPanelManager& Manager() { return scene->Container().Resolve<teams::TeamPanelManager>(); }
  // The live rows under `list`.
  static int Rows(engine::Transform& list) {
    int rows = 0;
    for (int i = 0; i < list.ChildCount(); ++i) rows += list.GetChild(i)->gameObject().IsDestroying() ? 0 : 1;
    return rows;
  }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};

 private:
  // The map's queue as the panel uses it: the panel is made and handed to its manager at once.
  struct Popups final : teams::ITeamPanelPopups {
    di::DiContainer* scene = nullptr;
    void ShowTeamPanel() override {
      auto* panel = scene->Resolve<teams::TeamPanelController::Factory>().Create(teams::TeamTab::None);
      scene->Resolve<teams::TeamPanelManager>().OnTeamPopupShow(*panel);
    }
    void ShowTeamPanelInfo() override {}
    void ShowInboxFromTeam() override {}
  };
  struct MapScope final : di::Installer {
    MapScope(di::DiContainer& container, Popups* popups) : Installer(container), popups(popups) {}
    void InstallBindings() override { Container.Bind<teams::ITeamPanelPopups>().FromInstance(*popups); }
    Popups* popups;
  };
  Popups popups;
  std::unique_ptr<di::Context> scene;
};

// A member of a team of 50 (at most 50) opens the team panel on My team: from the opening through the
// membership check, "get team", the panel's scope and "get team members" to the 50 member rows.
void TeamsOpenThePanelOfAFullTeam(benchmark::State& state) {
  MemberOfATeam game(state, 50);
  teams::TeamPanelManager& manager = game.Manager();
  auto rowsShown = [&]() -> int {
    teams::TeamPanelController* panel = manager.OpenPanel();
    auto* page = panel != nullptr ? panel->gameObject().GetComponentInChildren<teams::MyTeamTabController>(true) : nullptr;
    return page != nullptr ? MemberOfATeam::Rows(page->GetContainer()) : 0;
  };
  std::size_t rows = 0;
  for (auto _ : state) {
    if (state.error_occurred()) break;
    manager.CheckAndOpenTeamPanel(teams::TeamTab::None, teams::TeamTab::None);
    int frames = 0;
    while (rowsShown() < 50 && ++frames < 10000) game.harness.Frame(0.0f);
    if (frames >= 10000) state.SkipWithError("the rows never came");
    rows += static_cast<std::size_t>(rowsShown());
    state.PauseTiming();
    if (teams::TeamPanelController* panel = manager.OpenPanel()) engine::Destroy(panel->gameObject());
    game.harness.Frame(0.0f);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(rows);
}
BENCHMARK(TeamsOpenThePanelOfAFullTeam)->Unit(benchmark::kMillisecond);

// The team panel's rating page built from fetched boards of 100 teams and 100 players (the player's team and
// the player among them): the page's opening in the open panel, its two lists of rows with places and
// own-row looks; the panel then goes back to My team.
void TeamsRatingTab(benchmark::State& state) {
  MemberOfATeam game(state, 3);
  if (state.error_occurred()) return;
  auto& boards = game.root.Container().Resolve<live_events::TournamentsData>();
  const std::string ownTeam = game.root.Container().Resolve<teams::TeamGeneralData>().CurrentTeam()
                                  ? game.root.Container().Resolve<teams::TeamGeneralData>().CurrentTeam()->id
                                  : std::string();
  for (int i = 0; i < 100; ++i) {
    const std::string team = i == 40 ? ownTeam : "team" + std::to_string(i);
    boards.TeamTopTeamsLeaderboardTopPlayerRecords.push_back(live_events::LeaderboardUserData{
        false, team, i + 1, std::to_string(5000 - 10 * i),
        R"({"teamName":"Team )" + std::to_string(i) + R"(","teamAvatarId":"2","memberCount":30,"teamId":")" + team + R"("})",
        team});
    const std::string name = "player" + std::to_string(i);
    boards.TeamTopPlayersLeaderboardTopPlayerRecords.push_back(live_events::LeaderboardUserData{
        false, name, i + 1, std::to_string(900 - i),
        R"({"displayName":")" + name + R"(","level":)" + std::to_string(900 - i) +
            R"(,"teamName":"Team 7","teamAvatarId":"2","teamId":"team7"})",
        name});
  }
  game.root.Container().Resolve<teams::TeamTopTeamsLeaderboardManager>().IsLeaderboardDataFetched = true;
  game.root.Container().Resolve<teams::TeamTopPlayersLeaderboardManager>().IsLeaderboardDataFetched = true;
  teams::TeamPanelManager& manager = game.Manager();
  // The page is built on its panel's first visit: each round opens a new panel (not timed).
  auto openPanel = [&]() -> teams::TeamPanelController* {
    manager.CheckAndOpenTeamPanel(teams::TeamTab::None, teams::TeamTab::None);
    int frames = 0;
    while ((manager.OpenPanel() == nullptr || manager.OpenPanel()->Scope() == nullptr) && ++frames < 10000)
      game.harness.Frame(0.0f);
    game.harness.Frame(0.0f);
    return manager.OpenPanel();
  };
  std::size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    teams::TeamPanelController* panel = openPanel();
    if (panel == nullptr || panel->Scope() == nullptr) {
      state.SkipWithError("the panel never opened");
      break;
    }
    auto* page = panel->gameObject().GetComponentInChildren<teams::RatingTabController>(true);
    state.ResumeTiming();
    panel->Scope()->StateMachine().ChangeState(teams::TeamTab::Rating);
    game.harness.Frame(0.0f);
    rows += static_cast<std::size_t>(MemberOfATeam::Rows(page->GetTeamsRatingContainer()) +
                                     MemberOfATeam::Rows(page->GetPlayersRatingContainer()));
    state.PauseTiming();
    engine::Destroy(panel->gameObject());
    game.harness.Frame(0.0f);
    state.ResumeTiming();
  }
  if (rows < 200 * static_cast<std::size_t>(state.iterations()) && !state.error_occurred())
    state.SkipWithError("the rating page did not make a row per record");
  benchmark::DoNotOptimize(rows);
}
BENCHMARK(TeamsRatingTab)->Unit(benchmark::kMillisecond);

// The team chest's main popup made headless with 6 boxes along the bar and 50 contributors (the own row
// pinned twice), then the popup goes again.
void TeamsChestMainPopup(benchmark::State& state) {
  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  app::GameRoot::RegisterTemplates();
  root.Start();
  di::DiContainer container(&root.Container());
  teams::TeamChestMainPopupController::RegisterTemplate("Bench/TeamChestMainPopup");
  teams::TeamChestBoxController::RegisterTemplate("Bench/TeamChestBox");
  teams::TeamChestPlayerRecordController::RegisterTemplate("Bench/TeamChestPlayerRecord");
  container.BindFactory<teams::TeamChestMainPopupController::Factory>().FromComponentInNewTemplate("Bench/TeamChestMainPopup");
  container.BindFactory<teams::TeamChestBoxController::Factory>().FromComponentInNewTemplate("Bench/TeamChestBox");
  container.BindFactory<teams::TeamChestPlayerRecordController::Factory>().FromComponentInNewTemplate(
      "Bench/TeamChestPlayerRecord");
  app::TeamChestConfig config;
  config.maxKeysNeeded = 300;
  for (int i = 0; i < 6; ++i) {
    app::TeamChestPrizeBox box;
    box.chestId = i + 1;
    box.scoreToReceivePrize = 40 * (i + 1);
    box.prizes = {{app::ResourceType::Coin, 100}, {app::ResourceType::Life, 1}};
    config.chests.push_back(box);
  }
  config.finalChest.scoreToReceivePrize = 300;
  config.finalChest.chestId = 7;
  auto& data = container.Resolve<teams::TeamChestData>();
  auto& manager = container.Resolve<teams::TeamChestManager>();
  manager.Set(&container.Resolve<storage::PlayerPrefsManager>(), &config, &data);
  manager.liveEventClientData.isActive = true;
  for (int i = 0; i < 50; ++i)
    data.PlayersRecords.emplace_back(i == 10, "0", std::to_string(i % 7), "player" + std::to_string(i),
                                     R"({"isLeader":false,"displayName":"P","avatarUrl":""})", "id" + std::to_string(i), i);
  data.TotalKeysCollected = 150;
  auto& factory = container.Resolve<teams::TeamChestMainPopupController::Factory>();
  std::size_t rows = 0;
  for (auto _ : state) {
    teams::TeamChestMainPopupController* popup = factory.Create();
    harness.Frame(0.0f);
    rows += popup->Rows().size() + popup->Boxes().size();
    engine::Destroy(popup->gameObject());
    harness.Frame(0.0f);
  }
  benchmark::DoNotOptimize(rows);
}
BENCHMARK(TeamsChestMainPopup)->Unit(benchmark::kMillisecond);

// One full fetch of the team chest against the embedded backend in the process, for a team of 20 with
// records: "get team chest", "get team", "get team members", "update team chest", then the three again.
void TeamsChestFullFetch(benchmark::State& state) {
  testing::Harness harness;
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  backend::EmbeddedBackend embedded(options);
  server::GameServerFunctions::Install(embedded, harness.DataDir());
  const backend::Session leader = embedded.AuthenticateCustom("Guest-bench-leader-0001", "sara", true);
  const backend::Group team = embedded.CreateGroupAsServer(
      leader.UserId, backend::GroupCreate{"Oak", "Leaves", "fa", "7", true, 20}, R"({"minLevelToJoin":50})");
  backend::Session member;
  for (int i = 0; i < 19; ++i) {
    member = embedded.AuthenticateCustom("Guest-bench-member-" + std::to_string(1000 + i), "m" + std::to_string(i), true);
    embedded.SetGroupMemberAsServer(team.Id, member.UserId, backend::GroupMemberState::Member);
    embedded.Rpc(member.AuthToken, "update team chest", R"({"id":"3","medals":2})");
  }
  // The game's own chest, connection and saved data, over this backend.
  app::GameRoot root{harness.Engine()};
  root.Start();
  di::DiContainer& container = root.Container();
  auto& data = container.Resolve<server::ServerData>();
  data.Client = std::make_shared<backend::EmbeddedClient>(embedded);
  data.Session = member;
  auto& manager = container.Resolve<teams::TeamChestManager>();
  manager.liveEventClientData.isActive = true;
  container.Resolve<storage::PlayerPrefsManager>().TeamData->TeamChestLiveEventClientData().lastEventNumber = 3;
  std::size_t members = 0;
  for (auto _ : state) {
    bool done = false;
    manager.FetchTeamChestData([&] { state.SkipWithError("refused"); done = true; }, [&] { done = true; });
    while (!done) harness.Frame(0.0f);
    members += container.Resolve<teams::TeamChestData>().PlayersRecords.size();
  }
  benchmark::DoNotOptimize(members);
}
BENCHMARK(TeamsChestFullFetch)->Unit(benchmark::kMicrosecond);

// One refresh of the teams tournament against the embedded backend in the process, for an entered member of
// a team among 40 in the event with crowns cached: the membership check, the join, the submit of the crowns,
// then the fetch of the standings (the top teams, those around the team, the team's players) stored.
void TeamsTournamentRefreshChain(benchmark::State& state) {
  testing::Harness harness;
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  backend::EmbeddedBackend embedded(options);
  server::GameServerFunctions::Install(embedded, harness.DataDir());
  const std::int64_t now = harness.Clock().UnixSeconds();
  const std::string join = R"({"size":50,"number":1,"startTime":)" + std::to_string(now - 3600) +
                           R"(,"endTime":)" + std::to_string(now + 30 * 86400) + "}";
  backend::Session player;
  for (int t = 0; t < 40; ++t) {
    const std::string n = std::to_string(1000 + t);
    const backend::Session leader = embedded.AuthenticateCustom("Guest-bench-lead-" + n, "lead" + n, true);
    const backend::Session member = embedded.AuthenticateCustom("Guest-bench-memb-" + n, "memb" + n, true);
    const backend::Group team = embedded.CreateGroupAsServer(
        leader.UserId, backend::GroupCreate{"Oak" + n, "Leaves", "fa", "7", true, 20}, R"({"minLevelToJoin":1})");
    embedded.SetGroupMemberAsServer(team.Id, member.UserId, backend::GroupMemberState::Member);
    embedded.Rpc(leader.AuthToken, teams::TeamRPCIDs::JoinTeamsTournament, join);
    embedded.Rpc(leader.AuthToken, teams::TeamRPCIDs::SubmitTeamTournamentScore,
                 R"({"score":)" + std::to_string(t % 9 + 1) + R"(,"number":1})");
    player = member;
  }
  // The game's own tournament, connection and saved data, over this backend. The game signs in by itself
  // at its start: that ends first, then the player's session takes its place. The start-up refresh waits for
  // a connection, and that wait counts game time: the frames that follow pass it.
  // The game's own client outlives the game, whose socket to it goes with the game.
  std::shared_ptr<backend::IClient> gameOwnClient;
  app::GameRoot root{harness.Engine()};
  root.Start();
  di::DiContainer& container = root.Container();
  auto& data = container.Resolve<server::ServerData>();
  for (int frame = 0; frame < 600 && !data.IsConnected(); ++frame) harness.Frame();
  gameOwnClient = data.Client;
  data.Client = std::make_shared<backend::EmbeddedClient>(embedded);
  data.Session = player;
  auto& manager = container.Resolve<teams::TeamsTournamentManager>();
  teams::TeamsTournamentLiveEventServerData schedule;
  schedule.number = 1;
  schedule.startTime = now - 3600;
  schedule.deadline = now + 86400;
  schedule.endTime = now + 90000;
  schedule.duration = 24;
  schedule.size = 50;
  manager.SaveLiveEventData(schedule);
  for (int frame = 0; frame < 6000 && manager.IsFetchOperationInProgress(); ++frame) harness.Frame();
  if (manager.IsFetchOperationInProgress()) {
    state.SkipWithError("the start-up refresh never ended");
    return;
  }
  manager.liveEventClientData.isActive = true;
  manager.liveEventClientData.lastEventNumber = 1;
  storage::TeamData& stored = *container.Resolve<storage::PlayerPrefsManager>().TeamData;
  stored.SetHasEnteredTeamsTournament(true);
  auto& standings = container.Resolve<teams::TeamsTournamentData>();
  std::size_t teamsSeen = 0;
  for (auto _ : state) {
    standings.IsJoinedToTournament = false;  // the join goes every time, as at each start of the game
    stored.SetCachedCrowns(1);
    bool done = false;
    manager.InitializeData(false, [&] { done = true; },
                           [&](teams::JoinTeamsTournamentErrorResponse) {
                             done = true;
                             state.SkipWithError("refresh failed");
                           },
                           false);
    while (!done) harness.Frame(0.0f);
    teamsSeen += standings.TopTeamsRecord.size();
  }
  state.counters["topTeams"] = benchmark::Counter(static_cast<double>(teamsSeen), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TeamsTournamentRefreshChain)->Unit(benchmark::kMicrosecond);

}  // namespace
