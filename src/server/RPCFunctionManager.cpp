/*
 * Fetches the server time through one coroutine, FetchSeconds, and hands it out as callbacks or as
 * an awaited value. FetchSeconds turns a missing session, an unreadable reply and an impossible
 * date into exceptions; each public form catches them, logs them and reports failure in its own
 * way. The forms wait for a connection first, since FetchSeconds does not wait and throws without
 * a client and session.
 */
#include "server/RPCFunctionManager.h"

#include <charconv>
#include <stdexcept>

#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "app/services/NetworkHelper.h"
#include "platform/async/Waits.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerConstants.h"
#include "server/ServerData.h"

namespace tilvane::server {

using app::DateTime;
using app::DateTimeKind;
using app::LogHelper;

void RPCFunctionManager::Inject(di::Injector& in) {
  in(_serverData).Optional(_coroutineHandler).Optional(_networkHelper);
}

DateTime RPCFunctionManager::Epoch2string(std::int64_t epoch, DateTimeKind kind) {
  // The limits are worked out in seconds and tested before the multiplication, so `epoch *
  // TicksPerSecond` cannot overflow and the sum stays between 0 and MaxTicks. An epoch of 0 gives
  // 1970-01-01 00:00:00, and 86400 the day after.
  constexpr std::int64_t maxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
  constexpr std::int64_t minSeconds = -DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
  if (epoch > maxSeconds || epoch < minSeconds) throw std::out_of_range("the time is beyond the calendar");
  return {DateTime::UnixEpochTicks + epoch * DateTime::TicksPerSecond, kind};
}

std::optional<std::int64_t> RPCFunctionManager::ParseSeconds(const std::string& payload) {
  std::int64_t seconds = 0;
  // std::from_chars skips no spaces, takes no plus sign and stops at the first character that does
  // not fit, so the end must be checked too. "1700000000" passes; "12.5" stops at the point and is
  // refused, as are " 5", "+5" and numbers beyond 64 bits.
  const auto [end, error] = std::from_chars(payload.data(), payload.data() + payload.size(), seconds);
  if (payload.empty() || error != std::errc() || end != payload.data() + payload.size()) return std::nullopt;
  return seconds;
}

async::Task<std::int64_t> RPCFunctionManager::FetchSeconds() {
  if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("no backend session");
  auto call = _serverData->Client->RpcAsync(*_serverData->Session, ServerConstants::ServerTimeRpcId, std::nullopt);
  const backend::RpcResult reply = co_await std::move(call);
  const auto seconds = ParseSeconds(reply.Payload);
  if (!seconds) throw std::runtime_error("the server time is not a whole number");
  // Called just for its range check. Callers can then convert the seconds again without an
  // exception, which GetServerTime relies on when it converts outside its try block.
  Epoch2string(*seconds, DateTimeKind::Utc);  // beyond the calendar: a failed fetch
  co_return *seconds;
}

void RPCFunctionManager::GetRemoteServerTime(std::function<void(DateTime, std::int64_t)> onComplete, OnFail onFail) {
  auto routine = GetServerTime(std::move(onComplete), std::move(onFail));
  // The handler is optional; without it the routine runs as a detached task with the same
  // callbacks.
  if (_coroutineHandler) {
    _coroutineHandler->FireCoroutine(std::move(routine));
  } else {
    std::move(routine).Forget();
  }
}

async::Task<> RPCFunctionManager::GetServerTime(std::function<void(DateTime, std::int64_t)> onComplete,
                                                OnFail onFail) {
  while (!_serverData->IsConnected()) co_await async::NextFrame();
  std::optional<std::int64_t> seconds;
  try {
    auto fetch = FetchSeconds();
    seconds = co_await std::move(fetch);
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[RPCFunctionManager]: Server time fetch failed: ") + e.what());
  }
  // The callbacks run outside the try block, so an exception thrown by onComplete is not logged as
  // a failed fetch and does not lead to onFail as well.
  if (!seconds) {
    if (onFail) onFail();
    co_return;
  }
  if (onComplete) onComplete(Epoch2string(*seconds, DateTimeKind::Utc), *seconds);
}

void RPCFunctionManager::GetServerTimeLocal(OnComplete onComplete, OnFail onFail) {
  GetServerTimeTask(true, std::move(onComplete), std::move(onFail)).Forget();
}

void RPCFunctionManager::GetServerTimeNotLocal(OnComplete onComplete, OnFail onFail) {
  GetServerTimeTask(false, std::move(onComplete), std::move(onFail)).Forget();
}

// For a server time of 12:00 UTC on a device two hours ahead, `local` gives 14:00 and the other
// form 12:00. As above, one outcome is reported, after the try block has ended.
async::Task<> RPCFunctionManager::GetServerTimeTask(bool local, OnComplete onComplete, OnFail onFail) {
  if (!_serverData->IsConnected()) co_await _serverData->WaitToConnect();
  std::optional<DateTime> time;
  try {
    auto fetch = FetchSeconds();
    const std::int64_t seconds = co_await std::move(fetch);
    // Both forms are tagged local: the local one is the device zone's wall clock, the other the UTC one.
    time = local ? Epoch2string(seconds, DateTimeKind::Utc).ToLocalTime() : Epoch2string(seconds, DateTimeKind::Local);
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[RPCFunctionManager]: Server time fetch failed: ") + e.what());
  }
  if (!time) {
    if (onFail) onFail();
    co_return;
  }
  if (onComplete) onComplete(*time);
}

// No value stands for a connection that did not come in time and for a failed fetch alike; just
// the latter is logged here. The timeout limits the wait for the connection, not the fetch that
// follows.
async::Task<std::optional<DateTime>> RPCFunctionManager::GetServerTime(bool localTime, double connectionTimeout) {
  if (!_serverData->IsConnected()) {
    if (connectionTimeout == 0) co_return std::nullopt;
    if (connectionTimeout < 0) {
      co_await _serverData->WaitToConnect();
    } else {
      // The timeout is in seconds and the wait takes whole milliseconds: 2.5 becomes 2500.
      auto wait = _serverData->WaitToConnect(static_cast<int>(connectionTimeout * 1000));
      if (!co_await std::move(wait)) co_return std::nullopt;
    }
  }
  try {
    auto fetch = FetchSeconds();
    const std::int64_t seconds = co_await std::move(fetch);
    const DateTime utc = Epoch2string(seconds, DateTimeKind::Utc);
    co_return localTime ? utc.ToLocalTime() : utc;
  } catch (const std::exception& e) {
    LogHelper::WriteError(std::string("[RPCFunctionManager]: Server time fetch failed: ") + e.what());
  }
  co_return std::nullopt;
}

}  // namespace tilvane::server
