/*
 * Plays the medal reward of a won NL level as a chain of callbacks. Injection reads the reward and
 * the extra moves, Start splits them between two texts and animates the sum, and AfterCount goes
 * on to the lucky bet and the submission report. Without the extra group or the reward text, the
 * chain starts at AfterCount.
 */
#include "level_scene/popups/NLWinCanvasMedalRewardController.h"

#include <string>

#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "level_scene/popups/NLWinCanvasLuckyBetController.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/UIMessageManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

void NLWinCanvasMedalRewardController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  // The message manager is optional, so it's checked for null before use; the other three are used
  // unchecked.
  in(session)(_nlManager)(_uiEventManager).Optional(_messages);
  const auto& ending = session->GetData<board::LevelEndingData>();
  _reward = ending.NLMedalReward;
  // Moves bought in the level earn no medals.
  _moves = ending.LastBoughtExtraMove < 1 ? session->GetData<board::LevelData>().RemainingMoves() : 0;
}

void NLWinCanvasMedalRewardController::Start() {
  if (_moves == 0 && extraMoveReward != nullptr) extraMoveReward->SetActive(false);
  // The reward already includes the moves: with a reward of 12 and 3 moves the texts start at 9
  // and "+3", and the count runs from 9 to 12.
  if (rewardText != nullptr) rewardText->SetText(std::to_string(_reward - _moves));
  if (extraText != nullptr) extraText->SetText("+" + std::to_string(_moves));
  if (extraMoveGroup == nullptr || rewardText == nullptr) {
    AfterCount();
    return;
  }
  gui::CanvasGroup* group = extraMoveGroup;
  group->alpha = 0.0f;
  const board::AnimationConfig fade = extraRewardFadeAnimation;
  gui::DOFade(*group, 1.0f, fade.Duration).SetDelay(fade.Delay).OnComplete([this, group, fade] {
    _uiEventManager->UpdateTextNumber(*rewardText, _reward - _moves, _reward, {}, [this, group, fade] {
      gui::DOFade(*group, 0.0f, fade.Duration).SetDelay(fade.Delay).OnComplete([this] { AfterCount(); });
    });
  });
}

// CheckLuckyBet also removes the doubling group when no bet runs, so it must come before
// InitializeLuckyBet. Both paths end in the report, which waits for the doubling if there is one.
void NLWinCanvasMedalRewardController::AfterCount() {
  if (luckyBet != nullptr && luckyBet->CheckLuckyBet()) {
    luckyBet->InitializeLuckyBet([this] { ReportFailedSubmission(); });
    return;
  }
  ReportFailedSubmission();
}

void NLWinCanvasMedalRewardController::ReportFailedSubmission() {
  if (_nlManager->IsScoreSubmissionFailed) {
    // Cleared even when there is no message manager, so one failure isn't reported again by a
    // later popup.
    _nlManager->IsScoreSubmissionFailed = false;
    if (_messages != nullptr) _messages->ShowErrorMessage(ScoreSubmissionFailedMessage);
  }
}

}  // namespace tilvane::level
