/*
 * Copies the level's pass-piece counts at injection, decides per pass whether its frame belongs on
 * this popup, and applies both in Start. Start reads nothing but these stored values, so injection
 * has to come first.
 */
#include "level_scene/popups/WinCanvasCollectiveItemAddOnController.h"

#include <string>

#include "app/services/CoreMetaData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"

namespace tilvane::level {
namespace {

// The list is fetched before the tests, but the null check precedes its use, so a pass without a
// current list counts as not collecting.
bool CollectsHere(live_events::BaseSeasonPassManager& pass, app::CoreLevelContext context) {
  const app::SeasonPassStepList* list = pass.GetProgressionList();
  return pass.IsEventActive() && list && list->stepProgressionType == app::StepProgressionType::CollectiveItems &&
         pass.IsEventActiveInContext(context);
}

}  // namespace

void WinCanvasCollectiveItemAddOnController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  app::CoreMetaData* meta = nullptr;
  live_events::SeasonPassManager* seasonPass = nullptr;
  live_events::RewardPassManager* rewardPass = nullptr;
  in(session)(meta)(seasonPass)(rewardPass);
  const auto& ending = session->GetData<board::LevelEndingData>();
  _seasonPassItems = ending.NumberOfCollectedSeasonPassItems;
  _rewardPassItems = ending.NumberOfCollectedRewardPassItems;
  // Each pass is judged separately, so both frames, one or neither can show.
  _showsSeasonPass = CollectsHere(*seasonPass, meta->CoreLevelContext);
  _showsRewardPass = CollectsHere(*rewardPass, meta->CoreLevelContext);
}

void WinCanvasCollectiveItemAddOnController::Start() {
  // Texts are filled even when their frame is about to be hidden; a count of 0 shows as "0" and
  // does not hide the frame.
  if (seasonPassText != nullptr) seasonPassText->SetText(std::to_string(_seasonPassItems));
  if (rewardPassText != nullptr) rewardPassText->SetText(std::to_string(_rewardPassItems));
  if (seasonPassFrame != nullptr) seasonPassFrame->SetActive(_showsSeasonPass);
  if (rewardPassFrame != nullptr) rewardPassFrame->SetActive(_showsRewardPass);
}

}  // namespace tilvane::level
