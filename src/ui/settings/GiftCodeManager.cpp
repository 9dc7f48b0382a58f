#include "ui/settings/GiftCodeManager.h"

#include <algorithm>

#include "economy/shop/RewardManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "platform/di/Injector.h"
#include "server/IGameReloader.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"
#include "storage/TasksData.h"
#include "ui/settings/IGiftCodeNetwork.h"

namespace tilvane::ui {

void GiftCodeManager::Inject(di::Injector& in) {
  in(_rewardManager)(_playerPrefsManager)(_giftCodeNetwork)
      .Optional(_gameStateManager)
      .Optional(_squidGameMissionsManager)
      .Optional(_newSquidGameMissionsManager)
      .Optional(_nlManager);
}

void GiftCodeManager::CheckGiftCode(const std::string& giftCode, std::function<void(const GiftCode&)> onGiftCodeSuccess,
                                    std::function<void(const std::string&)> onGiftCodeFailed) {
  _giftCodeNetwork->CheckGiftCode(
      giftCode,
      [this, onGiftCodeSuccess](const GiftCode& code) {
        ClaimGiftCodeReward(code);
        if (onGiftCodeSuccess) onGiftCodeSuccess(code);
      },
      std::move(onGiftCodeFailed));
}

void GiftCodeManager::ClaimGiftCodeReward(const GiftCode& giftCode) {
  switch (giftCode.giftCodeType) {
    case GiftCodeType::Resource:
      _rewardManager->GrantGiftCodeReward(giftCode.shopItems);
      return;
    case GiftCodeType::Progression: break;
    case GiftCodeType::None:
    default: return;
  }
  _rewardManager->GrantGiftCodeReward(giftCode.shopItems);
  if (_squidGameMissionsManager != nullptr && _squidGameMissionsManager->IsClientDataActive())
    _squidGameMissionsManager->SetScore(giftCode.squidScore);
  if (_newSquidGameMissionsManager != nullptr && _newSquidGameMissionsManager->IsClientDataActive())
    _newSquidGameMissionsManager->SetScore(giftCode.newSquidScore);
  if (_nlManager != nullptr && _nlManager->IsActive()) _nlManager->SetMedals(giftCode.nlMedals);
  storage::CoreGameData& core = *_playerPrefsManager->CoreGameData;
  if (giftCode.levelNumber > 0 && core.CurrentLevel() < giftCode.levelNumber) core.SetCurrentLevel(giftCode.levelNumber);
  SaveNewTaskNumber(giftCode.taskNumber);
  SaveOutOfOrderTaskNumbers(giftCode.outOfOrderTaskNumbers);
  _playerPrefsManager->RewardData->SetShowAccountRetrievedMessage(true);
  if (_gameStateManager != nullptr) _gameStateManager->ReloadGame(true, ReloadDelayMilliseconds);
}

void GiftCodeManager::SaveNewTaskNumber(int taskNumber) {
  storage::TasksData& tasks = *_playerPrefsManager->TasksData;
  if (taskNumber <= 0 || tasks.LastDoneTaskNumber() >= taskNumber) return;
  const auto below = [taskNumber](int number) { return number < taskNumber; };
  std::vector<int> outOfOrder = tasks.OutOfOrderDoneTasks();
  std::erase_if(outOfOrder, below);
  std::vector<int> incomplete = tasks.IncompleteDoublePartTasks();
  std::erase_if(incomplete, below);
  tasks.SetOutOfOrderDoneTasks(std::move(outOfOrder));
  tasks.SetIncompleteDoublePartTasks(std::move(incomplete));
  tasks.SetLastDoneTaskNumber(taskNumber);  // saves the lists with it
}

void GiftCodeManager::SaveOutOfOrderTaskNumbers(const std::vector<int>& taskNumbers) {
  storage::TasksData& tasks = *_playerPrefsManager->TasksData;
  for (const int number : taskNumbers) {
    const std::vector<int>& done = tasks.OutOfOrderDoneTasks();
    if (number > tasks.LastDoneTaskNumber() && std::find(done.begin(), done.end(), number) == done.end())
      tasks.AddOutOfOrderTask(number);
  }
}

bool GiftCodeManager::ShouldShowAccountRetrieved() {
  storage::RewardData& reward = *_playerPrefsManager->RewardData;
  if (!reward.ShowAccountRetrievedMessage()) return false;
  reward.SetShowAccountRetrievedMessage(false);
  return true;
}

}  // namespace tilvane::ui
