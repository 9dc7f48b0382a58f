// Direct messages, friends, team invitations and backend notifications between players, each with the
// game's own managers, against the embedded backend in the process and over loopback to tilvane-server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/Scheduler.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/ISocket.h"
#include "platform/backend/WireClient.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ServerData.h"
#include "server_host/BackendHttpServer.h"
#include "social/ChatMessageManager.h"
#include "social/FriendManager.h"
#include "social/NakamaNotificationManager.h"
#include "support/HarnessTest.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::social {
namespace {

// Runs every test once per Route on one fixture that owns a fresh backend and, for Loopback, an
// HTTP server in front of it. SignIn builds a player with a client, a connected socket and a
// container of social managers, and the tests then call those managers as the game would. Nothing
// completes by itself: Settle, Await and Pump run harness frames, which carry the tasks and
// callbacks forward. The players share only the backend, so what one does reaches another only
// when that other reads from it. Lines logged at Error level are collected in errors for the tests
// to check.
constexpr const char* kServerKey = "test-server-key";

enum class Route { InProcess, Loopback };

// One signed-in player with a connected socket and the social managers of the game.
struct Player {
  // The container is bound to data and team by reference, so both are declared before context and
  // destroyed after it.
  server::ServerData data;
  teams::TeamGeneralData team;
  di::Context context;
  // A copy apart from data.Session, which the managers use. Tests spoil or reset data.Session and
  // still have this one for direct client calls and for putting it back.
  backend::Session session;

  ChatMessageManager& Chat() { return context.Container().Resolve<ChatMessageManager>(); }
  FriendManager& Friends() { return context.Container().Resolve<FriendManager>(); }
  NakamaNotificationManager& Notifications() { return context.Container().Resolve<NakamaNotificationManager>(); }
  const std::string& Id() const { return session.UserId; }
  // Changes only the player's local team state; no team is created on the backend.
  void JoinTeam(const std::string& name) {
    teams::Team record;
    record.name = name;
    team.SetIsInTeam(true);
    team.SetCurrentTeam(record);
  }
};

class SocialBackendTest : public testing::HarnessTest, public ::testing::WithParamInterface<Route> {
 protected:
  // The main scheduler outlives a single test, so it is reset here before any work starts and
  // again in the destructor.
  SocialBackendTest() {
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "server.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    // Port 0 lets the system pick a free port, and NewClient asks the server which one it got. In
    // the InProcess route server stays null, and the rest of the fixture tests that pointer to
    // tell the routes apart.
    if (GetParam() == Route::Loopback) server = std::make_unique<server_host::BackendHttpServer>(*embedded, kServerKey, "127.0.0.1", 0);
    // The sink captures this, so the destructor has to put the previous one back before the
    // fixture goes. Lines below Error level are dropped while it is installed.
    previousSink = core::Log::SetSink([this](core::LogLevel level, std::string_view line) {
      if (level == core::LogLevel::Error) errors.emplace_back(line);
    });
  }
  // The order matters. The sink goes first because it points into this object; then the sockets
  // close and the scheduler drops pending work while the players it may refer to still exist. Only
  // then are the players destroyed and the server stopped. The embedded backend is destroyed after
  // the server that refers to it, because it is declared earlier.
  ~SocialBackendTest() override {
    core::Log::SetSink(previousSink);
    for (auto& player : players) player->data.socket.reset();
    async::Scheduler::Main().Reset();
    players.clear();
    if (server) server->Stop();
  }

  std::shared_ptr<backend::IClient> NewClient() {
    if (server)
      return std::make_shared<backend::WireClient>(backend::ServerAddress{"http", "127.0.0.1", server->Port()},
                                                   kServerKey, 5.0);
    return std::make_shared<backend::EmbeddedClient>(*embedded);
  }

