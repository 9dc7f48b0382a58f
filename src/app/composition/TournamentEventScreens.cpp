/*
 * Forwards the live events' screen requests to the UI kit and reads level candidates from the
 * level index. Every target is injected as optional: without it a plain request does nothing, a
 * request with a close callback runs that callback at once, and the level list is empty.
 */
#include "app/composition/TournamentEventScreens.h"

#include "level_scene/selection/LevelModelManager.h"
#include "platform/di/Injector.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::app {

namespace {

void ShowRewardsCanvas(ui::RewardsCanvasController::Factory* canvas, const std::vector<ShopItem>& items,
                       std::function<void()> onClose) {
  if (!canvas) {
    // With no canvas there is nothing to close, so the callback runs here; otherwise a flow
    // waiting for it would stall. An empty callback must be skipped, since calling one throws.
    if (onClose) onClose();
    return;
  }
  canvas->Create(items, std::move(onClose));
}

}  // namespace

void MedalRaceScreens::Inject(di::Injector& in) {
  in.Optional(_messages).Optional(_uiEventManager).Optional(_rewardsCanvas);
}

void MedalRaceScreens::ShowMedalRaceWinFirstThreeMessage(const std::string& title, const std::string& place) {
  // The empty function fills the close callback's place; nobody waits for this message.
  if (_messages) _messages->Show(ui::UIMessage::ShowMedalRaceWinFirstThreeMessage, title, place, std::function<void()>{});
}

void MedalRaceScreens::ShowMedalRaceLotteryDateMessage(const std::string& lotteryDate, const std::string& tickets,
                                                       std::function<void()> onClose) {
  if (!_messages) {
    if (onClose) onClose();
    return;
  }
  _messages->Show(ui::UIMessage::ShowMedalRaceLotteryDateMessage, lotteryDate, tickets, std::move(onClose));
}

void MedalRaceScreens::ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClose) {
  ShowRewardsCanvas(_rewardsCanvas, items, std::move(onClose));
}

void MedalRaceScreens::ShowLoading() {
  if (_uiEventManager) _uiEventManager->StartLoading();
}

void MedalRaceScreens::HideLoading() {
  if (_uiEventManager) _uiEventManager->FinishLoading(false);
}

void NLScreens::Inject(di::Injector& in) { in.Optional(_rewardsCanvas); }

void NLScreens::ShowRewards(const std::vector<ShopItem>& items, std::function<void()> onClose) {
  ShowRewardsCanvas(_rewardsCanvas, items, std::move(onClose));
}

void NLLevelSource::Inject(di::Injector& in) { in.Optional(_levelModelManager); }

std::vector<live_events::NLLevelCandidate> NLLevelSource::GetLevels(int lastLevelLimit) {
  std::vector<live_events::NLLevelCandidate> levels;
  if (!_levelModelManager) return levels;
  for (const board::LevelModelVersions& entry : _levelModelManager->GetLevelDataContainer().levelData) {
    // The limit is inclusive: with 50, level 50 stays and 51 is skipped. Skipping instead of
    // stopping means the index needs no order.
    if (entry.levelNumber > lastLevelLimit) continue;
    // An entry that yields no model is left out, so the result may be shorter than the index.
    if (auto model = _levelModelManager->GetLevelModelData(entry.versions))
      levels.push_back({entry.levelNumber, std::move(*model)});
  }
  return levels;
}

}  // namespace tilvane::app
