/*
 * Runs a team scene against doubles in place of the network services, on top of an
 * application-wide context that outlives each scene. A test sets the level, connection and answers
 * first, then starts the scene, either directly or through one of the two panel-opening helpers.
 * The doubles belong to the fixture and are bound by reference, so the scene has to be destroyed
 * before them. The recording doubles share one journal, which shows the order of calls across
 * services. Messages are collected by looking through the live popups and remembering those
 * already reported.
 */
#include "TeamScreensFixture.h"

#include "platform/di/SignalBus.h"
#include "teams/chat/ChatFilterManager.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams::testing {

// Each double is cast to the type it is bound under, because the views and managers ask for the
// interface and not for the test class. The container gets references to objects the fixture owns.
void TeamScreensTest::Doubles::InstallBindings() {
  TeamScreensTest& t = *test;
  Container.Bind<IJoinedTeamNetwork>().FromInstance(static_cast<IJoinedTeamNetwork&>(t.joined));
  Container.Bind<ICreateTeamNetwork>().FromInstance(static_cast<ICreateTeamNetwork&>(t.create));
  Container.Bind<IEditTeamNetwork>().FromInstance(static_cast<IEditTeamNetwork&>(t.edit));
  Container.Bind<IJoinTeamNetwork>().FromInstance(static_cast<IJoinTeamNetwork&>(t.join));
  Container.Bind<IJoinableTeamsNetwork>().FromInstance(static_cast<IJoinableTeamsNetwork&>(t.joinable));
  Container.Bind<ITeamSearcherNetwork>().FromInstance(static_cast<ITeamSearcherNetwork&>(t.searcher));
  Container.Bind<IRandomJoinTeamNetwork>().FromInstance(static_cast<IRandomJoinTeamNetwork&>(t.random));
  Container.Bind<IGetTeamMembers>().FromInstance(static_cast<IGetTeamMembers&>(t.members));
  Container.Bind<IGetPlayerID>().FromInstance(static_cast<IGetPlayerID&>(t.playerId));
  Container.Bind<ILeaveTeamNetwork>().FromInstance(static_cast<ILeaveTeamNetwork&>(t.leave));
  Container.Bind<IKickUserNetwork>().FromInstance(static_cast<IKickUserNetwork&>(t.kick));
  Container.Bind<IReportTeamNetwork>().FromInstance(static_cast<IReportTeamNetwork&>(t.report));
  // This double, the tournament and the chest are held by pointer, as they are created with the
  // journal in the constructor.
  Container.Bind<ILeaveChatNetwork>().FromInstance(static_cast<ILeaveChatNetwork&>(*t.leaveChat));
  Container.Bind<IChatJoinerNetwork>().FromInstance(static_cast<IChatJoinerNetwork&>(t.chatJoiner));
  Container.Bind<IMessageSender>().FromInstance(static_cast<IMessageSender&>(t.chatSender));
  Container.Bind<IChatHistoryNetwork>().FromInstance(static_cast<IChatHistoryNetwork&>(t.chatHistory));
  Container.Bind<IMessageReceiver>().FromInstance(static_cast<IMessageReceiver&>(t.chatReceiver));
  Container.Bind<IOnlineUsersInChatNetwork>().FromInstance(static_cast<IOnlineUsersInChatNetwork&>(t.onlineUsers));
  Container.Bind<LifeDonationNetwork>().FromInstance(static_cast<LifeDonationNetwork&>(t.lifeDonation));
  Container.Bind<MessageEditNetwork>().FromInstance(static_cast<MessageEditNetwork&>(t.messageEdit));
  Container.Bind<IJoinRequestNetwork>().FromInstance(static_cast<IJoinRequestNetwork&>(t.joinRequests));
  Container.Bind<IReportMessageNetwork>().FromInstance(static_cast<IReportMessageNetwork&>(t.reportMessage));
  // The exception among these bindings: the container creates the filter itself and shares one
  // instance.
  Container.Bind<ChatFilterManager>().AsSingle();
  Container.Bind<TeamsTournamentManager>().FromInstance(static_cast<TeamsTournamentManager&>(*t.tournament));
  Container.Bind<TeamChestManager>().FromInstance(static_cast<TeamChestManager&>(*t.chest));
  Container.Bind<economy::ShopStateManager>().FromInstance(static_cast<economy::ShopStateManager&>(t.shop));
  Container.Bind<ITeamPanelPopups>().FromInstance(static_cast<ITeamPanelPopups&>(t.popups));
  Container.Bind<TeamStorageManager>().FromInstance(static_cast<TeamStorageManager&>(t.storage));
}

// No scene is started here, so a derived fixture or a test can still prepare data and answers.
TeamScreensTest::TeamScreensTest()
    : leaveChat(std::make_unique<RecordingLeaveChat>(journal)),
      tournament(std::make_unique<RecordingTournament>(journal)),
      chest(std::make_unique<RecordingChest>(journal)) {
  // The lambda only runs when a panel is requested, by which time a scene must exist. It looks up
  // the factory then, so it works with whichever scene is current.
  popups.makePanel = [this] {
    TeamPanelController* panel = Scene<TeamPanelController::Factory>().Create(TeamTab::None);
    Manager().OnTeamPopupShow(*panel);
  };
}

