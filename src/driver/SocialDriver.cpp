/*
 * Lets a script drive the friend and notification managers and read back what came of it. A
 * command checks its arguments and answers with an error text at once, or starts the operation and
 * answers with no error; the outcome arrives later, through a shared log that the state sections
 * copy out. Operations that return a task run inside a guard that turns an exception into a log
 * entry, while callback-style ones write to the log from their callbacks.
 */
#include "driver/SocialDriver.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "app/services/CoroutineHandler.h"
#include "driver/ScriptDriver.h"
#include "platform/di/DiContainer.h"
#include "server/ServerData.h"
#include "social/FriendManager.h"
#include "social/NakamaNotificationManager.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

// What the operations did, in the order they finished. Main thread only: the operations run on the game's
// coroutines.
struct Outcomes {
  Json done = Json::array();
  Json failed = Json::array();
  void Done(const std::string& op) { done.push_back(op); }
  // The nested braces build one object, so the array gains an entry with the keys "op" and
  // "error", not a list of pairs.
  void Fail(const std::string& op, const std::string& error) { failed.push_back({{"op", op}, {"error", error}}); }
};

// Held by shared pointer because an operation may finish long after the handler that started it
// has returned. Entries are never removed here: two finished refreshes leave "refresh" twice in
// done, so a script has to count entries instead of looking for a name.
struct SocialLog {
  Outcomes friends;
  Outcomes notifications;
};
using LogPtr = std::shared_ptr<SocialLog>;

// Runs one operation and logs how it ended. All parameters but the outcomes are taken by value, so
// they live in the coroutine's frame across suspensions. outcomes refers into the log, and keep,
// otherwise unread, holds that log alive. run must stay in the frame too, because a lambda that is
// itself a coroutine reads its captures from the closure object.
async::Task<> Guarded(Outcomes& outcomes, [[maybe_unused]] LogPtr keep, std::string op, std::function<async::Task<>()> run) {
  try {
    co_await run();
    outcomes.Done(op);
  } catch (const std::exception& e) {
    outcomes.Fail(op, e.what());
  }
}