  // Checks done before each frame, so finished work costs no frame. It gives up silently after
  // 5000 frames, which is why callers check the outcome themselves. Over loopback the replies come
  // from outside the frame loop, and the sleep gives them real time to arrive.
  void Settle(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      harness.Frame();
      if (server) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Runs a fixed number of frames, for work that offers no completion to wait for. Over loopback
  // 100 frames last at least 200 ms.
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      harness.Frame();
      if (server) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Drives frames until the task completes and hands on exactly what Result() returns. The check
  // is an EXPECT because an ASSERT returns without a value and cannot be used in a function that
  // returns one.
  template <class T>
  decltype(auto) Await(async::Task<T>&& task) {
    Settle([&] { return task.IsCompleted(); });
    EXPECT_TRUE(task.IsCompleted());
    if constexpr (!std::is_void_v<T>) return task.Result();
    else task.Result();
  }
  // The status of a call that was refused; 0 when it succeeded.
  template <class T>
  int Refusal(async::Task<T>&& task) {
    Settle([&] { return task.IsCompleted(); });
    if (!task.IsFaulted()) return 0;
    try {
      std::rethrow_exception(task.Exception());
    } catch (const backend::ApiResponseException& e) {
      return e.StatusCode;
    } catch (const std::exception&) {
    }
    // A failure of another kind gives -1, which matches neither success nor a status a test
    // expects.
    return -1;
  }
  // Works in dependency order: the socket comes from the client and connects with the
  // authenticated session, and the managers are bound only when data is filled in. The player
  // lives on the heap, so the returned reference and the references bound in its container stay
  // valid when later sign-ins grow the vector.
  Player& SignIn(const std::string& id, const std::string& username) {
    auto player = std::make_unique<Player>();
    player->data.Client = NewClient();
    player->session = Await(player->data.Client->AuthenticateAsync(backend::Credential::Custom(id), username, true));
    player->data.Session = player->session;
    player->data.socket = player->data.Client->NewSocket();
    Await(player->data.socket->ConnectAsync(player->session, true, 5));
    di::DiContainer& c = player->context.Container();
    c.Bind<server::ServerData>().FromInstance(player->data);
    c.Bind<teams::TeamGeneralData>().FromInstance(player->team);
    c.Bind<ChatMessageManager>().AsSingle();
    c.Bind<FriendManager>().AsSingle();
    c.Bind<NakamaNotificationManager>().AsSingle();
    player->context.Start();
    players.push_back(std::move(player));
    return *players.back();
  }

  // The gRPC status of a refusal (what both routes of a socket call carry); 0 when it succeeded.
  template <class T>
  int GrpcRefusal(async::Task<T>&& task) {
    Settle([&] { return task.IsCompleted(); });
    if (!task.IsFaulted()) return 0;
    try {
      std::rethrow_exception(task.Exception());
    } catch (const backend::ApiResponseException& e) {
      return e.GrpcStatusCode;
    } catch (const std::exception&) {
    }
    return -1;
  }
  // Makes two players friends: a asks, b accepts by adding a back.
  void Befriend(Player& a, Player& b) {
    // The two calls cannot be merged: the first only leaves a pending request, and the second,
    // from the other side, turns it into a friendship.
    Await(a.Friends().AddUserToFriendListWithUserId(b.Id()));
    Await(b.Friends().AddUserToFriendListWithUserId(a.Id()));
  }
  // Walks the cached friend list, so a test refreshes that list first if it has changed. The
  // ASSERT leaves only this helper; the calling test goes on after a failure.
  void ReadInvitations(Player& p) {
    bool completed = false;
    p.Friends().OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList([&] { completed = true; });
    Settle([&] { return completed; });
    ASSERT_TRUE(completed);
  }
  // Reads one page of the direct channel as p sees it, oldest message first, so in a channel
  // longer than ChannelReadLimit the newest messages are left out.
  std::vector<ApiChannelMessageAndDeserializedContent> Channel(Player& p, const std::string& with) {
    return p.Chat().GetApiChannelMessageAndDeserializedContents(
        Await(p.Chat().GetDirectChannelMessagesWithUser(with, ChatMessageManager::ChannelReadLimit)));
  }
  // Both users write into the same direct channel, so the type alone would not tell whose message
  // it is. Each comparison adds 0 or 1 to the count.
  static int CountOf(const std::vector<ApiChannelMessageAndDeserializedContent>& pairs, DirectMessageType type,
                     const std::string& sender) {
    int count = 0;
    for (const auto& pair : pairs)
      count += pair.deserializedContent.type == type && pair.channelMessage->SenderId == sender;
    return count;
  }

  // Declared before server, which holds a reference to it, so that it is destroyed after it.
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::unique_ptr<server_host::BackendHttpServer> server;
  std::vector<std::unique_ptr<Player>> players;
  std::vector<std::string> errors;
  core::Log::Sink previousSink;
};

TEST_P(SocialBackendTest, AChannelIsReadOldestFirstHundredAtATimeAndOnlyTheSenderRemovesAMessage) {
  Player& ann = SignIn("Guest-aaaaaaaaaaaaaaaa", "ann");
  Player& bob = SignIn("Guest-bbbbbbbbbbbbbbbb", "bob");
  // 150 messages exceed the page of 100, which makes the order visible: oldest first gives "0" to
  // "99", while newest messages would have given "50" to "149".
  for (int i = 0; i < 150; ++i)
    Await(ann.Chat().SendDirectMsgToUser(bob.Id(), {DirectMessageType::SendHeart, std::to_string(i)}));
  EXPECT_EQ(ann.data.DirectChatChannels.size(), 1u) << "the channel is joined once and reused";

  const auto read = Channel(bob, ann.Id());
  ASSERT_EQ(read.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(read[i].deserializedContent.content, std::to_string(i));
  EXPECT_TRUE(ann.Chat().IsMessageSentByMe(*read[0].channelMessage));
  EXPECT_FALSE(bob.Chat().IsMessageSentByMe(*read[0].channelMessage));

  const std::string first = read[0].channelMessage->MessageId;
  EXPECT_EQ(GrpcRefusal(bob.Chat().DeleteDirectMessageSentToUser(ann.Id(), first)), 7) << "permission denied";
  EXPECT_EQ(Channel(bob, ann.Id())[0].channelMessage->MessageId, first) << "the message is kept";
  // Removing "0" moves the page on by one message: it now runs from "1" to "100".
  Await(ann.Chat().DeleteDirectMessageSentToUser(bob.Id(), first));
  const auto after = Channel(bob, ann.Id());
  EXPECT_EQ(after[0].deserializedContent.content, "1");
  EXPECT_EQ(after[99].deserializedContent.content, "100") << "the 101st message comes into view";
  EXPECT_EQ(GrpcRefusal(ann.Chat().DeleteDirectMessageSentToUser(bob.Id(), first)), 5) << "not found";
}

TEST_P(SocialBackendTest, FriendsAreAddedByNameAndByIdAndTheListIsCachedForAMinute) {
  Player& ann = SignIn("Guest-aaaaaaaaaaaaaaaa", "Ann");
  Player& bob = SignIn("Guest-bbbbbbbbbbbbbbbb", "bob");
  Await(ann.Friends().AddUserToFriendListWithUsername("bob"));
  // Bob has loaded no list yet, so this call also has to fetch one; the cache checked below is its
  // result.
  EXPECT_TRUE(Await(bob.Friends().IsUserInMyFriendList("Ann"))) << "a received request counts";
  EXPECT_FALSE(Await(bob.Friends().IsUserInMyFriendList("ann"))) << "names compare exactly";
  ASSERT_TRUE(bob.Friends().CachedFriendList);
  ASSERT_EQ(bob.Friends().CachedFriendList->Friends.size(), 1u);
  EXPECT_EQ(static_cast<int>(bob.Friends().CachedFriendList->Friends[0].State), FriendManager::PendingFriendState);

  // Passing true accepts a cached list that is still fresh. This first call fetches, and the
  // minute counts from here.
  Await(ann.Friends().UpdateFriendListFromServer(true));
  ASSERT_EQ(ann.Friends().CachedFriendList->Friends.size(), 1u);
  EXPECT_EQ(ann.Friends().CachedFriendList->Friends[0].State, backend::FriendState::InviteSent);

  Await(bob.Friends().AddUserToFriendListWithUserId(ann.Id()));
  // At 30 seconds the cached list is still served, so Ann sees InviteSent although Bob has already
  // accepted. Another 31 seconds make 61, past the minute, and the same call fetches the Friend
  // state.
  harness.Clock().AdvanceSeconds(30);
  Await(ann.Friends().UpdateFriendListFromServer(true));
  EXPECT_EQ(ann.Friends().CachedFriendList->Friends[0].State, backend::FriendState::InviteSent) << "still fresh";
  harness.Clock().AdvanceSeconds(31);
  Await(ann.Friends().UpdateFriendListFromServer(true));
  ASSERT_EQ(ann.Friends().CachedFriendList->Friends.size(), 1u);
  EXPECT_EQ(ann.Friends().CachedFriendList->Friends[0].State, backend::FriendState::Friend);
  EXPECT_EQ(ann.Friends().CachedFriendList->Friends[0].User.Username, "bob");

  std::vector<backend::User> accepted;
  ann.Friends().GetAcceptedFriendsFromCachedList([&](std::vector<backend::User> users) { accepted = std::move(users); });
  // Waits for a non-empty result, so an empty answer would run to the frame limit and fail at the
  // next check.
  Settle([&] { return !accepted.empty(); });
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted[0].Id, bob.Id());

  // While the session is not connected the list is kept, even without the cache.
  Await(bob.Friends().AddUserToFriendListWithUsername("nobody-has-this-name"));
  // Deleted straight on the backend, so Ann's cached list is now out of date. It can keep its one
  // entry only if the refresh without a session fetches nothing; once the session is back, the
  // same call empties it.
  embedded->DeleteUser(bob.Id());
  const auto session = ann.data.Session;
  ann.data.Session.reset();
  Await(ann.Friends().UpdateFriendListFromServer(false));
  EXPECT_EQ(ann.Friends().CachedFriendList->Friends.size(), 1u);
  ann.data.Session = session;
  Await(ann.Friends().UpdateFriendListFromServer(false));
  EXPECT_TRUE(ann.Friends().CachedFriendList->Friends.empty()) << "a deleted user leaves every friend list";
}

TEST_P(SocialBackendTest, ARequestAndItsAcceptanceNotifyAndFriendshipsEndOnBothSides) {
  Player& ann = SignIn("Guest-aaaaaaaaaaaaaaaa", "ann");
  Player& bob = SignIn("Guest-bbbbbbbbbbbbbbbb", "bob");
  EXPECT_EQ(Refusal(ann.Friends().AddUserToFriendListWithUserId(ann.Id())), 400) << "not oneself";
  Await(ann.Friends().AddUserToFriendListWithUsername("bob"));
  Await(ann.Friends().AddUserToFriendListWithUsername("bob"));  // asking twice changes nothing

  Await(bob.Notifications().UpdateNotificationsFromServer());
  auto requests = bob.Notifications().GetCachedFriendRequestNotifs()->ToVector();
  // Ann asked twice, yet Bob has a single notification: a repeated request sends no second one.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].SenderId, ann.Id());
  EXPECT_EQ(requests[0].Code, NakamaNotificationManager::UserWantsToAddYouAsFriendNotifCode);

  Await(bob.Friends().AddUserToFriendListWithUserId(ann.Id()));
  Await(ann.Notifications().UpdateNotificationsFromServer());
  const auto accepted = ann.Notifications().GetCachedAcceptedFriendRequestNotifs()->ToVector();
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted[0].SenderId, bob.Id());
  // Bob's acceptance is in the accepted view only, as each view picks its notifications by code.
  EXPECT_TRUE(ann.Notifications().GetCachedFriendRequestNotifs()->ToVector().empty());

