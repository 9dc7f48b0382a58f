/*
 * Decides which live-event warnings apply when a level is about to be lost, and creates their
 * cards. Injection gives each entity its event manager and, through the base, the container.
 * HasMeetCondition then asks the manager, in some cases together with what the level collected,
 * and CreateWarning resolves the view by its name. The combined entity also stores the lines it
 * gathered, so its Items are those of the latest HasMeetCondition call.
 */
#include "level_scene/WarningEntities.h"

#include <stdexcept>

#include "app/config/LevelDifficulty.h"
#include "app/config/WarningConfig.h"
#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/LevelModel.h"
#include "level_scene/BaseWarningController.h"
#include "level_scene/LiveEventsCollection.h"
#include "ui/kit/UIHelper.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"

namespace tilvane::level {
namespace {

// Rekeys counts from an enum to its number, the form the live events take. Amounts are copied as
// they are, zeros included, and an empty map gives an empty result.
template <class Key>
live_events::CollectedPieces ByNumber(const std::map<Key, std::int32_t>& counts) {
  live_events::CollectedPieces pieces;
  for (const auto& [key, amount] : counts) pieces.emplace(static_cast<std::int32_t>(key), amount);
  return pieces;
}

}  // namespace

// Derived Inject methods call this first; without the stored container CreateWarning has nothing
// to resolve from.
void WarningEntityBase::Inject(di::Injector& in) { _container = &in.Container(); }

BaseWarningController* WarningEntityBase::CreateWarning() {
  // The view is looked up only when a card is made, so a missing binding shows up here and not at
  // injection.
  auto* factory = _container->TryResolve<BaseWarningController::Factory>(_viewId);
  if (factory == nullptr) throw std::out_of_range("[Warnings]: no warning view is bound as \"" + _viewId + "\"");
  return factory->Create();
}

void PassWarningEntity::Inject(di::Injector& in) {
  WarningEntityBase::Inject(in);
  in(_levelModel);
  if (_isRewardPass) {
    // The local has the concrete manager type because the injector resolves by the type it is
    // handed. The shared base pointer then lets HasMeetCondition treat both passes alike.
    live_events::RewardPassManager* manager = nullptr;
    in(manager);
    _manager = manager;
  } else {
    live_events::SeasonPassManager* manager = nullptr;
    in(manager);
    _manager = manager;
  }
}

bool PassWarningEntity::HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData& ending) {
  // The two passes count their items separately, so the flag that picked the manager must also
  // pick the count.
  const int items = _isRewardPass ? ending.NumberOfCollectedRewardPassItems : ending.NumberOfCollectedSeasonPassItems;
  return _manager->IsActiveInCoreGame(context, false) &&
         _manager->DoesCompleteStepWithCollectedItems(static_cast<app::LevelDifficulty>(_levelModel->difficulty),
                                                      context, items);
}

void InstantShowDownWarningEntity::Inject(di::Injector& in) {
  WarningEntityBase::Inject(in);
  in(_manager);
}

bool InstantShowDownWarningEntity::HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData&) {
  // Being active in this level is enough; what the level collected plays no part.
  return _manager->IsActiveInCoreGame(context, false);
}

void NewMissionWarningEntity::Inject(di::Injector& in) {
  WarningEntityBase::Inject(in);
  in(_manager)(_sessionDataContainer);
}

bool NewMissionWarningEntity::HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData&) {
  // A maximum of 0 or less has to be ruled out first: a total of 0 and a score of 0 would
  // otherwise already satisfy the comparison below.
  if (!_manager->IsEventActive() || !_manager->IsActiveInCoreGame(context, false) ||
      _manager->GetCurrentSeenStepMaxTotalScore() <= 0)
    return false;
  const auto& collected = _sessionDataContainer->GetData<board::CollectiveItemsData>();
  const int score = _manager->ScoreToIncrease(context, ByNumber(collected.NumberOfCollectedBeads),
                                              ByNumber(collected.NumberOfCollectedExplosives));
  // Reaching the maximum exactly counts. With a maximum of 100 and a total of 80, a score of 20
  // warns and 19 does not.
  return _manager->GetTotalScore() + score >= _manager->GetCurrentSeenStepMaxTotalScore();
}

void SuperBallWarningEntity::Inject(di::Injector& in) {
  WarningEntityBase::Inject(in);
  in(_manager);
}

bool SuperBallWarningEntity::HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData&) {
  // As with the showdown, an active event is the whole condition.
  return _manager->IsActiveInCoreGame(context, false);
}

void MultipleWarningEntity::Inject(di::Injector& in) {
  WarningEntityBase::Inject(in);
  // The icon helper and the session data may be absent: icons the events left blank then stay
  // blank, and no collected explosives are reported.
  in(_events)(_config).Optional(_uiHelper).Optional(_sessionDataContainer);
}

bool MultipleWarningEntity::HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData& ending) {
  // Starts afresh, or lines from an earlier call would appear twice.
  _items.clear();
  live_events::LeaveWarningLevel level{.numberOfCollectedSeasonPassItems = ending.NumberOfCollectedSeasonPassItems,
                                       .numberOfCollectedRewardPassItems = ending.NumberOfCollectedRewardPassItems};
  if (_sessionDataContainer != nullptr)
    level.collectedExplosives =
        ByNumber(_sessionDataContainer->GetData<board::CollectiveItemsData>().NumberOfCollectedExplosives);
  for (auto& [type, item] : _events->GetWarningItems(context, level)) {
    if (item.iconSprite.empty() && _uiHelper != nullptr) item.iconSprite = _uiHelper->GetLiveEventIcon(type);
    // An event without a configured text still counts and shows its icon.
    if (item.multipleText.empty()) item.multipleText = _config->WarningTextOf(static_cast<std::int32_t>(type));
    // The filter looks at the show flag, the count and the cross, so the icon and text filled in
    // above do not affect whether a line is kept.
    if (IsShownInMultipleWarning(item)) _items.push_back(std::move(item));
  }
  return !_items.empty();
}

MultipleWarningTexts MultipleWarningEntity::Texts() const {
  return {_config->progressionOnlyText, _config->positionOnlyText, _config->positionAndProgressText,
          _config->connectorText};
}

}  // namespace tilvane::level