// A missing, empty or non-text field gives nullopt and leaves out untouched, so a caller can try a
// second field with the same variable.
std::optional<std::string> Text(const Json& command, const char* field, std::string& out) {
  const auto found = command.find(field);
  if (found == command.end() || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
  out = found->get<std::string>();
  return out;
}

// A missing or non-text op becomes the empty string, which matches no operation and so ends in the
// command's usage error.
std::string Op(const Json& command) {
  const auto found = command.find("op");
  return found != command.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void AddSocialCommands(ScriptDriver& driver, std::function<app::GameRoot*()> root) {
  auto log = std::make_shared<SocialLog>();
  auto fire = [root](async::Task<> routine) {
    root()->Container().Resolve<app::CoroutineHandler>().FireCoroutine(std::move(routine));
  };

  driver.RegisterCommand("friends", [root, log, fire](const Json& c) -> std::optional<std::string> {
    // The root is asked for on each run, so the command can be registered before the game exists.
    // The check must come before fire, which uses root() without testing it.
    if (root() == nullptr) return "the game has not started";
    social::FriendManager& friends = root()->Container().Resolve<social::FriendManager>();
    const std::string op = Op(c);
    std::string value;
    if (op == "add") {
      // The username wins when both fields are given; an empty one counts as absent and falls
      // through to the userId.
      if (Text(c, "username", value)) {
        fire(Guarded(log->friends, log, op, [&friends, value] { return friends.AddUserToFriendListWithUsername(value); }));
      } else if (Text(c, "userId", value)) {
        fire(Guarded(log->friends, log, op, [&friends, value] { return friends.AddUserToFriendListWithUserId(value); }));
      } else {
        return "\"friends\" \"add\" needs a \"username\" or a \"userId\"";
      }
    } else if (op == "refresh") {
      fire(Guarded(log->friends, log, op, [&friends] { return friends.UpdateFriendListFromServer(false); }));
    } else if (op == "invite") {
      if (!Text(c, "to", value)) return "\"friends\" \"invite\" needs a user id in \"to\"";
      // This call reports through callbacks, so it bypasses Guarded. The command returns no error
      // even when the player has no team; that shows up under failed.
      friends.SendGroupInvitationMessageToUser(
          value, [log] { log->friends.Fail("invite", "the player has no team"); }, [log] { log->friends.Done("invite"); },
          [log] { log->friends.Fail("invite", "the invitation was not sent"); });
    } else if (op == "readInvitations") {
      friends.OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList([log] { log->friends.Done("readInvitations"); });
    } else if (op == "reject") {
      if (!Text(c, "from", value)) return "\"friends\" \"reject\" needs a user id in \"from\"";
      // Searches the invitations the manager already holds, so readInvitations has to finish
      // first. The first one from that sender is rejected and the handler returns at once, so the
      // loop does not go on over the list after the call.
      for (const social::FriendManager::Pair& invitation : friends.GetInvitationsSentForMe())
        if (invitation.channelMessage && invitation.channelMessage->SenderId == value) {
          friends.RejectInvitation(invitation, [log] { log->friends.Done("reject"); },
                                   [log] { log->friends.Fail("reject", "the rejection was not sent"); });
          return std::nullopt;
        }
      return "no invitation from \"" + value + "\" was read";
    } else {
      return "\"friends\" needs an \"op\": add, refresh, invite, readInvitations or reject";
    }
    return std::nullopt;
  });

  driver.RegisterCommand("notifications", [root, log, fire](const Json& c) -> std::optional<std::string> {
    if (root() == nullptr) return "the game has not started";
    social::NakamaNotificationManager& notifications = root()->Container().Resolve<social::NakamaNotificationManager>();
    const std::string op = Op(c);
    if (op == "refresh") {
      fire(Guarded(log->notifications, log, op, [&notifications]() -> async::Task<> {
        co_await notifications.UpdateNotificationsFromServer();
      }));
    } else if (op == "clear") {
      const auto ids = c.find("ids");
      if (ids == c.end() || !ids->is_array()) return "\"notifications\" \"clear\" needs a list of ids in \"ids\"";
      std::vector<std::string> list;
      // Every id is checked before anything starts, so one bad entry means nothing is deleted. An
      // empty list passes.
      for (const Json& id : *ids) {
        if (!id.is_string()) return "\"notifications\" \"clear\": every id is text";
        list.push_back(id.get<std::string>());
      }
      fire(Guarded(log->notifications, log, op, [&notifications, list] { return notifications.ClearNotifs(list); }));
    } else {
      return "\"notifications\" needs an \"op\": refresh or clear";
    }
    return std::nullopt;
  });

  driver.AddStateSection("friends", [root, log]() -> Json {
    if (root() == nullptr) return nullptr;
    di::DiContainer& container = root()->Container();
    const social::FriendManager& friends = container.Resolve<social::FriendManager>();
    const server::ServerData& serverData = container.Resolve<server::ServerData>();
    // Stays null until a list has been read, so a script can tell "not read yet" from an empty
    // friend list.
    Json list = nullptr;
    if (friends.CachedFriendList) {
      list = Json::array();
      for (const backend::Friend& f : friends.CachedFriendList->Friends)
        list.push_back({{"userId", f.User.Id}, {"username", f.User.Username}, {"state", static_cast<int>(f.State)}});
    }
    Json invitations = Json::array();
    // An invitation without a channel message is still listed, with an empty sender; the reject
    // operation skips such entries.
    for (const social::FriendManager::Pair& invitation : friends.GetInvitationsSentForMe())
      invitations.push_back({{"from", invitation.channelMessage ? invitation.channelMessage->SenderId : std::string()},
                             {"team", invitation.deserializedContent.content.value_or("")}});
    return {{"username", serverData.Session ? serverData.Session->Username : std::string()},
            {"list", list},
            {"invitations", invitations},
            {"done", log->friends.done},
            {"failed", log->friends.failed}};
  });

  driver.AddStateSection("notifications", [root, log]() -> Json {
    if (root() == nullptr) return nullptr;
    const auto& notifications = root()->Container().Resolve<social::NakamaNotificationManager>();
    Json cached = nullptr;
    if (notifications.CachedNotifs()) {
      cached = Json::array();
      for (const backend::Notification& n : notifications.CachedNotifs()->Notifications)
        cached.push_back({{"id", n.Id}, {"code", n.Code}, {"senderId", n.SenderId}});
    }
    return {{"cached", cached}, {"done", log->notifications.done}, {"failed", log->notifications.failed}};
  });
}

}  // namespace tilvane::driver
