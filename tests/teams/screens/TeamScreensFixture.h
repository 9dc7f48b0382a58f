// The team screens over the real application-wide context, in a map-like scope that binds the team
// installer with recording doubles of the team requests, of the map's popup queue, of the chat leave and of
// the team events. The doubles keep every call's callbacks, so a test answers a request when it wants to.
// The scope's objects go before its services when a test ends.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/composition/GameRootFixture.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/gui/Button.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/network/requests/GetPlayerIDNakama.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/network/requests/JoinTeamNetwork.h"
#include "teams/network/requests/JoinableTeamsNetwork.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/network/requests/CreateTeamNetwork.h"
#include "teams/network/requests/EditTeamNetwork.h"
#include "teams/screens/TeamRequestPorts.h"
#include "teams/chat/IChatJoinerNetwork.h"
#include "teams/chat/ILeaveChatNetwork.h"
#include "teams/chat/IChatHistoryNetwork.h"
#include "teams/chat/MessageReceiverNetwork.h"
#include "teams/chat/MessageSenderNetwork.h"
#include "teams/chat/OnlineUsersInChatNetwork.h"
#include "teams/network/requests/JoinRequestNetwork.h"
#include "teams/network/requests/LifeDonationNetwork.h"
#include "teams/network/requests/MessageEditNetwork.h"
#include "teams/network/requests/ReportMessageNetwork.h"
#include "teams/network/requests/LeaveTeamNetwork.h"
#include "teams/network/requests/RandomJoinTeamNetwork.h"
#include "teams/screens/TeamRequestPorts.h"
#include "teams/network/requests/TeamSearcherNetwork.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/screens/TeamInstaller.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamPanelScope.h"
#include "teams/state/ITeamPanelPopups.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamStorageManager.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams::testing {

using Journal = std::vector<std::string>;

// Answers from fields a test sets beforehand, starting as a player without a team. IsStillInTeam
// reads inTeam; GetTeamInfo tries listFails first, then teamFails, then team, so teamFails wins
// over a team that is also set.
struct FakeJoined final : IJoinedTeamNetwork {
  std::optional<bool> inTeam = false;  // nothing: the membership question fails
  std::optional<Team> team;            // the record "get team" answers at once; nothing: it waits
  bool teamFails = false;
  bool listFails = false;  // the player's groups cannot be listed: no record is asked for
  int questions = 0, teamInfoCalls = 0;
  std::function<void(TeamDataResponse)> onSuccess;
  // The result tells whether the groups could be listed, not whether a record came: a failed
  // record still returns true.
  async::Task<bool> GetTeamInfo(std::function<void(TeamDataResponse)> success, std::function<void(ErrorCode)> failure,
                                bool, Loading, Loading) override {
    ++teamInfoCalls;
    // Leaves before the callback is kept, so after a failed listing onSuccess still holds whatever
    // an earlier call put there, or nothing.
    if (listFails) {
      failure(ErrorCode{"0"});
      co_return false;
    }
    // Kept before the immediate answer. With neither teamFails nor team set, no callback runs here
    // and the caller waits until the test calls onSuccess; with team set, the test can still call
    // it again with a newer record.
    onSuccess = success;
    if (teamFails) failure(ErrorCode{"3"});
    else if (team) success(TeamDataResponse{*team});
    co_return true;
  }
  async::Task<bool> IsStillInTeam() override {
    ++questions;
    // This question has no failure callback, so a failure can only leave as an exception.
    if (!inTeam) throw std::runtime_error("the groups could not be listed");
    co_return *inTeam;
  }
};

// The shape many request doubles here repeat: each call's argument is added to a list, while the
// two callbacks are overwritten. Two calls therefore leave two entries in sent, but only the
// second can still be answered. Before the first call both functions are empty and calling one
// would throw std::bad_function_call, so make sure the request was sent before answering it.
struct FakeCreate final : ICreateTeamNetwork {
  std::vector<TeamDTO> sent;
  std::function<void(CreateTeamErrorRespone)> onFailure;
  std::function<void()> onSuccess;
  async::Task<> CreateTeam(TeamDTO dto, std::function<void(CreateTeamErrorRespone)> failure,
                           std::function<void()> success) override {
    sent.push_back(dto);
    onFailure = failure;
    onSuccess = success;
    // The task completes although neither callback has run, so the code under test sees a finished
    // call whose answer is still open.
    co_return;
  }
};