  // The second argument filters by friend state: 0 finds the accepted friend, 2 finds nobody, and
  // nullopt further down applies no filter.
  const auto friends = Await(ann.data.Client->ListFriendsAsync(ann.session, 0, 10, ""));
  ASSERT_EQ(friends.Friends.size(), 1u);
  EXPECT_TRUE(Await(ann.data.Client->ListFriendsAsync(ann.session, 2, 10, "")).Friends.empty());
  // Bob ends the friendship by username, and it is Ann's list that is read next, to show that one
  // call clears both sides.
  Await(bob.data.Client->DeleteFriendsAsync(bob.session, {}, {"ann"}));
  EXPECT_TRUE(Await(ann.data.Client->ListFriendsAsync(ann.session, std::nullopt, 10, "")).Friends.empty());
  EXPECT_EQ(Refusal(ann.data.Client->ListFriendsAsync(ann.session, std::nullopt, 1001, "")), 400);

  // Opening a direct channel tells the other user, who is not in it.
  Await(ann.Chat().SendDirectMsgToUser(bob.Id(), {DirectMessageType::HeartRequest}));
  // The views show the cached notifications, so Bob has to refresh again to see the new one. The
  // friendship is already over here; a direct message does not need one.
  Await(bob.Notifications().UpdateNotificationsFromServer());
  const auto chats = bob.Notifications().GetCachedChatRequestNotifs()->ToVector();
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0].SenderId, ann.Id());
}

