/*
 * Fills the standings once at start while the view has zero scale, then lets the connection answer
 * decide what becomes visible. Start draws from the manager's helper and data; ShowMode then picks
 * one mode from the race's status and grows the view to the scale Start saved. Both buttons hand
 * over to the manager and the map flow and leave through CloseEnclosingPopup. Late answers check
 * the _alive token, which OnDestroy clears, and a Ref to the view.
 */
#include "live_events/screens/RaceMiniPopupController.h"

#include <algorithm>

#include "app/services/GameState.h"
#include "app/services/IGameStateManager.h"
#include "live_events/races/KnightRaceHelper.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/KnightRaceNetwork.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/screens/RaceManagerInject.h"
#include "live_events/screens/RaceMapFlowRelay.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "social/IProfileAvatars.h"
#include "storage/KnightRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::live_events {

void RaceMiniPopupController::Inject(di::Injector& in) {
  _manager = InjectRaceManager(in, _race);
  RaceMapFlowRelay* relay = nullptr;
  in.Optional(_flow).Optional(relay);
  // A flow bound in this view's own container wins; the relay serves when there is none. With
  // neither, _flow stays null and the button callbacks skip it.
  if (_flow == nullptr) _flow = relay;
  in.Optional(_network).Optional(_gameStateManager).Optional(_playerPrefsManager).Optional(_avatars);
  in.Optional(_uiEventManager).Optional(_messages);
}

KnightRaceMiniPopupPersonData* RaceMiniPopupController::Place(int rank) {
  for (KnightRaceMiniPopupPersonData& place : personContainers)
    if (place.ranking == rank) return &place;
  return nullptr;
}

void RaceMiniPopupController::Start() {
  auto bind = [this](gui::Button* button, void (RaceMiniPopupController::*action)()) {
    if (button == nullptr) return;
    const engine::Ref<RaceMiniPopupController> self(this);
    auto press = [self, action] {
      if (RaceMiniPopupController* view = self.Get()) (view->*action)();
    };
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(button, press);
    else
      button->onClick.Add(press);
  };
  bind(startContestButton, &RaceMiniPopupController::OnStartContest);
  bind(claimRewardButton, &RaceMiniPopupController::OnClaimReward);
  // Invisible until the mode is known.
  _scale = transform().LocalScale();
  // The template's scale is saved first because ShowMode grows back to it; saved after this line
  // it would be zero and the view would never appear.
  transform().SetLocalScale({0, 0, 0});
  if (_manager)
    for (ui::TimerController* timer : timerControllers)
      if (timer)
        _subscriptions.Add(_manager->RemainingTime.Subscribe([timer](const std::chrono::seconds& remaining) { timer->Setup(remaining); }));
  // Cleared for all places up front: the loop over rivals sets the cross just on places a rival
  // takes, so the player's place or an empty one would keep the template's state.
  for (KnightRaceMiniPopupPersonData& place : personContainers)
    if (place.crossImage) place.crossImage->SetActive(false);
  KnightRaceHelper* helper = _manager ? _manager->Helper() : nullptr;
  storage::KnightRaceData* data = _manager ? _manager->Data() : nullptr;
  int userRank = 0;
  if (helper && data) {
    const app::KnightRaceRanks ranks = helper->GetKnightRaceRanks(*data);
    userRank = ranks.userRank;
    if (KnightRaceMiniPopupPersonData* place = Place(ranks.userRank)) {
      const std::string avatar = _playerPrefsManager && _playerPrefsManager->SettingsData ? _playerPrefsManager->SettingsData->AvatarUrl() : "";
      if (place->avatarController && _avatars) _avatars->SetupProfileAvatar(*place->avatarController, avatar);
      if (place->scoreText) {
        place->scoreText->SetText(std::to_string(helper->GetUserScore(*data)));
        place->scoreText->color = userScoreTextMaterial;
      }
      if (place->backGroundImage) place->backGroundImage->sprite = userPersonBG;
    }
    // The index is the rival's number and the value its rank. With userRank 2 and botsRanks {1,
    // 3}, rival 0 fills the place with ranking 1 and rival 1 the one with ranking 3, whatever
    // their order in personContainers.
    for (std::size_t i = 0; i < ranks.botsRanks.size(); ++i) {
      KnightRaceMiniPopupPersonData* place = Place(ranks.botsRanks[i]);
      if (place == nullptr) continue;
      const int bot = static_cast<int>(i);
      if (place->avatarController && _avatars) _avatars->SetupProfileAvatar(*place->avatarController, helper->GetBotAvatarUrl(bot, *data));
      const bool knockedOut = _race == RaceKind::Space && helper->IsUserEliminated(bot, *data);
      if (place->scoreText) {
        place->scoreText->SetText(knockedOut ? std::string("-") : std::to_string(helper->GetBotScore(bot, *data)));
        place->scoreText->color = botScoreTextMaterial;
      }
      if (place->backGroundImage) place->backGroundImage->sprite = botPersonBG;
      if (place->crossImage) place->crossImage->SetActive(knockedOut);
    }
  }
  // All three lists are hidden before one is shown, so an object that stands in two lists is
  // visible when either rank is the player's.
  for (auto* list : {&firstRankObjects, &secondRankObjects, &thirdRankObjects})
    for (engine::GameObject* object : *list)
      if (object) object->SetActive(false);
  const std::vector<engine::GameObject*>* shown = userRank == 1   ? &firstRankObjects
                                                  : userRank == 2 ? &secondRankObjects
                                                  : userRank == 3 ? &thirdRankObjects
                                                                  : nullptr;
  if (shown)
    for (engine::GameObject* object : *shown)
      if (object) object->SetActive(true);
  // Must be set before the test and the direct ShowMode call below: ShowMode returns at once
  // without it, and the view would stay at zero scale.
  _isSetup = true;
  if (_network == nullptr) {
    ShowMode(false);
    return;
  }
  auto alive = std::weak_ptr<bool>(_alive);
  const engine::Ref<RaceMiniPopupController> self(this);
  _network->TestConnection(
      [alive, self](core::TimePoint) {
        if (auto token = alive.lock(); token && *token && self) self->ShowMode(true);
      },
      [alive, self] {
        if (auto token = alive.lock(); token && *token && self) self->ShowMode(false);
      },
      false, false, ConnectionTimeOut);
}

