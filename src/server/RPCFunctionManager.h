// The server's clock, asked with the RPC "servertime" (seconds since 1970 as a decimal text), in the forms
// its callers want. Times are 64-bit in every form; a reply that is not a whole number, or is beyond the
// calendar, is a failed fetch. No form retries: a failure is reported once and the caller asks again.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "app/services/DateTime.h"
#include "app/services/IServerTimeSource.h"
#include "platform/di/Interfaces.h"
#include "platform/async/Task.h"

namespace tilvane::app {
class CoroutineHandler;
class NetworkHelper;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class ServerData;

class RPCFunctionManager final : public app::IServerTimeSource {
 public:
  using Interfaces = di::Interfaces<app::IServerTimeSource>;
  using OnComplete = std::function<void(app::DateTime)>;
  using OnFail = std::function<void()>;

  void Inject(di::Injector& in);

  // A routine stepped once per frame: waits for a connection without limit, then fetches.
  void GetRemoteServerTime(std::function<void(app::DateTime, std::int64_t)> onComplete, OnFail onFail);
  // The device zone's wall clock at the server's time.
  void GetServerTimeLocal(OnComplete onComplete, OnFail onFail);
  // The UTC wall clock, tagged as local time.
  void GetServerTimeNotLocal(OnComplete onComplete, OnFail onFail);
  // A timeout of 0 gives no value at once without a connection; a negative one waits without limit.
  async::Task<std::optional<app::DateTime>> GetServerTime(bool localTime, double connectionTimeout);
  // The shell's server clock: the UTC time, waiting for the connection without limit.
  async::Task<std::optional<app::DateTime>> FetchServerTime() override { return GetServerTime(false, -1); }

  // 1970-01-01 00:00:00 of the kind plus `epoch` seconds; std::out_of_range beyond the calendar.
  static app::DateTime Epoch2string(std::int64_t epoch, app::DateTimeKind kind);
  // The whole reply as a signed decimal, or nothing.
  static std::optional<std::int64_t> ParseSeconds(const std::string& payload);

 private:
  async::Task<> GetServerTime(std::function<void(app::DateTime, std::int64_t)> onComplete, OnFail onFail);
  async::Task<> GetServerTimeTask(bool local, OnComplete onComplete, OnFail onFail);
  async::Task<std::int64_t> FetchSeconds();

  ServerData* _serverData = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::NetworkHelper* _networkHelper = nullptr;
};

}  // namespace tilvane::server
