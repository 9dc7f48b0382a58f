/*
 * Fills the popup once at start from the project's state, the design configs and the stored update
 * data, then leaves the rest to two button handlers. Start picks which button and title are
 * visible, and each handler ends by closing the popup. The reward amount is read through one
 * helper, so the texts and the grant use the same config field.
 */
#include "ui/settings/UpdatePopupController.h"

#include <string>

#include "app/config/DesignConfigs.h"
#include "app/config/Language.h"
#include "app/services/ProjectData.h"
#include "app/services/UpdateManager.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/ResourceManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "server/ConfigsManager.h"
#include "storage/NetworkData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UpdateData.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::ui {
namespace {

// The game's number for the selected locale (1 English, 3 Persian...); 0 when none matches.
int SelectedLanguage(const app::StringDatabase* strings) {
  if (strings == nullptr) return 0;
  const std::string_view code = strings->SelectedLocaleCode();
  // Tries the numbers in ascending order and returns the first whose locale code equals the
  // selected one.
  for (int language = 1; language <= 14; ++language)
    if (app::CustomLocalizedStringLanguageExtension::ToLocaleCode(static_cast<app::Language>(language)) == code)
      return language;
  return 0;
}

}  // namespace

void UpdatePopupController::Inject(di::Injector& in) {
  // These four are used without a null check, while the optional ones below are tested before each
  // use.
  in(_uiEventManager)(_playerPrefsManager)(_uiMessageManager)(_projectData)
      .Optional(_updateManager)
      .Optional(_resourceManager)
      .Optional(_configsManager)
      .Optional(_stringDatabase);
}

int UpdatePopupController::UpdateReward() const {
  // Without a configs manager the amount is 0, and the texts show "0".
  return _configsManager ? _configsManager->GetConfigOfType<app::DesignConfigs>().updateReward : 0;
}

void UpdatePopupController::Start() {
  const std::string reward = std::to_string(UpdateReward());
  if (rewardAmountText) rewardAmountText->SetText(reward);
  if (updateButtonRewardAmountText) updateButtonRewardAmountText->SetText(reward);
  if (descriptionText && _playerPrefsManager->NetworkData)
    descriptionText->SetText(_playerPrefsManager->NetworkData->GetUpdateData().GetDescription(SelectedLanguage(_stringDatabase)));
  const bool newVersion = _projectData->IsNewVersionAvailable();
  // A newer version takes precedence: if both conditions hold, only the update is offered and the
  // pending flag stays set.
  const bool rewardPending = !newVersion && _projectData->ShouldReceiveUpdateReward;
  if (updateButton) updateButton->gameObject().SetActive(newVersion);
  if (updateTitle) updateTitle->SetActive(newVersion);
  if (rewardButton) rewardButton->gameObject().SetActive(rewardPending);
  if (rewardTitle) rewardTitle->SetActive(rewardPending);
  _uiEventManager->SetButtonListener(updateButton, [this] { OnUpdateClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(rewardButton, [this] { OnRewardClicked(); }, true, 0.5f);
}

void UpdatePopupController::OnUpdateClicked() {
  if (_updateManager) _updateManager->OpenAppPageInMarket();
  ClosePopup();
}

void UpdatePopupController::OnRewardClicked() {
  // Cleared before the message is acknowledged: the reward is taken once.
  _projectData->ShouldReceiveUpdateReward = false;
  const int reward = UpdateReward();
  // The callback captures copies of the pointer and the amount, not this popup, because ClosePopup
  // runs right after Show and the message's button may be pressed later.
  economy::ResourceManager* resources = _resourceManager;
  _uiMessageManager->Show(UIMessage::ShowUpdateReward, reward, [resources, reward] {
    if (resources) resources->GrantItem(app::ResourceType::Coin, reward);
  });
  ClosePopup();
}

}  // namespace tilvane::ui
