/*
 * Sends a code as an RPC and turns the reply into one of the caller's two callbacks. Both reply
 * handlers check a shared flag that the destructor clears, since the request is not awaited and
 * can outlive this object.
 */
#include "ui/settings/NakamaGiftCodeNetwork.h"

#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "server/BackendRequestSender.h"
#include "server/ServerConstants.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void NakamaGiftCodeNetwork::Inject(di::Injector& in) { in(_nakamaRequestSender)(_uiEventManager); }

void NakamaGiftCodeNetwork::CheckGiftCode(const std::string& giftCode, OnSuccess onGiftCodeSuccess,
                                          OnFailure onGiftCodeFailed) {
  // Copying the shared_ptr keeps the flag itself readable after the destructor has set it to
  // false.
  auto alive = _alive;
  // The loading callbacks capture this pointer, not the object, so they can still take the overlay
  // down when the answer is dropped.
  UIEventManager* loading = _uiEventManager;
  auto failed = [alive, onGiftCodeFailed](server::ErrorCode code) {
    if (*alive && onGiftCodeFailed) onGiftCodeFailed(code.Content);
  };
  auto succeeded = [alive, onGiftCodeSuccess, onGiftCodeFailed](backend::RpcResult reply) {
    if (!*alive) return;
    const std::optional<GiftCode> code = ReadGiftCodeResponse(reply.Payload);
    if (!code) {
      if (onGiftCodeFailed) onGiftCodeFailed(UnreadableReplyCode);
      return;
    }
    if (onGiftCodeSuccess) onGiftCodeSuccess(*code);
  };
  _nakamaRequestSender
      ->ExplicitPayloadSend(GiftCodePayload{giftCode}, server::ServerConstants::ClaimGiftCodeRpcId, std::move(failed),
                            std::move(succeeded), [loading] { loading->StartLoading(false, false, 0.0f, false, false); },
                            [loading] { loading->FinishLoading(false); })
      .Forget();
}

}  // namespace tilvane::ui