struct FakeEdit final : IEditTeamNetwork {
  std::vector<TeamDTO> sent;
  std::function<void(EditTeamErrorResponse)> onFailure;
  std::function<void()> onSuccess;
  async::Task<> EditTeam(TeamDTO dto, std::function<void(EditTeamErrorResponse)> failure,
                         std::function<void()> success) override {
    sent.push_back(dto);
    onFailure = failure;
    onSuccess = success;
    co_return;
  }
};

// Answering through onSuccess does not raise teamJoined. A test that needs the listeners of that
// event to hear of the join has to raise it separately.
struct FakeJoin final : IJoinTeamNetwork {
  std::vector<std::string> sent;
  std::function<void(TeamDataResponse)> onSuccess;
  std::function<void(JoinTeamErrorResponse)> onFailure;
  core::Event<int>& TeamJoined() override { return teamJoined; }
  // Handed out by reference, so it has to live as long as anything subscribed to it; as part of
  // the double it lasts as long as the fixture.
  core::Event<int> teamJoined;
  async::Task<> JoinTeam(std::string id, std::function<void(TeamDataResponse)> success,
                         std::function<void(JoinTeamErrorResponse)> failure) override {
    sent.push_back(id);
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

struct FakeJoinable final : IJoinableTeamsNetwork {
  std::vector<int> levels;
  std::function<void(RecommendTeamsReponseDTO)> onSuccess;
  std::function<void()> onFailure;
  async::Task<> GetJoinableTeams(int level, std::function<void(RecommendTeamsReponseDTO)> success,
                                 std::function<void()> failure) override {
    levels.push_back(level);
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

struct FakeSearcher final : ITeamSearcherNetwork {
  std::vector<std::string> names;
  std::function<void(TeamSearchResponeDTO)> onSuccess;
  std::function<void()> onFailure;
  async::Task<> SearchTeam(TeamSearchDTO dto, std::function<void(TeamSearchResponeDTO)> success,
                           std::function<void()> failure) override {
    names.push_back(dto.name);
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

struct FakeRandom final : IRandomJoinTeamNetwork {
  int calls = 0;
  std::function<void(Team)> onSuccess;
  std::function<void()> onFailure;
  async::Task<> GetRandomTeam(std::function<void(Team)> success, std::function<void()> failure) override {
    ++calls;
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

struct FakeMembers final : IGetTeamMembers {
  std::vector<std::string> teams;
  std::function<void(TeamMembersResponseDTO)> onSuccess;
  std::function<void(GetTeamMembersErrorRespone)> onFailure;
  async::Task<> GetTeamMembers(TeamMembersDTO dto, std::function<void(TeamMembersResponseDTO)> success,
                               std::function<void(GetTeamMembersErrorRespone)> failure, Loading, Loading) override {
    teams.push_back(dto.teamId);
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

// Unlike the request doubles, this one answers by itself, before its task completes. Resetting id
// turns the answer into the failure.
struct FakePlayerID final : IGetPlayerID {
  std::optional<std::string> id = "player-id";
  async::Task<> GetID(std::function<void(std::string)> success, std::function<void()> failure) override {
    if (id) success(*id);
    else failure();
    co_return;
  }
};

struct FakeLeave final : ILeaveTeamNetwork {
  int calls = 0;
  std::function<void()> onSuccess;
  std::function<void(LeaveTeamErrorResponse)> onFailure;
  async::Task<> LeaveTeam(std::function<void()> success, std::function<void(LeaveTeamErrorResponse)> failure) override {
    ++calls;
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

struct FakeKick final : IKickUserNetwork {
  std::vector<std::string> kicked;
  std::function<void()> onSuccess;
  std::function<void(ErrorCode)> onFailure;
  async::Task<> KickUser(std::function<void()> success, std::function<void(ErrorCode)> failure, std::string userId) override {
    kicked.push_back(userId);
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

struct FakeReport final : IReportTeamNetwork {
  std::vector<std::string> reported;
  std::function<void(std::string)> onSuccess;
  std::function<void(ReportTeamErrorResponse)> onFailure;
  async::Task<> ReportTeam(std::string teamId, std::function<void(std::string)> success,
                           std::function<void(ReportTeamErrorResponse)> failure) override {
    reported.push_back(teamId);
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

// The team chat's channel: joined at once unless `succeeds` is off.
struct FakeChatJoiner final : IChatJoinerNetwork {
  bool succeeds = true;
  int joins = 0;
  // Answers without waiting for the test and takes either callback as optional. The attempt is
  // counted whether it succeeds or not.
  async::Task<> JoinTeamChat(std::function<void()> onSuccess, std::function<void()> onFailure) override {
    ++joins;
    if (succeeds && onSuccess) onSuccess();
    if (!succeeds && onFailure) onFailure();
    return async::CompletedTask();
  }
};

// The channel's stored messages, newest first, a page per read; an empty page once they are all read.
struct FakeChatHistory final : IChatHistoryNetwork {
  std::vector<backend::ChannelMessageList> pages;
  std::size_t next = 0;
  int reads = 0;
  // A reset rewinds and reads in one call: it returns the first page, not an empty answer. With
  // two pages, a reset read gives pages[0], the next pages[1] and the one after an empty list,
  // until another reset starts again at pages[0].
  async::Task<std::optional<backend::ChannelMessageList>> GetHistory(bool reset) override {
    ++reads;
    if (reset) next = 0;
    if (next < pages.size()) return async::FromResult(std::optional<backend::ChannelMessageList>(pages[next++]));
    // The end is an optional holding an empty list, not an empty optional, so this double never
    // reports a read without a value.
    return async::FromResult(std::optional<backend::ChannelMessageList>(backend::ChannelMessageList{}));
  }
};

// Keeps what is written to the channel; `fails` answers each write with onFail.
struct RecordingChatSender final : IMessageSender {
  std::vector<ChatMessage> sent;
  bool fails = false;
  // The success callback has no name and is never called: a message that is kept without an error
  // stays unconfirmed to the caller.
  async::Task<> SendMessage(ChatMessage message, std::function<void(const ChatMessage&)>,
                            std::function<void()> onFail) override {
    // The message is kept first, so a failed write is in sent as well.
    sent.push_back(std::move(message));
    if (fails && onFail) onFail();
    co_return;
  }
};

// Asking for a life and giving one keep separate pairs of callbacks, so a test can have both open
// and answer them in either order.
struct FakeLifeDonation final : LifeDonationNetwork {
  int requests = 0;
  std::vector<std::string> donated;
  std::function<void(SendLifeRequestResponseDTO)> onRequested;
  std::function<void(ErrorCode)> onRequestFailed;
  std::function<void(DonateLifeResponseDTO)> onDonated;
  std::function<void(ErrorCode)> onDonateFailed;
  async::Task<> SendLifeRequest(std::function<void(SendLifeRequestResponseDTO)> success,
                                std::function<void(ErrorCode)> failure) override {
    ++requests;
    onRequested = success;
    onRequestFailed = failure;
    co_return;
  }
  async::Task<> DonateLife(std::string messageId, std::string, std::function<void(DonateLifeResponseDTO)> success,
                           std::function<void(ErrorCode)> failure) override {
    donated.push_back(messageId);
    onDonated = success;
    onDonateFailed = failure;
    co_return;
  }
  // Neither recorded nor answered: an expiry reported by a screen leaves no trace in this double.
  async::Task<> DonateRequestExpired(std::string, std::string, std::function<void(LifeRequestExpiredResponseDTO)>,
                                     std::function<void(ErrorCode)>) override {
    co_return;
  }
};

struct FakeMessageEdit final : MessageEditNetwork {
  std::vector<ChatMessage> edits;
  std::function<void(ChatMessage)> onSuccess;
  std::function<void(ErrorCode)> onFailure;
  // The four strings before the message are dropped, so a test can check the new message but not
  // what was passed along with it.
  async::Task<> EditChatMessage(std::function<void(ChatMessage)> success, std::function<void(ErrorCode)> failure,
                                std::string, std::string, std::string, std::string, ChatMessage message) override {
    edits.push_back(message);
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

// Accepting and denying have lists and callbacks of their own, so answering one leaves a pending
// other untouched.
struct FakeJoinRequests final : IJoinRequestNetwork {
  std::vector<std::string> accepted, denied;
  std::function<void(std::string)> onAccepted, onDenied;
  std::function<void(AcceptJoinRequestErrorResponse, std::string)> onAcceptFailed;
  std::function<void(DenyJoinRequestErrorResponse)> onDenyFailed;
  async::Task<> AcceptJoinRequest(std::string userId, std::string, std::function<void(std::string)> success,
                                  std::function<void(AcceptJoinRequestErrorResponse, std::string)> failure) override {
    accepted.push_back(userId);
    onAccepted = success;
    onAcceptFailed = failure;
    co_return;
  }
  async::Task<> DenyJoinRequest(std::string userId, std::string, std::function<void(std::string)> success,
                                std::function<void(DenyJoinRequestErrorResponse)> failure) override {
    denied.push_back(userId);
    onDenied = success;
    onDenyFailed = failure;
    co_return;
  }
};

struct FakeReportMessage final : IReportMessageNetwork {
  std::vector<std::string> reported;
  std::function<void(std::string)> onSuccess;
  std::function<void(ReportMessageErrorResponse)> onFailure;
  async::Task<> ReportMessage(std::string, std::string messageId, std::function<void(std::string)> success,
                              std::function<void(ReportMessageErrorResponse)> failure) override {
    reported.push_back(messageId);
    onSuccess = success;
    onFailure = failure;
    co_return;
  }
};

// Writes to a journal it shares with RecordingTournament and RecordingChest, so a test can check
// not only that the steps of leaving a team happened but in which order.
struct RecordingLeaveChat final : ILeaveChatNetwork {
  explicit RecordingLeaveChat(Journal& journal) : journal(journal) {}
  void LeaveTeamChat() override { journal.push_back("LeaveTeamChat"); }
  Journal& journal;
};

// Replaces OnTeamLeft alone. The rest of the manager is the real one, so tests set its live event
// data and its fetched flag directly.
struct RecordingTournament final : TeamsTournamentManager {
  explicit RecordingTournament(Journal& journal) : journal(journal) {}
  void OnTeamLeft() override { journal.push_back("TeamsTournamentManager.OnTeamLeft"); }
  Journal& journal;
};

struct RecordingChest final : TeamChestManager {
  explicit RecordingChest(Journal& journal) : journal(journal) {}
  void OnTeamLeft() override { journal.push_back("TeamChestManager.OnTeamLeft"); }
  Journal& journal;
};

// Keeps the source of each request to open the shop and does not pass the call to the base class,
// so no shop opens.
struct RecordingShop final : economy::ShopStateManager {
  void OpenShopOnDemand(economy::ShopOpenSource source) override { opened.push_back(source); }
  std::vector<economy::ShopOpenSource> opened;
};

// The team record's storage as the panel's gate asks it: whether a read has completed, and the reads asked for.
struct FakeStorage final : TeamStorageManager {
  bool fetched = false;
  int fetches = 0;
  void Initialize() override {}
  // Only counts. It does not set fetched, so the read stays unfinished until the test sets the
  // flag itself.
  void FetchTeamData() override { ++fetches; }
  bool HasFetchedTeamData() const override { return fetched; }
};

// The map's queue as the team panel uses it: the panel is made and handed to its manager at once, as the
// map's team popup handler does.
struct FakePopups final : ITeamPanelPopups {
  void ShowTeamPanel() override {
    ++panels;
    // The count is raised first, and with makePanel unset the request is only counted, which is
    // enough for tests that ask whether the panel was wanted.
    if (makePanel) makePanel();
  }
  void ShowTeamPanelInfo() override { ++infos; }
  void ShowInboxFromTeam() override { ++inboxes; }
  int panels = 0, infos = 0, inboxes = 0;
  std::function<void()> makePanel;
};

// The doubles held by value belong to the fixture and not to the map scope, so they outlast it.
// Within a test their lists and counters go on growing until it clears them. The usual order is to
// set the connection, start the scene, open a screen and then answer the requests it sent.
class TeamScreensTest : public app::GameRootFixture {
 protected:
  struct Doubles final : di::Installer {
    Doubles(di::DiContainer& container, TeamScreensTest* test) : Installer(container), test(test) {}
    void InstallBindings() override;
    TeamScreensTest* test;
  };

  TeamScreensTest();
  ~TeamScreensTest() override;

  // A new map scope; the last one's objects go first.
  void StartScene();
  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  // Dereferences scene unchecked, so a scope has to be running. A reference taken here must not be
  // kept over the next StartScene, which removes the objects of the old scope.
  template <class T>
  T& Scene() {
    return scene->Container().Resolve<T>();
  }
  TeamPanelManager& Manager() { return Scene<TeamPanelManager>(); }
  TeamPanelController* Panel() { return Manager().OpenPanel(); }
  // Follows both pointers unchecked: call it only while a panel is open.
  TeamPanelScope& Scope() { return *Panel()->Scope(); }

  void SetLevel(int level);
  void Connect(bool connected);
  // Connected, the membership check of the scene's start done (in a team or not) and the panel open.
  void OpenPanelAsMember(const Team& team);
  void OpenPanelWithoutTeam();

  // The content keys of the message popups shown since the last call, in the order shown.
  std::vector<std::string> TakeMessages();
  // Presses the first button of the open confirmation (confirm) or its second (cancel).
  void AnswerConfirmation(bool confirm);
  // Calls the click handler directly with default event data. No pointer position is tested, so a
  // button covered by another view is pressed all the same.
  static void Press(gui::Button* button) { button->OnPointerClick(engine::PointerEventData{}); }
  // Finds components by what is active now. An object that is being destroyed, or that has an
  // inactive parent, is left out even while the engine still lists it, so an empty result can
  // stand for a closed popup. The order is the engine's object order, and the pointers are raw:
  // look again after running frames that may destroy something.
  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> found;
    for (engine::GameObject* object : harness.Engine().AllGameObjects())
      for (T* component : object->GetComponents<T>())
        if (!object->IsDestroying() && object->ActiveInHierarchy()) found.push_back(component);
    return found;
  }

  // Declared before leaveChat, tournament and chest, which hold references to it. Members are
  // destroyed in reverse order, so the journal is still there when they go.
  Journal journal;
  FakeJoined joined;
  FakeCreate create;
  FakeEdit edit;
  FakeJoin join;
  FakeJoinable joinable;
  FakeSearcher searcher;
  FakeRandom random;
  FakeMembers members;
  FakePlayerID playerId;
  FakeLeave leave;
  FakeKick kick;
  FakeReport report;
  FakePopups popups;
  FakeStorage storage;
  RecordingShop shop;
  std::unique_ptr<RecordingLeaveChat> leaveChat;
  FakeChatJoiner chatJoiner;
  RecordingChatSender chatSender;
  FakeChatHistory chatHistory;
  FakeMessageReceiver chatReceiver;
  FakeOnlineUsersInChatNetwork onlineUsers;
  FakeLifeDonation lifeDonation;
  FakeMessageEdit messageEdit;
  FakeJoinRequests joinRequests;
  FakeReportMessage reportMessage;
  std::unique_ptr<RecordingTournament> tournament;
  std::unique_ptr<RecordingChest> chest;
  // Declared after the doubles, so that if it is still set when the members are destroyed, the
  // scope goes first and its objects do not meet dead doubles.
  std::unique_ptr<di::Context> scene;
  std::vector<engine::Ref<engine::Component>> seenMessages;
};

// A team record as the server sends one.
Team MakeTeam(std::string id, std::string name, std::string avatar = "2", std::string edgeCount = "3");
// Three strings in a row that the compiler cannot tell apart: the id comes first, then the user
// name, then the displayed one, as in Member("u1", "a", "Ana", 10).
TeamMember Member(std::string userId, std::string username, std::string displayName, int level);

}  // namespace tilvane::teams::testing
