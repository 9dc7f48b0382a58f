/*
 * Asks the server for its time and for rival accounts, and turns each outcome into one of the
 * caller's callbacks. A connection test keeps its state in a shared record, so whichever of the
 * answer and the optional timer comes first decides the result. The account search notes when it
 * began and holds back a quick success, while failures skip that wait. An unbound service takes
 * the same failure path as a failed request.
 */
#include "live_events/races/KnightRaceNetwork.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <utility>

#include "app/config/KnightRaceConfig.h"
#include "app/services/DateTime.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "server/BackendRequestSender.h"
#include "server/ILoadingOverlay.h"
#include "server/RPCFunctionManager.h"

namespace tilvane::live_events {
namespace {

// One connection test: its callbacks and its two flags, shared by the answer and the time-out only.
struct ConnectionTest {
  KnightRaceNetwork::OnServerTime onSuccess;
  KnightRaceNetwork::OnFailure onFailure;
  bool hasTestConnectionTimeOutReached = false;
  bool hasResponseBeenRecieved = false;
};

// Holds its own share of the test, so the record outlives TestConnection, which returns while the
// delay is still running.
async::Task<> FailAfter(std::shared_ptr<ConnectionTest> test, float seconds) {
  co_await async::Delay(seconds);
  // Raised even when the answer has already come; the other flag then keeps onFailure from being
  // called a second time.
  test->hasTestConnectionTimeOutReached = true;
  if (!test->hasResponseBeenRecieved && test->onFailure) test->onFailure();
}

async::Task<> DeliverAfter(double seconds, std::function<void()> deliver) {
  if (seconds > 0) co_await async::Delay(seconds);
  deliver();
}

// Rounds to the nearest whole second, so 10.6 s becomes 11 s and a fraction never reaches the
// race's time stamps.
core::TimePoint ToInstant(const app::DateTime& time) {
  return core::TimePoint{std::chrono::seconds{std::llround(time.ToUnixSeconds())}};
}

}  // namespace

void KnightRaceNetwork::Inject(di::Injector& in) {
  in.Optional(_rpcFunctionManager).Optional(_requestSender).Optional(_loading).Optional(_config);
}

int KnightRaceNetwork::FirstTimeLeadingSeconds() const { return _config ? _config->firstTimeLeadingSeconds : 0; }

void KnightRaceNetwork::StartLoading(bool forMatchMake, float timeOut) {
  if (!_loading) return;
  if (forMatchMake)
    _loading->StartLoading(false, true, timeOut, false, true);
  else
    _loading->StartLoading();
}

void KnightRaceNetwork::FinishLoading() {
  if (_loading) _loading->FinishLoading();
}

void KnightRaceNetwork::TestConnection(OnServerTime onSuccess, OnFailure onFailure, bool showLoading,
                                       bool stopLoadingOnFinish, float customTimeOut) {
  if (showLoading) StartLoading(false, 0.0f);
  auto test = std::make_shared<ConnectionTest>();
  test->onSuccess = std::move(onSuccess);
  test->onFailure = std::move(onFailure);
  if (customTimeOut > 0) FailAfter(test, customTimeOut).Forget();

  const auto answer = [this, test, stopLoadingOnFinish](std::optional<core::TimePoint> time) {
    // Set before the time-out check and before any callback, so the timer finds the test answered
    // whatever the callback does.
    test->hasResponseBeenRecieved = true;
    if (test->hasTestConnectionTimeOutReached) return;  // the time-out has already failed the test
    if (time) {
      if (test->onSuccess) test->onSuccess(*time);
    } else if (test->onFailure) {
      test->onFailure();
    }
    if (stopLoadingOnFinish) FinishLoading();
  };
  // Goes through the same closure as a real answer, so the overlay is hidden here too; onFailure
  // then runs before TestConnection returns.
  if (!_rpcFunctionManager) {
    answer(std::nullopt);
    return;
  }
  _rpcFunctionManager->GetServerTimeLocal([answer](app::DateTime time) { answer(ToInstant(time)); },
                                          [answer] { answer(std::nullopt); });
}

void KnightRaceNetwork::GetRandomAccounts(OnAccounts onSuccess, OnAccountsFailure onFailure,
                                          GetRandomAccountsPayloadDTO payload, bool shouldShowLoading) {
  const int leadingSeconds = FirstTimeLeadingSeconds();
  const double startedAt = core::Time::CurrentTime();
  // The overlay's time-out is 10 s longer than the minimum wait, so a success held back to that
  // minimum still arrives under it: with 5 leading seconds it is 15.
  if (shouldShowLoading) StartLoading(true, static_cast<float>(leadingSeconds + 10));

  // Hides the overlay before calling back, so a callback that opens a screen or starts another
  // search does not have its own overlay closed.
  auto fail = [this, onFailure, shouldShowLoading](GetRandomAccountsErrorResponse error) {
    if (shouldShowLoading) FinishLoading();
    if (onFailure) onFailure(error);
  };
  if (!_requestSender) {
    fail(GetRandomAccountsErrorResponse::None);
    return;
  }
  auto succeed = [this, onSuccess, fail, shouldShowLoading, leadingSeconds, startedAt](backend::RpcResult reply) {
    auto users = ParseGetRandomAccountsResponse(reply.Payload);
    if (!users) {
      fail(GetRandomAccountsErrorResponse::GeneralError);
      return;
    }
    const double waited = core::Time::CurrentTime() - startedAt;
    // Waits only for the rest of the minimum: with 5 leading seconds, a reply after 2 s waits 3
    // more, and one after 7 s gives -2 and skips the delay. The accounts are moved out on
    // delivery, so this closure can run only once.
    DeliverAfter(leadingSeconds - waited, [this, onSuccess, shouldShowLoading, users = std::move(*users)]() mutable {
      if (shouldShowLoading) FinishLoading();
      if (onSuccess) onSuccess(std::move(users));
    }).Forget();
  };
  _requestSender
      ->ImplicitPayloadSend(
          payload, GetRandomAccountsRpc,
          [fail](server::ErrorCode code) { fail(ParseGetRandomAccountsError(code.Content)); }, std::move(succeed))
      .Forget();
}

}  // namespace tilvane::live_events