TEST_P(SocialBackendTest, InvitationsAreReadFromEveryFriendAndARejectionStaysWhileItsInvitationDoes) {
  Player& ann = SignIn("Guest-aaaaaaaaaaaaaaaa", "ann");
  Player& bob = SignIn("Guest-bbbbbbbbbbbbbbbb", "bob");
  Player& cat = SignIn("Guest-cccccccccccccccc", "cat");
  Befriend(ann, bob);
  Befriend(ann, cat);
  bob.JoinTeam("Owls");
  cat.JoinTeam("Larks");
  int sent = 0;
  int noGroups = 0;
  // The first callback reports that the sender has no team and the second that the message was
  // sent. Null is passed for outcomes the test does not expect.
  bob.Friends().SendGroupInvitationMessageToUser(ann.Id(), nullptr, [&] { ++sent; }, nullptr);
  cat.Friends().SendGroupInvitationMessageToUser(ann.Id(), nullptr, [&] { ++sent; }, nullptr);
  ann.Friends().SendGroupInvitationMessageToUser(bob.Id(), [&] { ++noGroups; }, nullptr, nullptr);
  Settle([&] { return sent == 2; });
  EXPECT_EQ(noGroups, 1) << "no team, no invitation";

  // Passing false skips the cache, so the reading that follows walks a list with both friendships
  // accepted.
  Await(ann.Friends().UpdateFriendListFromServer(false));
  ReadInvitations(ann);
  auto forMe = ann.Friends().GetInvitationsSentForMe();
  ASSERT_EQ(forMe.size(), 2u);
  EXPECT_EQ(forMe[0].deserializedContent.content, "Owls");
  // The position matters below: forMe[1] is the one rejected, and it has to be Cat's.
  EXPECT_EQ(forMe[1].deserializedContent.content, "Larks");

  bool rejected = false;
  // The rejection is itself a message, written by Ann into her channel with Cat. The cached
  // invitations shrink as soon as it succeeds, with no new reading.
  ann.Friends().RejectInvitation(forMe[1], [&] { rejected = true; }, nullptr);
  Settle([&] { return rejected; });
  ASSERT_EQ(ann.Friends().GetInvitationsSentForMe().size(), 1u);

  // Cat's invitation is still in the channel, and only the rejection beside it keeps it hidden.
  // The second pass shows that the first did not remove that rejection.
  for (int reading = 0; reading < 2; ++reading) {
    ReadInvitations(ann);
    forMe = ann.Friends().GetInvitationsSentForMe();
    ASSERT_EQ(forMe.size(), 1u) << "reading " << reading;
    EXPECT_EQ(forMe[0].channelMessage->SenderId, bob.Id());
  }
  EXPECT_EQ(CountOf(Channel(ann, cat.Id()), DirectMessageType::RejectInvitation, ann.Id()), 1)
      << "the rejection waits for cat to see it";

  // Cat has seen the answer and removes its invitation; the next reading removes the rejection.
  const auto catsChannel = Channel(cat, ann.Id());
  // Cat does this itself because only the sender of a message may delete it.
  for (const auto& pair : catsChannel)
    if (pair.deserializedContent.type == DirectMessageType::GroupInvitation)
      Await(cat.Chat().DeleteDirectMessageSentToUser(ann.Id(), pair.channelMessage->MessageId));
  // With the invitation gone the rejection has nothing left to answer, so this reading deletes it.
  // Bob's invitation is untouched and still counts.
  ReadInvitations(ann);
  EXPECT_EQ(CountOf(Channel(ann, cat.Id()), DirectMessageType::RejectInvitation, ann.Id()), 0);
  EXPECT_EQ(ann.Friends().GetInvitationsSentForMe().size(), 1u);

  // An invitation to the player's own team is not one for the player.
  ann.JoinTeam("Owls");
  // No reading happens in between: the player's own team is left out when the cached invitations
  // are asked for.
  EXPECT_TRUE(ann.Friends().GetInvitationsSentForMe().empty());
  EXPECT_TRUE(bob.Friends().GetInvitationsSentFromMe().empty()) << "bob has not read his channels";
}

