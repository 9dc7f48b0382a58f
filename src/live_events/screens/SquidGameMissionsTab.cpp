/*
 * Fills a missions tab with cards and step marks and plays a mission's points into the score.
 * Start builds everything; each card gets the tab's pointer and a rebuild callback, and its points
 * come back through SquidGameCardTraits::Fly into IncreaseScore. The injected services are
 * optional, so the methods check for the ones they use. `_currentScore` is the number on display,
 * which trails the stored score until UpdateScore's count has ended.
 */
#include "live_events/screens/SquidGameMissionsTab.h"

#include "live_events/screens/MissionLeagueMissionCardImpl.h"

#include "live_events/SquidGameMissionsManager.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "social/ReferralManager.h"
#include "storage/SquidGameData.h"
#include "storage/SquidGameMissionState.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

using MissionType = app::SquidGameMissionType;

// This league flies the points icon alone, so the extra icon is ignored.
void SquidGameCardTraits::Fly(Tab& tab, engine::Transform& icon, engine::GameObject* extraIcon,
                              std::function<void()> landed) {
  (void)extraIcon;
  tab.IncreaseScore(icon, std::move(landed));
}

// Emits the card's members for these traits in this file, which is why the manager, data and tab
// types have to be complete here.
template class MissionLeagueMissionCard<SquidGameCardTraits>;

// ---- game tab

void SquidGamePopupMainTabController::Inject(di::Injector& in) {
  in.Optional(_data).Optional(_missions).Optional(_cardFactory);
}

void SquidGamePopupMainTabController::Start() {
  if (_data) {
    // Taken over directly, so opening the tab shows the score without counting up from 0.
    _currentScore = _data->Score();
    if (scoreText) scoreText->SetText(std::to_string(_currentScore));
    if (descriptionText)
      descriptionText->SetText(
          text::Format(MissionLeagueText(_data->Strings(), descriptionString), _data->WeekNumber(), _data->TotalWeeks()));
  }
  CreateMissionCards();
  SetupStepCheckmarks(true);
}

void SquidGamePopupMainTabController::CreateMissionCards() {
  if (cardsContainer)
    for (engine::Transform* child : std::vector<engine::Transform*>(cardsContainer->transform().Children()))
      engine::Destroy(child->gameObject());
  _cards.clear();
  if (!_missions || !_cardFactory) return;
  for (const app::SquidGameMission* mission : _missions->GetUnDisappearedMissions(true)) {
    const storage::SquidGameMissionState* state = _missions->GetMissionState(*mission);
    if (!state || (mission->disappearWhenDone && state->isDone)) continue;
    // The card's destroy action rebuilds the whole list, which destroys the calling card along
    // with its siblings; a card must not count on itself after calling it.
    SquidGameMissionCardController* card = _cardFactory->Create([this] { CreateMissionCards(); }, mission);
    if (!card) continue;
    card->mainTabController = this;
    card->popupController = popupController;
    if (cardsContainer) card->transform().SetParent(&cardsContainer->transform(), false);
    card->transform().SetLocalScale({1, 1, 1});
    _cards.push_back(card);
  }
}

void SquidGamePopupMainTabController::SetupStepCheckmarks(bool instantiate) {
  if (!_missions) return;
  if (instantiate) {
    for (engine::GameObject* mark : _checkmarks) engine::Destroy(*mark);
    _checkmarks.clear();
    const std::size_t count = _missions->GetMissions().size();
    for (std::size_t i = 0; i < count; ++i) {
      if (checkmarkTemplate.empty() || !engine::Resources::HasTemplate(checkmarkTemplate)) break;
      _checkmarks.push_back(&engine::Resources::Instantiate(
          checkmarkTemplate, checkmarksContainer ? &checkmarksContainer->transform() : nullptr));
    }
  }
  // Marks fill from the left and are not tied to particular missions: with 5 marks and 2 missions
  // done, marks 0 and 1 light up; with 6 done, all 5 do.
  int done = 0;
  for (const app::SquidGameMission* mission : _missions->GetAllMissions())
    if (const auto* state = _missions->GetMissionState(*mission); state && state->isDone) ++done;
  for (std::size_t i = 0; i < _checkmarks.size(); ++i) {
    const auto& children = _checkmarks[i]->transform().Children();
    if (!children.empty()) children.front()->gameObject().SetActive(static_cast<int>(i) < done);
  }
}

void SquidGamePopupMainTabController::IncreaseScore(engine::Transform& currencyIconTransform, std::function<void()> onComplete) {
  if (!scoreIcon) {
    UpdateScore();
    SetupStepCheckmarks(false);
    if (onComplete) onComplete();
    return;
  }
  engine::Transform* icon = &currencyIconTransform;
  // The icon belongs to the card, so its place is remembered and given back after the flight.
  const engine::Vector3 start = icon->Position();
  gui::DOMove(*icon, scoreIcon->transform().Position(), scoreAnimation.duration)
      .SetDelay(scoreAnimation.delay)
      .SetEase(scoreAnimation.ease)
      .OnComplete([this, icon, start, onComplete = std::move(onComplete)] {
        icon->SetPosition(start);
        // The callback comes last, when the icon is back, the count has begun and the marks are up
        // to date.
        UpdateScore();
        SetupStepCheckmarks(false);
        if (onComplete) onComplete();
      });
  gui::DOScale(*icon, scoreAnimationDegree, scoreAnimation.duration)
      .SetDelay(scoreAnimation.delay)
      .SetEase(scoreAnimation.ease)
      .OnComplete([icon] { icon->SetLocalScale({1, 1, 1}); });
}

void SquidGamePopupMainTabController::UpdateScore() {
  if (!_data) return;
  const int target = _data->Score();
  tween::Virtual<float>(static_cast<float>(_currentScore), static_cast<float>(target), 1.0f, [this](float value) {
    // The cast cuts off decimals, so adding 0.5 rounds to the nearest: 14.6 shows as 15, and the
    // count ends exactly on the target.
    _currentScore = static_cast<int>(value + 0.5f);
    if (scoreText) scoreText->SetText(std::to_string(_currentScore));
  }).SetTarget(this);
}

}  // namespace tilvane::live_events
