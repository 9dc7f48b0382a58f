// The one path by which features call a game RPC and learn whether it succeeded. Each call ends in
// exactly one of the two callbacks: onSuccess for a reply whose envelope says success, onFailure with the
// envelope's code for one that does not, and with "0" when no reply came (no connection, time-out, an
// error of the backend client) or when the envelope cannot be read (not a JSON object, "success" not true
// or false; a missing "code" reads as "0", a missing "success" as false). The envelope's two keys are matched
// exactly ("Success" is not "success"). A network failure never throws to the caller; an error raised inside a
// callback ends the returned task faulted, after the loading was finished. The sender does not wait for a
// connection.
//
// Order of one send with loading: start loading, the RPC, then on a reply finish loading and evaluate the
// envelope; when the exchange fails (the call cannot start, the wait ends with an error, finishing the loading
// throws) the failure callback runs with "0" first and the loading is finished after it, so the failure is
// shown while the loading indication still is. Only the id is logged, never the payload (it may hold player
// text) nor the session.
//
// A payload record is written by the feature's own writer when it has one (a `ToWireText(dto)` found with the
// record's type), otherwise as a stored record (storage/RecordText.h).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "server/ResponeStatus.h"
#include "storage/RecordText.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {

class ILoadingOverlay;

class ServerData;

class BackendRequestSender {
 public:
  using OnFailure = std::function<void(ErrorCode)>;
  using OnSuccess = std::function<void(backend::RpcResult)>;
  using Loading = std::function<void()>;

  void Inject(di::Injector& in);

  async::Task<> ExplicitRequest(std::string rpcID, OnFailure onFailure, OnSuccess onSuccess, Loading startLoading,
                                Loading finishLoading);
  async::Task<> ExplicitRequestWithLoading(std::string rpcID, OnFailure onFailure, OnSuccess onSuccess);
  template <class TPayload>
  async::Task<> ExplicitPayloadSend(const TPayload& dto, std::string rpcID, OnFailure onFailure, OnSuccess onSuccess,
                                    Loading startLoading, Loading finishLoading) {
    return Send(PayloadText(dto), std::move(rpcID), std::move(onFailure), std::move(onSuccess),
                std::move(startLoading), std::move(finishLoading), true);
  }
  template <class TPayload>
  async::Task<> ImplicitPayloadSend(const TPayload& dto, std::string rpcID, OnFailure onFailure, OnSuccess onSuccess) {
    return Send(PayloadText(dto), std::move(rpcID), std::move(onFailure), std::move(onSuccess), {}, {}, false);
  }
  // Reads the envelope and calls one callback. A reply whose envelope cannot be read is a failure "0".
  static void EvaluateResponse(const OnFailure& onFailure, const OnSuccess& onSuccess, const backend::RpcResult& response);

 private:
  template <class TPayload>
  static std::string PayloadText(const TPayload& dto) {
    if constexpr (requires { ToWireText(dto); }) {
      return ToWireText(dto);
    } else {
      return storage::ToJsonText(dto);
    }
  }

  // `explicitLoading`: the failure callback runs before the loading is finished; the silent form logs first.
  async::Task<> Send(std::optional<std::string> payload, std::string rpcID, OnFailure onFailure, OnSuccess onSuccess,
                     Loading startLoading, Loading finishLoading, bool explicitLoading);

  ServerData* _serverData = nullptr;
  ILoadingOverlay* _uiEventManager = nullptr;
};

}  // namespace tilvane::server