TeamScreensTest::~TeamScreensTest() {
  // The scope's views listen to its services: they go first, then the scope, then the fixture's doubles.
  DestroySceneObjects();
  scene.reset();
}

// May be called repeatedly in one test. The old scene goes first, its objects before its scope,
// and application-wide data such as the level and the session carries over to the new one.
void TeamScreensTest::StartScene() {
  if (scene) {
    DestroySceneObjects();
    scene.reset();
  }
  scene = std::make_unique<di::Context>(&root.RootContext());
  scene->AddInstaller<Doubles>(this);
  // FromCaller leaves the request interfaces to the caller, and the doubles installed just before
  // supply them.
  scene->AddInstaller<TeamInstaller>(TeamInstaller::Requests::FromCaller);
  scene->Start();
  // Gives the start-up check its first frames, so tests can look at the result right away.
  harness.RunFrames(2);
}

void TeamScreensTest::SetLevel(int level) { App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(level); }

// A session counts as the connection. Its expiry is the largest 64-bit value, so it cannot run out
// however far a test advances the time.
void TeamScreensTest::Connect(bool connected) {
  auto& server = App<server::ServerData>();
  server.Session.reset();
  if (connected) server.Session = backend::Session{.ExpireTime = std::numeric_limits<std::int64_t>::max()};
}

void TeamScreensTest::OpenPanelAsMember(const Team& team) {
  Connect(true);
  // The answers must be in place before the scene starts, because the start-up check asks for
  // them. The level is left to the caller and must allow an opening.
  joined.inTeam = true;
  joined.team = team;
  StartScene();
  Manager().CheckAndOpenTeamPanel(TeamTab::None, TeamTab::None);
  harness.RunFrames(3);
  // A failed ASSERT returns from this helper only; the calling test carries on with its next line.
  ASSERT_NE(Panel(), nullptr);
}

void TeamScreensTest::OpenPanelWithoutTeam() {
  Connect(true);
  joined.inTeam = false;
  StartScene();
  Manager().CheckAndOpenTeamPanel(TeamTab::None, TeamTab::None);
  harness.RunFrames(3);
  ASSERT_NE(Panel(), nullptr);
}

// Returns the keys of popups not reported by an earlier call. A popup that stays open is listed
// once, so calling this and ignoring the result clears the slate for the next check.
std::vector<std::string> TeamScreensTest::TakeMessages() {
  std::vector<std::string> fresh;
  auto take = [&](engine::Component* popup, const app::UIMessageContent& content) {
    for (const engine::Ref<engine::Component>& seen : seenMessages)
      if (seen.Get() == popup) return;
    seenMessages.emplace_back(popup);
    std::string key = content.localizedMessage.tableEntryReference.key;
    // The prefix "message." is 8 characters long, so "message.groupConnectionError" becomes
    // "groupConnectionError". Keys without the prefix are kept whole.
    if (key.rfind("message.", 0) == 0) key = key.substr(8);
    fresh.push_back(key);
  };
  // The engine lists objects in creation order, so the popups come in the order they were shown.
  for (engine::GameObject* object : harness.Engine().AllGameObjects()) {
    // A popup already on its way out is not reported, even if no call has seen it before.
    if (object->IsDestroying()) continue;
    for (auto* popup : object->GetComponents<ui::MessagePopupController>()) take(popup, popup->Content());
    for (auto* popup : object->GetComponents<ui::ConfirmationPopupController>()) take(popup, popup->Content());
  }
  return fresh;
}

// Answers the last confirmation in the live list and fails the test if there is none.
void TeamScreensTest::AnswerConfirmation(bool confirm) {
  auto confirmations = Live<ui::ConfirmationPopupController>();
  ASSERT_FALSE(confirmations.empty()) << "no confirmation is open";
  harness.RunFrames(40);  // past its entrance
  Press(confirm ? confirmations.back()->confirmButton : confirmations.back()->cancelButton);
  // Leaves time for the answer to take effect and the popup to close.
  harness.RunFrames(40);
}

Team MakeTeam(std::string id, std::string name, std::string avatar, std::string edgeCount) {
  Team team;
  team.id = std::move(id);
  team.name = std::move(name);
  // The avatar stays text, as tests also pass values that are not numbers.
  team.avatarUrl = std::move(avatar);
  team.edgeCount = std::move(edgeCount);
  team.creatorId = "creator";
  team.open = true;
  // The metadata has to exist before the lines below can write through it.
  team.metaData = TeamMetaData{};
  // Level 10 is well under the level 40 that the panel tests play at.
  team.metaData->minLevelToJoin = 10;
  team.metaData->weeklyHearts = std::vector<int>{2, 3};
  team.metaData->score = "40";
  return team;
}

// Fills only the user's ids, name and level; everything else keeps the type's defaults.
TeamMember Member(std::string userId, std::string username, std::string displayName, int level) {
  TeamMember member;
  member.user.userId = std::move(userId);
  member.user.username = std::move(username);
  member.user.displayName = std::move(displayName);
  member.user.metadata.level = level;
  return member;
}

}  // namespace tilvane::teams::testing
