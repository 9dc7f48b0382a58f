// The shared body of the two leagues' mission cards; included by each generation's tab source, which
// instantiates it with its own traits.
#pragma once
#include <algorithm>

#include "live_events/screens/MissionLeagueMissionCard.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/text/Format.h"
#include "social/ReferralManager.h"
#include "storage/SquidGameMissionState.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {


// The services come from the container and may be missing, while the destroy action and the
// mission are the arguments given for this one card. Awake looks the state up from the mission, so
// the injection has to come before it.
template <class Traits>
void MissionLeagueMissionCard<Traits>::Inject(di::Injector& in) {
  in.Optional(_data).Optional(_missions).Optional(_referralManager).Optional(_uiEventManager);
  in.Arg(_onDestroyAction).Arg(_mission);
}

template <class Traits>
void MissionLeagueMissionCard<Traits>::Awake() {
  // The invitation limit is read once, here. SetupUI and OnButtonClick use the stored flag, so a
  // limit reached later does not change a card that already exists.
  if (_mission && _mission->type == app::SquidGameMissionType::InvitationCode && _referralManager)
    _isReferralMaxLimitReached = _referralManager->HasInvitesReachedLimit();
  _missionState = _mission && _missions ? _missions->GetMissionState(*_mission) : nullptr;
  if (!_missionState) {
    // Gone before it showed: the tab, which only makes cards of missions with a state, is not rebuilt.
    core::Log::Error(MissingStateError);
    _onDestroyAction = nullptr;
    DestroyCard();
  }
}

template <class Traits>
void MissionLeagueMissionCard<Traits>::Start() {
  // A card that removed itself in Awake has no state to draw or submit.
  if (_destroyed) return;
  SetupUI();
  UpdateMissionState();
}

// Returns 0 when the missions manager, the mission or its state is missing; SetupUI raises that to
// 1 for the slider's range.
template <class Traits>
int MissionLeagueMissionCard<Traits>::GetTargetValue() const {
  return _missions && _mission && _missionState ? _missions->GetMissionTargetValue(*_mission, *_missionState) : 0;
}

// Draws the progress from `submitted`, not from `value`, so that UpdateMissionState has an old
// figure to animate from. With 3 submitted, a value of 7 and a target of 10, the slider is set to
// 3 here and then moves to 7. It also runs again as the callback of the invitation mission, so it
// must stay repeatable.
template <class Traits>
void MissionLeagueMissionCard<Traits>::SetupUI() {
  if (!_mission || !_missionState) return;
  const auto* strings = _data ? _data->Strings() : nullptr;
  if (titleText) {
    // The title shows the configured `targetAmount`, whereas the slider's range comes from
    // GetTargetValue, which also passes the mission's state to the manager.
    titleText->SetText(_isReferralMaxLimitReached
                           ? MissionLeagueText(strings, referralDeActive)
                           : text::Format(MissionLeagueText(strings, _mission->localizedTitle), std::to_string(_mission->targetAmount)));
  }
  if (rewardText && _missions) rewardText->SetText(std::to_string(_missions->GetMissionScore(*_mission)));
  if (iconImage) iconImage->sprite = _mission->icon;
  if (checkmark) checkmark->SetActive(_missionState->isDone);
  if (_isReferralMaxLimitReached) {
    if (button) button->interactable = false;
  } else if (_uiEventManager && button) {
    _uiEventManager->SetButtonListener(button, [this] { OnButtonClick(); });
  }
  if (buttonObject) buttonObject->SetActive(_mission->isStatic);
  if (slider) slider->gameObject().SetActive(!_mission->isStatic && !_mission->isInfinite);
  if (rewardContainer) rewardContainer->SetActive(!_mission->isInfinite);
  if (scoreContainer) scoreContainer->SetActive(_mission->isInfinite);
  if (scoreText && _mission->isInfinite) scoreText->SetText(std::to_string(_missionState->submitted));
  if (_mission->isStatic) {
    const std::string label = MissionLeagueText(strings, _mission->localizedButtonLabel);
    // An empty label keeps the text the template already has.
    if (buttonLabelText && !label.empty()) buttonLabelText->SetText(label);
  } else if (slider) {
    // The floor of 1 keeps the range from collapsing: a target of 0 gives a maximum of 1, a target
    // of 20 stays 20.
    slider->maxValue = static_cast<float>(std::max(1, GetTargetValue()));
    slider->SetValueWithoutNotify(static_cast<float>(_missionState->submitted));
  }
  if (cardBackgroundImage) {
    // The invitation limit wins over the card's colour, and a colour other than pink falls back to
    // yellow.
    cardBackgroundImage->sprite = _isReferralMaxLimitReached ? deactivatedReferralBg
                                  : _mission->cardColor == app::SquidGameMissionCardColor::Pink ? pinkBackground
                                                                                                 : yellowBackground;
  }
}

// Static missions leave at once, since they complete through the button and not through progress.
// For the others each branch ends in OnSliderAnimationComplete, so new progress is submitted even
// when the text or slider that would animate it is missing.
template <class Traits>
void MissionLeagueMissionCard<Traits>::UpdateMissionState() {
  if (!_mission || !_missionState || _mission->isStatic) return;
  // Equal figures mean there is nothing new; without this check each showing of the card would
  // animate and submit again.
  if (_missionState->value == _missionState->submitted) return;
  if (_mission->isInfinite) {
    if (_uiEventManager && scoreText) {
      _uiEventManager->UpdateTextNumber(*scoreText, _missionState->submitted, _missionState->value, {},
                                        [this] { OnSliderAnimationComplete(); });
    } else {
      OnSliderAnimationComplete();
    }
    return;
  }
  if (!slider) {
    OnSliderAnimationComplete();
    return;
  }
  // The bar stops at the target: a value of 12 against a target of 10 moves it to 10. Only the
  // drawing is capped, as the submission is given the mission and not this figure.
  gui::DOValue(*slider, static_cast<float>(std::min(_missionState->value, GetTargetValue())), sliderFillAnimation.duration)
      .SetDelay(sliderFillAnimation.delay)
      .SetEase(sliderFillAnimation.ease)
      .OnComplete([this] { OnSliderAnimationComplete(); });
}

