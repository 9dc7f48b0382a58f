/*
 * Runs the loss warnings as a queue with one card on screen at a time. A request filters, sorts
 * and caps the injected entities into `_eligibleWarnings`, and ShowNextWarning takes them from the
 * front. A close reported to OnWarningClosed moves the queue on until it runs dry and the reset
 * ends the sequence. `_isShowingWarnings` spans the whole sequence and turns further requests
 * away, while `_currentDisplayingWarning` tells the live card's close from a stale one.
 */
#include "level_scene/WarningSystemManager.h"

#include <algorithm>

#include "level_scene/BaseWarningController.h"
#include "level_scene/BaseWarningEntity.h"
#include "level_scene/LiveEventWarningViews.h"
#include "live_events/CoreGameLiveEventsManager.h"
#include "live_events/framework/BaseLiveEventManager.h"
#include "app/config/DesignConfigs.h"
#include "platform/di/Injector.h"
#include "server/ConfigsManager.h"

namespace tilvane::level {

void WarningSystemManager::Inject(di::Injector& in) {
  std::vector<BaseWarningEntity*> warnings;
  server::ConfigsManager* configs = nullptr;
  const app::DesignConfigs* design = nullptr;
  in(warnings).Optional(design).Optional(configs).Optional(_coreGameLiveEvents);
  if (warnings.empty()) return;
  // A directly bound design wins over the one from the configs manager. With neither, the cap is 0
  // and the entities can contribute combined cards only.
  if (design == nullptr && configs != nullptr) design = &configs->GetConfigOfType<app::DesignConfigs>();
  SetWarnings(std::move(warnings), design != nullptr ? design->customWarningCount : 0);
}

void WarningSystemManager::SetWarnings(std::vector<BaseWarningEntity*> warnings, std::int32_t customWarningCount) {
  _warnings = std::move(warnings);
  _customWarningCount = std::max(customWarningCount, 0);
}

bool WarningSystemManager::FindAndDisplayWarnings(app::CoreLevelContext context, const board::LevelEndingData& ending) {
  // Recorded before the early returns, so a request that is turned away still counts.
  Requests.push_back(context);
  if (_warnings.empty()) return WarningsToShow;
  if (_isShowingWarnings) return false;
  // Conditions are asked afresh each time: the combined card rebuilds its lines as it answers.
  std::vector<BaseWarningEntity*> single;
  std::vector<BaseWarningEntity*> combined;
  for (BaseWarningEntity* warning : _warnings) {
    if (!warning->HasMeetCondition(context, ending)) continue;
    (warning->GetPriority() < BaseWarningEntity::CombinedPriority ? single : combined).push_back(warning);
  }
  // Stable, so equal priorities keep their binding order. With a cap of 2, single warnings of
  // priority 5, 1 and 3 come out as 1 and 3; the combined cards are appended after the cut and do
  // not count towards it.
  std::stable_sort(single.begin(), single.end(),
                   [](BaseWarningEntity* a, BaseWarningEntity* b) { return a->GetPriority() < b->GetPriority(); });
  // Only shrinks: resizing a shorter list up to the cap would pad it with null pointers, which
  // ShowNextWarning would then dereference.
  if (single.size() > static_cast<std::size_t>(_customWarningCount)) single.resize(_customWarningCount);
  _eligibleWarnings = std::move(single);
  _eligibleWarnings.insert(_eligibleWarnings.end(), combined.begin(), combined.end());
  if (_eligibleWarnings.empty()) return ShowCoreGameWarning(context);
  _isShowingWarnings = true;
  ShowNextWarning();
  return true;
}

bool WarningSystemManager::IsAnyWarningAvailable(app::CoreLevelContext context, const board::LevelEndingData& ending) {
  if (_warnings.empty()) return WarningsToShow;
  return std::any_of(_warnings.begin(), _warnings.end(),
                     [&](BaseWarningEntity* warning) { return warning->HasMeetCondition(context, ending); }) ||
         HasCoreGameWarning(context);
}

bool WarningSystemManager::HasCoreGameWarning(app::CoreLevelContext context) const {
  if (_coreGameLiveEvents == nullptr || !_coreGameLiveEvents->HasWarning(context)) return false;
  const std::string_view id =
      LiveEventWarningViews::ViewId(_coreGameLiveEvents->FirstEventActiveInCoreGame(context)->GetEventType());
  return std::none_of(_warnings.begin(), _warnings.end(),
                      [id](const BaseWarningEntity* warning) { return warning->GetViewId() == id; });
}

bool WarningSystemManager::ShowCoreGameWarning(app::CoreLevelContext context) {
  if (!HasCoreGameWarning(context)) return false;
  // A null result or another kind of view fails the cast, and the state stays untouched. On
  // success the queue is empty, so closing this card ends the sequence.
  auto* view = dynamic_cast<BaseWarningController*>(_coreGameLiveEvents->ShowWarning(context));
  if (view == nullptr) return false;
  _isShowingWarnings = true;
  _currentDisplayingWarning = view;
  return true;
}

void WarningSystemManager::ShowNextWarning() {
  if (_eligibleWarnings.empty()) {
    ResetWarningSystem();
    _currentDisplayingWarning = nullptr;
    return;
  }
  BaseWarningEntity* next = _eligibleWarnings.front();
  _eligibleWarnings.erase(_eligibleWarnings.begin());
  _currentDisplayingWarning = next->CreateWarning();
}

void WarningSystemManager::ResetWarningSystem() {
  _isShowingWarnings = false;
  _eligibleWarnings.clear();
  // The pointer is cleared before CloseWarning, so a close reported back to OnWarningClosed no
  // longer matches and cannot start another card.
  if (BaseWarningController* current = _currentDisplayingWarning) {
    _currentDisplayingWarning = nullptr;
    current->CloseWarning();
  }
}

void WarningSystemManager::OnWarningClosed(BaseWarningController* warning) {
  if (warning != _currentDisplayingWarning) return;  // closed by a reset, which ended the sequence
  _currentDisplayingWarning = nullptr;
  ShowNextWarning();
}

}  // namespace tilvane::level