TEST_P(SocialBackendTest, AFailedRejectionKeepsTheCacheAndAFailedChannelStopsTheReadingButCompletes) {
  Player& ann = SignIn("Guest-aaaaaaaaaaaaaaaa", "ann");
  Player& bob = SignIn("Guest-bbbbbbbbbbbbbbbb", "bob");
  Befriend(ann, bob);
  bob.JoinTeam("Owls");
  bool sent = false;
  bob.Friends().SendGroupInvitationMessageToUser(ann.Id(), nullptr, [&] { sent = true; }, nullptr);
  Settle([&] { return sent; });
  Await(ann.Friends().UpdateFriendListFromServer(false));
  ReadInvitations(ann);
  ASSERT_EQ(ann.Friends().CachedInvitations().size(), 1u);

  // The cached message is shared and const, so the test copies it, changes the sender and points
  // its own pair at the copy. The cached entry keeps Bob as its sender.
  auto forged = ann.Friends().CachedInvitations()[0];
  auto message = *forged.channelMessage;
  message.SenderId = "no-such-user";
  forged.channelMessage = std::make_shared<const backend::ChannelMessage>(message);
  bool failed = false;
  ann.Friends().RejectInvitation(forged, [] { ADD_FAILURE() << "no rejection can reach nobody"; }, [&] { failed = true; });
  Settle([&] { return failed; });
  EXPECT_TRUE(failed);
  // An invitation leaves the cache only after its rejection has been sent, so a failure leaves the
  // one entry in place.
  EXPECT_EQ(ann.Friends().CachedInvitations().size(), 1u);

  // A friend whose channel cannot be opened stops the reading there; the error is logged once.
  backend::Friend ghost;
  ghost.User.Id = "no-such-user";
  // The ghost goes in front of Bob, so the reading fails before it gets to his channel.
  ann.Friends().CachedFriendList->Friends.insert(ann.Friends().CachedFriendList->Friends.begin(), ghost);
  ReadInvitations(ann);
  // errors has been filling since the fixture was built, so a count of one also means that the
  // failed rejection above logged no error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("[FriendManager/OpenChannelWithAllFriends]: exception: ")) << errors[0];
  // Bob's invitation was cached before. The new reading dropped it and stopped before finding it
  // again.
  EXPECT_TRUE(ann.Friends().CachedInvitations().empty());
}