template <class Traits>
void MissionLeagueMissionCard<Traits>::OnSliderAnimationComplete() {
  if (_missions && _mission) _missions->SubmitMissionProgress(*_mission, [this] { OnMissionComplete(); });
}

// Reached from a progress submission and from a static mission's handler, so it cannot assume that
// a slider animation came before it.
template <class Traits>
void MissionLeagueMissionCard<Traits>::OnMissionComplete() {
  if (checkmark) checkmark->SetActive(true);
  if (checkmarkAnimation) checkmarkAnimation->GetAnimationState().SetAnimation(0, CompleteAnimation, false);
  // Holds what must wait until the points have landed; it runs after the flight, or at once when
  // there is no tab or icon to fly from. The figures are read from the state again at that moment,
  // since `submitted` may differ from what the animation ended on.
  auto landed = [this] {
    if (_missionState && _mission) {
      if (_mission->isInfinite) {
        if (scoreText) scoreText->SetText(std::to_string(_missionState->submitted));
      } else if (!_mission->isStatic && slider) {
        slider->SetValueWithoutNotify(static_cast<float>(_missionState->submitted));
      }
    }
    // Asked before the card starts to go, because its callback updates the score through this
    // card's tab pointer.
    if (_missions) _missions->CheckIfAllMissionsAreDone([this] { OnAllMissionsComplete(); });
    if (_mission && _mission->disappearWhenDone) {
      if (canvasGroup) {
        gui::DOFade(*canvasGroup, 0.0f, 0.2f).OnComplete([this] { DestroyCard(); });
      } else {
        DestroyCard();
      }
    }
  };
  if (mainTabController && scoreIcon) {
    Traits::Fly(*mainTabController, scoreIcon->transform(), extraScoreIcon, landed);
  } else {
    landed();
  }
}

template <class Traits>
void MissionLeagueMissionCard<Traits>::OnAllMissionsComplete() {
  if (mainTabController) mainTabController->UpdateScore();
}

// The flag makes repeated calls harmless. The action is moved into a local first because it
// rebuilds the tab's cards: the closure then stays alive for the whole call, and the member is
// already empty if the rebuild comes back here. The explicit null is needed because a moved-from
// std::function has no guaranteed value.
template <class Traits>
void MissionLeagueMissionCard<Traits>::DestroyCard() {
  if (_destroyed) return;
  _destroyed = true;
  engine::Destroy(gameObject());
  if (auto action = std::move(_onDestroyAction)) {
    _onDestroyAction = nullptr;
    action();
  }
}

template <class Traits>
void MissionLeagueMissionCard<Traits>::OnButtonClick() {
  if (_isReferralMaxLimitReached || !_mission) return;
  MissionLeaguePopupController* popup = popupController;
  // The type is looked at before `isStatic`, and the listed types return from their case. A static
  // mission of type Purchase therefore opens the shop and never reaches HandleStaticMission; only
  // types without a case are decided by the flags below.
  switch (_mission->type) {
    case app::SquidGameMissionType::InvitationCode:
      if (_missions) _missions->HandleInvitationCodeMission([this] { SetupUI(); });
      return;
    case app::SquidGameMissionType::CatEvent:
      if (popup) popup->OpenCatEventPopup();
      return;
    case app::SquidGameMissionType::ProgressiveDiscountStep:
    case app::SquidGameMissionType::ProgressiveDiscountPurchase:
      if (popup) popup->OpenProgressiveDiscountPopup();
      return;
    case app::SquidGameMissionType::SeasonPassGoldenTicket:
    case app::SquidGameMissionType::SeasonPassStep:
      if (popup) popup->OpenSeasonPassPopup();
      return;
    case app::SquidGameMissionType::ParrotEventStep:
      if (popup) popup->OpenParrotEventPopup();
      return;
    case app::SquidGameMissionType::NLLevel:
      if (popup) popup->OpenNLPopup();
      return;
    case app::SquidGameMissionType::EndlessTreasureStep:
      if (popup) popup->OpenEndlessTreasurePopup();
      return;
    case app::SquidGameMissionType::Purchase:
      if (popup) popup->OpenShopPopup();
      return;
    case app::SquidGameMissionType::ChainOfferPurchase:
      if (popup) popup->OpenChainOfferPopup();
      return;
    case app::SquidGameMissionType::RewardPassGoldenTicket:
      if (popup) popup->OpenRewardPassPopup();
      return;
    default:
      break;
  }
  // A static mission without a case of its own is completed by its handler's callback; a
  // non-static one does something only when it is marked to open the core game and a popup is
  // there to do it.
  if (_mission->isStatic) {
    if (_missions) _missions->HandleStaticMission(*_mission, [this] { OnMissionComplete(); });
  } else if (_mission->openCoreGameOnClick && popup) {
    popup->OpenPreLevel();
  }
}

}  // namespace tilvane::live_events
