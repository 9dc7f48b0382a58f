// Tells the player that their account was found again (after a reinstall). The saved request is only read to
// decide, so it survives a choice that another item wins; it is cleared when the message is shown.
#pragma once
#include <cstdint>

#include "live_events/ActionHandler.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::meta {

class ShowAccountRetrievedActionHandler final : public live_events::ActionHandler {
 public:
  void Inject(di::Injector& in) { in(_playerPrefsManager)(_uiMessageManager); }

  bool ShouldRun() override { return _playerPrefsManager->RewardData->ShowAccountRetrievedMessage(); }
  std::int32_t GetPriority() override { return 5; }

 protected:
  void OnRun() override {
    _playerPrefsManager->RewardData->SetShowAccountRetrievedMessage(false);
    _uiMessageManager->Show(ui::UIMessage::ShowAccountRetrieved);
  }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  ui::UIMessageManager* _uiMessageManager = nullptr;
};

}  // namespace tilvane::meta
