// The network side of the events against simulated rivals (the two races, the lava quest, the instant
// showdown): a connection test that answers with the server's time, and the rival search, the remote
// procedure "get random accounts". One object for the application; main thread only.
//
// Every call keeps its own callbacks, counter and flags: two searches or two tests in flight each end in
// their own callbacks, exactly once, and a late answer is dropped, never handed to a later caller.
//
// - TestConnection answers onSuccess(server time as an instant) or onFailure. With `customTimeOut` > 0 the
//   test fails after that many seconds of game time without an answer; the answer that comes later is
//   dropped. `showLoading` shows the default loading overlay first, `stopLoadingOnFinish` hides it after
//   the answer (the time-out leaves it to the overlay's own time-out).
// - GetRandomAccounts never delivers a success earlier than `firstTimeLeadingSeconds` (KnightRaceConfig)
//   of game time after the call, so the match-making shows for at least that long; a failure is delivered
//   at once, as the error value its code names (GeneralError for a code that names none, or for a reply
//   that cannot be read).
#pragma once
#include <functional>

#include "live_events/races/GetRandomAccountsRecords.h"
#include "platform/core/Clock.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct KnightRaceConfig;
}
namespace tilvane::server {
class BackendRequestSender;
class ILoadingOverlay;
class RPCFunctionManager;
}  // namespace tilvane::server

namespace tilvane::live_events {

class KnightRaceNetwork {
 public:
  using OnServerTime = std::function<void(core::TimePoint)>;
  using OnFailure = std::function<void()>;
  using OnAccounts = std::function<void(GetRandomAccountsResponseDTO)>;
  using OnAccountsFailure = std::function<void(GetRandomAccountsErrorResponse)>;

  void Inject(di::Injector& in);

  void TestConnection(OnServerTime onSuccess, OnFailure onFailure, bool showLoading, bool stopLoadingOnFinish,
                      float customTimeOut = 0.0f);
  void GetRandomAccounts(OnAccounts onSuccess, OnAccountsFailure onFailure, GetRandomAccountsPayloadDTO payload,
                         bool shouldShowLoading);

 private:
  int FirstTimeLeadingSeconds() const;
  void StartLoading(bool forMatchMake, float timeOut);
  void FinishLoading();

  server::RPCFunctionManager* _rpcFunctionManager = nullptr;
  server::BackendRequestSender* _requestSender = nullptr;
  server::ILoadingOverlay* _loading = nullptr;
  const app::KnightRaceConfig* _config = nullptr;
};

}  // namespace tilvane::live_events
