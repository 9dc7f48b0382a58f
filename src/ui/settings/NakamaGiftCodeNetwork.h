// Redeems gift codes through the common RPC sender ("claim gift code"), with the loading overlay up for the
// call. A success reply that cannot be read whole is a failure "0": nothing is granted from half a reply.
// Neither the code nor the reply is logged. The object may go while a call runs: its answer is then dropped.
#pragma once
#include <memory>

#include "platform/di/Interfaces.h"
#include "ui/settings/IGiftCodeNetwork.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class BackendRequestSender;
}

namespace tilvane::ui {

class UIEventManager;

class NakamaGiftCodeNetwork final : public IGiftCodeNetwork {
 public:
  using Interfaces = di::Interfaces<IGiftCodeNetwork>;
  // The error code a success reply that cannot be read is treated as.
  static constexpr const char* UnreadableReplyCode = "0";

  ~NakamaGiftCodeNetwork() override { *_alive = false; }

  void Inject(di::Injector& in);
  void CheckGiftCode(const std::string& giftCode, OnSuccess onGiftCodeSuccess, OnFailure onGiftCodeFailed) override;

 private:
  server::BackendRequestSender* _nakamaRequestSender = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::ui