TEST_P(SocialBackendTest, NotificationsAreReadFiftyAtATimeViewedByCodeAndCleared) {
  Player& ann = SignIn("Guest-aaaaaaaaaaaaaaaa", "ann");
  NakamaNotificationManager& notifications = ann.Notifications();
  EXPECT_FALSE(notifications.GetCachedFriendRequestNotifs());
  EXPECT_FALSE(notifications.GetCachedChatRequestNotifs());
  EXPECT_FALSE(notifications.GetCachedAcceptedFriendRequestNotifs());
  for (int i = 0; i < 60; ++i) {
    backend::Notification n;
    n.Subject = "n" + std::to_string(i);
    n.Content = "{}";
    // Every third notification gets code 5, which makes 20 with code 5 and 40 with code -2.
    n.Code = i % 3 == 0 ? 5 : -2;
    n.SenderId = "server";
    n.Persistent = true;
    embedded->SendNotification(ann.Id(), n);
  }
  // The view is null because nothing is cached yet, and a later refresh does not bring it to life;
  // it has to be asked for again.
  const auto friendRequests = notifications.GetCachedFriendRequestNotifs();  // made before the refresh
  Await(notifications.UpdateNotificationsFromServer());
  ASSERT_EQ(notifications.CachedNotifs()->Notifications.size(), 50u);
  EXPECT_FALSE(friendRequests) << "nothing was cached when the view was asked for";
  const auto view = notifications.GetCachedFriendRequestNotifs();
  ASSERT_TRUE(view);
  // The first 50 are n0 to n49. The 17 multiples of three among them carry code 5, which leaves
  // 33.
  EXPECT_EQ(view->ToVector().size(), 33u) << "the code-5 notifications are in no view";
  EXPECT_TRUE(notifications.GetCachedChatRequestNotifs()->ToVector().empty());

  std::vector<std::string> firstTen;
  for (int i = 0; i < 10; ++i) firstTen.push_back(notifications.CachedNotifs()->Notifications[i].Id);
  // Deleted through the client, behind the manager's back, so ClearNotifs is given ids that no
  // longer exist. It still succeeds and refreshes the cached list.
  Await(ann.data.Client->DeleteNotificationsAsync(ann.session, firstTen));
  Await(notifications.ClearNotifs(firstTen));  // already gone
  ASSERT_EQ(notifications.CachedNotifs()->Notifications.size(), 50u) << "the last ten come into view";
  EXPECT_EQ(notifications.CachedNotifs()->Notifications[0].Subject, "n10");
  // The page is now n10 to n59 with 16 multiples of three, so 34 remain. The view was made before
  // the change and still gives the new count.
  EXPECT_EQ(view->ToVector().size(), 34u) << "a view reads the list cached when it is iterated";

  const auto before = notifications.CachedNotifs()->Notifications.size();
  // Spoils only the managers' copy of the session. The refused call must leave the cached list as
  // it was, with n10 still first.
  ann.data.Session->AuthToken = "not-a-token";
  EXPECT_EQ(Refusal(notifications.ClearNotifs({notifications.CachedNotifs()->Notifications[0].Id})), 401);
  EXPECT_EQ(notifications.CachedNotifs()->Notifications.size(), before);
  EXPECT_EQ(notifications.CachedNotifs()->Notifications[0].Subject, "n10");
  ann.data.Session = ann.session;
  notifications.ClearAllNotifs();
  // ClearAllNotifs returns nothing to wait on, so frames are run for a fixed time instead.
  Pump(100);
  EXPECT_EQ(notifications.CachedNotifs()->Notifications.size(), before) << "not refreshed";
  // Asks the backend itself, because the cached list still shows the 50 old entries.
  EXPECT_TRUE(Await(ann.data.Client->ListNotificationsAsync(ann.session, 100, "")).Notifications.empty());
}

// Registers every test above twice and ends its name with the route, so a failure shows which one
// broke.
INSTANTIATE_TEST_SUITE_P(Routes, SocialBackendTest, ::testing::Values(Route::InProcess, Route::Loopback),
                         [](const auto& info) { return info.param == Route::InProcess ? "InProcess" : "Loopback"; });

}  // namespace
}  // namespace tilvane::social
