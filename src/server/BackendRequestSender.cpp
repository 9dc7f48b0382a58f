/*
 * Sends RPCs over the current session and turns each outcome into one of two callbacks. The
 * request methods here only prepare arguments for Send, which makes the call and treats anything
 * thrown on the way as code "0". A reply that arrives goes on to EvaluateResponse, where its
 * `success` field decides which callback runs.
 */
#include "server/BackendRequestSender.h"

#include "app/services/LogHelper.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ServerData.h"
#include "server/ILoadingOverlay.h"

namespace tilvane::server {

using app::LogHelper;

// The overlay is optional and may stay null, which is why the loading callbacks test for it.
void BackendRequestSender::Inject(di::Injector& in) { in(_serverData).Optional(_uiEventManager); }

// {"success":true} reaches `onSuccess` with the whole reply; {"success":false,"code":12} reaches
// `onFailure` with "12". `onFailure` may be empty, but `onSuccess` is called unchecked and must be
// set.
void BackendRequestSender::EvaluateResponse(const OnFailure& onFailure, const OnSuccess& onSuccess,
                                            const backend::RpcResult& response) {
  const auto fail = [&](std::string code) {
    if (onFailure) onFailure(ErrorCode{std::move(code)});
  };
  const auto envelope = json::Parse(response.Payload);
  if (!envelope || !envelope->is_object()) {
    LogHelper::WriteError("[BackendRequestSender]: RPC \"" + response.Id + "\": the reply is not a JSON object");
    return fail("0");
  }
  // A missing or null field counts as failure, without the log line that a wrong type gets.
  bool success = false;
  if (const json::Json* value = json::Find(*envelope, "success"); value && !value->is_null()) {
    if (!value->is_boolean()) {
      LogHelper::WriteError("[BackendRequestSender]: RPC \"" + response.Id + "\": field \"success\" is not true or false");
      return fail("0");
    }
    success = value->get<bool>();
  }
  if (success) {
    onSuccess(response);
    return;
  }
  // Strings and whole numbers are taken as codes; anything else, such as 1.5 or no field, stays
  // "0".
  std::string code = "0";
  if (const json::Json* value = json::Find(*envelope, "code")) {
    if (value->is_string()) code = value->get<std::string>();
    else if (value->is_number_integer()) code = std::to_string(value->get<std::int64_t>());
  }
  fail(std::move(code));
}

async::Task<> BackendRequestSender::ExplicitRequest(std::string rpcID, OnFailure onFailure, OnSuccess onSuccess,
                                                    Loading startLoading, Loading finishLoading) {
  return Send(std::nullopt, std::move(rpcID), std::move(onFailure), std::move(onSuccess), std::move(startLoading),
              std::move(finishLoading), true);
}

async::Task<> BackendRequestSender::ExplicitRequestWithLoading(std::string rpcID, OnFailure onFailure,
                                                               OnSuccess onSuccess) {
  // Copied to a local so that the callbacks hold the overlay pointer and not `this`.
  ILoadingOverlay* ui = _uiEventManager;
  Loading start = [ui] {
    if (ui) ui->StartLoading();
  };
  Loading finish = [ui] {
    if (ui) ui->FinishLoading(false);
  };
  return ExplicitRequest(std::move(rpcID), std::move(onFailure), std::move(onSuccess), std::move(start),
                         std::move(finish));
}

// Parameters are taken by value, since they must survive in the coroutine's frame while the reply
// is awaited.
async::Task<> BackendRequestSender::Send(std::optional<std::string> payload, std::string rpcID, OnFailure onFailure,
                                         OnSuccess onSuccess, Loading startLoading, Loading finishLoading,
                                         bool explicitLoading) {
  std::optional<backend::RpcResult> response;
  std::string error;
  try {
    if (startLoading) startLoading();
    LogHelper::WriteLog("[BackendRequestSender]: Sending RPC " + rpcID);
    // Thrown to join the common failure path below, so a missing session is reported like a failed
    // call.
    if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("no backend session");
    auto call = _serverData->Client->RpcAsync(*_serverData->Session, rpcID, payload);
    backend::RpcResult reply = co_await std::move(call);
    // The reply counts only once the loading is finished: a finish that throws is a failed exchange.
    if (finishLoading) finishLoading();
    response = std::move(reply);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!response) {
    const std::string line = "[BackendRequestSender]: RPC " + rpcID + " failed: " + error;
    // An explicit request is logged after its failure callback, others before it.
    if (!explicitLoading) LogHelper::WriteError(line);
    if (onFailure) onFailure(ErrorCode{"0"});
    if (explicitLoading) LogHelper::WriteError(line);
    // On failure the loading ends after `onFailure`, whereas on success it ends before
    // `onSuccess`.
    if (finishLoading) finishLoading();
    co_return;
  }
  // Outside the try, so an exception from a callback reaches whoever awaits the task and is not
  // mistaken for a failed call.
  EvaluateResponse(onFailure, onSuccess, *response);
}

}  // namespace tilvane::server
