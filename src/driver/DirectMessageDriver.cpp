/*
 * Lets a script join direct channels, send messages over the game's socket and read what arrived.
 * A command checks its fields and starts a coroutine, so its own answer says only that the work
 * began; the outcome lands later in a shared log, which the state section turns into JSON. Attach
 * subscribes that log to the socket's messages and Detach ends the subscription. Outside that span
 * the commands are refused and the section is null.
 */
#include "driver/DirectMessageDriver.h"

#include <mutex>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "app/services/CoroutineHandler.h"
#include "driver/ScriptDriver.h"
#include "platform/backend/ISocket.h"
#include "platform/di/DiContainer.h"
#include "server/ServerData.h"

namespace tilvane::driver {

using Json = nlohmann::json;

// The mutex covers the three lists, which the socket's handler, the routines and the state section
// share. Detach leaves the lists as they are, so a later Attach goes on adding to the earlier
// entries.
struct DirectMessageDriver::Log {
  std::mutex mutex;
  Json received = Json::array();
  Json sent = Json::array();
  Json failed = Json::array();
  server::ServerData* serverData = nullptr;
  server::LockFreeEvent<backend::ChannelMessage>::Id subscription = 0;

  // Takes the mutex itself, and std::mutex is not recursive, so a caller must not hold it already.
  void Fail(const std::string& to, const std::string& error) {
    std::lock_guard lock(mutex);
    failed.push_back({{"to", to}, {"error", error}});
  }
};

namespace {

using LogPtr = std::shared_ptr<DirectMessageDriver::Log>;

// Direct channels name both of their users; rooms and groups do not.
bool IsDirect(const backend::ChannelMessage& message) { return !message.UserIdOne.empty(); }

// Returns the error text, or nullopt once userId is filled; on an error userId is left untouched.
std::optional<std::string> ReadUserId(const Json& command, const char* field, std::string& userId) {
  const auto found = command.find(field);
  if (found == command.end() || !found->is_string() || found->get<std::string>().empty())
    return "\"" + command.value("cmd", std::string()) + "\" needs a user id in \"" + field + "\"";
  userId = found->get<std::string>();
  return std::nullopt;
}

async::Task<> Join(server::ServerData& serverData, LogPtr log, std::string with) {
  try {
    co_await serverData.GetDirectChatChannelWithUser(with);
  } catch (const std::exception& e) {
    log->Fail(with, e.what());
  }
}

// The log and both texts are taken by value, so the coroutine frame keeps them alive across its
// suspensions after the command has returned.
async::Task<> Send(server::ServerData& serverData, LogPtr log, std::string to, std::string content) {
  try {
    const backend::Channel channel = co_await serverData.GetDirectChatChannelWithUser(to);
    backend::ISocket* socket = co_await serverData.GetSocket();
    const backend::ChannelMessageAck ack = co_await socket->WriteChatMessageAsync(channel.Id, content);
    // Locked only after the last co_await, so the mutex is never held while suspended. If a later
    // step throws, leaving the try block unlocks it before the handler calls Fail.
    std::lock_guard lock(log->mutex);
    log->sent.push_back({{"to", to}, {"messageId", ack.MessageId}});
  } catch (const std::exception& e) {
    log->Fail(to, e.what());
  }
}

}  // namespace

DirectMessageDriver::DirectMessageDriver(ScriptDriver& driver, std::function<app::GameRoot*()> root)
    : _log(std::make_shared<Log>()), _root(std::move(root)) {
  // The routines run on the game's coroutine handler, so they end with the game.
  auto start = [this](async::Task<> routine) {
    _root()->Container().Resolve<app::CoroutineHandler>().FireCoroutine(std::move(routine));
  };
  driver.RegisterCommand("directChat", [this, start](const Json& c) -> std::optional<std::string> {
    std::string with;
    if (auto error = ReadUserId(c, "with", with)) return error;
    if (!_log->serverData) return "the game has not started";
    start(Join(*_log->serverData, _log, with));
    return std::nullopt;
  });
  driver.RegisterCommand("directMessage", [this, start](const Json& c) -> std::optional<std::string> {
    std::string to;
    if (auto error = ReadUserId(c, "to", to)) return error;
    const auto content = c.find("content");
    if (content == c.end() || !content->is_object()) return "\"directMessage\" needs an object in \"content\"";
    if (!_log->serverData) return "the game has not started";
    // The object travels as its JSON text, and the receiving handler parses it back: {"a":1} is
    // listed there as an object again, not as a string.
    start(Send(*_log->serverData, _log, to, content->dump()));
    return std::nullopt;
  });
  driver.AddStateSection("directMessages", [log = _log]() -> Json {
    std::lock_guard lock(log->mutex);
    if (!log->serverData) return nullptr;
    const std::string self = log->serverData->Session ? log->serverData->Session->UserId : std::string();
    Json joined = Json::array();
    // Lists the other side of each channel: for users "a" and "b" with self "a", it adds "b".
    for (const backend::Channel& channel : log->serverData->DirectChatChannels)
      joined.push_back(channel.UserIdOne == self ? channel.UserIdTwo : channel.UserIdOne);
    return {{"joined", joined}, {"received", log->received}, {"sent", log->sent}, {"failed", log->failed}};
  });
}

DirectMessageDriver::~DirectMessageDriver() { Detach(); }

void DirectMessageDriver::Attach(app::GameRoot& root) {
  // Drops an earlier subscription first, so attaching twice does not list each message twice.
  Detach();
  server::ServerData& serverData = root.Container().Resolve<server::ServerData>();
  // The handler holds the log, not the driver: a message raised while the driver goes still has a home.
  _log->subscription = serverData.OnSocketMsgRcvd.Add([log = _log](const backend::ChannelMessage& message) {
    if (!IsDirect(message)) return;
    // With exceptions turned off, text that is not JSON gives a discarded value, and the raw text
    // is listed instead.
    Json content = Json::parse(message.Content, nullptr, false);
    if (content.is_discarded()) content = message.Content;
    std::lock_guard lock(log->mutex);
    log->received.push_back({{"channelId", message.ChannelId}, {"senderId", message.SenderId}, {"content", content}});
  });
  std::lock_guard lock(_log->mutex);
  _log->serverData = &serverData;
}

void DirectMessageDriver::Detach() {
  server::ServerData* serverData = nullptr;
  {
    std::lock_guard lock(_log->mutex);
    // Taking the pointer out makes a second Detach do nothing. The lock ends before Remove, so
    // this thread does not hold the handler's mutex while it changes the event.
    serverData = std::exchange(_log->serverData, nullptr);
  }
  if (serverData) serverData->OnSocketMsgRcvd.Remove(std::exchange(_log->subscription, 0));
}

}  // namespace tilvane::driver