// Can run more than once: each call hides the four modes, shows one and replaces the running
// tween. A missing manager counts as no connection. A status other than reward or in competition,
// a lost race included, falls to the offer.
void RaceMiniPopupController::ShowMode(bool connected) {
  if (!_isSetup) return;
  for (engine::GameObject* mode : {inContestMode, preActiveMode, rewardMode, noConnectionMode})
    if (mode) mode->SetActive(false);
  engine::GameObject* shown = noConnectionMode;
  if (connected && _manager) {
    switch (_manager->GetContestStatus()) {
      case storage::ContestStatus::RewardMode: shown = rewardMode; break;
      case storage::ContestStatus::InCompetition: shown = inContestMode; break;
      default: shown = preActiveMode; break;
    }
  }
  if (shown) shown->SetActive(true);
  _attention.Kill();
  _attention = gui::DOScale(transform(), _scale, attentionAnimationConfig.Duration)
                   .SetDelay(attentionAnimationConfig.Delay)
                   .SetEase(attentionAnimationConfig.Easing);
}

bool RaceMiniPopupController::OnMap() const {
  return _gameStateManager && _gameStateManager->CurrentState().Value() == app::GameState::Map;
}

void RaceMiniPopupController::CloseEnclosingPopup() {
  if (auto* popup = gameObject().GetComponentInParent<ui::PopupController>()) popup->ClosePopup();
}

void RaceMiniPopupController::OnStartContest() {
  if (_manager == nullptr) return;
  if (!OnMap()) {
    _manager->ForceShowMainPopup = true;
    CloseEnclosingPopup();
    return;
  }
  // The flow and the race are captured by value, so the main popup is queued even if this view
  // went while the start was pending; just the closing needs the view. A failed start leaves the
  // enclosing popup open.
  auto alive = std::weak_ptr<bool>(_alive);
  const engine::Ref<RaceMiniPopupController> self(this);
  _manager->StartKnightRace(
      [alive, self, flow = _flow, race = _race] {
        if (flow) flow->QueuePopupNext(race, RaceMapPopup::Main);
        if (auto token = alive.lock(); token && *token && self) self->CloseEnclosingPopup();
      },
      [messages = _messages] {
        if (messages) messages->Show(ui::UIMessage::ShowFailedToStartKnightRace);
      });
}

void RaceMiniPopupController::OnClaimReward() {
  if (_manager == nullptr) return;
  // The popup closes below without waiting for the claim, so the callback holds the flow and the
  // race and nothing of this view.
  if (OnMap()) {
    _manager->ClaimReward([flow = _flow, race = _race] {
      if (flow) flow->ShowPopup(race, RaceMapPopup::Activation);
    });
  } else {
    _manager->ForceShowMainPopup = true;
  }
  CloseEnclosingPopup();
}

void RaceMiniPopupController::OnDestroy() {
  *_alive = false;
  // The tween works on this view's transform and the subscriptions hold raw timer pointers, so
  // both must end here.
  _attention.Kill();
  _subscriptions.Dispose();
}

}  // namespace tilvane::live_events
