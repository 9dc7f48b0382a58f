/*
 * Reads the league's saved progress into the tab's widgets and animates what changed since the
 * player last looked. The tab's `Start` sets the last seen values first and then moves the bar and
 * builds the cards, so the player sees the gain happen. A finished card calls `IncreaseScore` with
 * its icon; when the gem lands, the score text, daily bar and checkmarks are refreshed from the
 * saved data. That saved data is the state the views share, and the bars report their seen scores
 * through the event manager once they arrive. The smaller views set themselves up in their own
 * `Start`.
 */
#include "live_events/screens/NewSquidGameMissionsTab.h"

#include "app/config/NewSquidGameConfig.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/screens/MissionLeagueMissionCardImpl.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "platform/engine/Resources.h"
#include "ui/kit/UIEventManager.h"
#include "platform/tween/Tweens.h"
#include "storage/DefinitePrizeServerData.h"
#include "storage/NewSquidGameData.h"

namespace tilvane::live_events {

// The hook through which the shared card template sends its gem to this league's tab. It swaps the
// argument order, since the tab takes the callback before the extra icon.
void NewSquidGameCardTraits::Fly(Tab& tab, engine::Transform& icon, engine::GameObject* extraIcon,
                                 std::function<void()> landed) {
  tab.IncreaseScore(icon, std::move(landed), extraIcon);
}

// Explicit instantiation: the member bodies come from the Impl header included above, so code that
// sees just the card's declaration can link against the ones emitted here.
template class MissionLeagueMissionCard<NewSquidGameCardTraits>;

namespace {
// The flight's growth and the part of it spent growing.
constexpr float FlightScale = 1.7f;
// With the default flight of 0.6 s the icon grows for 0.45 s and shrinks for the last 0.15 s.
constexpr float FlightGrowPart = 0.75f;
}  // namespace

// ---- missions tab

void NewSquidGamePopupMainTabController::Inject(di::Injector& in) {
  in.Optional(_data).Optional(_missions).Optional(_cardFactory).Optional(_staticCardFactory);
}

void NewSquidGamePopupMainTabController::Start() {
  // Later count-ups start from `_shownScore`, so it is seeded with the saved score; otherwise the
  // first gem would count up from 0.
  if (storage::NewSquidGameData* saved = _data ? _data->Saved() : nullptr) _shownScore = saved->Score();
  if (scoreText) scoreText->SetText(std::to_string(_shownScore));
  // Comes before the bar and the cards read the daily data, so they show what the reset leaves
  // behind.
  if (_missions) _missions->ResetDailyScoreIfNeeded();
  if (dailySlider && _data && _data->Saved() && _data->Config()) {
    // The lower bound of 1 keeps a configured 0 from dividing by zero. A last seen 30 of 120
    // starts the bar at 0.25, without raising `onValueChanged`; `UpdateDailyBar` then animates
    // from there.
    const int needed = std::max(1, _data->Config()->dailyProgressBar.neededDailyScore);
    dailySlider->SetValueWithoutNotify(static_cast<float>(_data->Saved()->LastSeenDailySliderScore()) / needed);
  }
  if (dailyRewardText && _data && _data->Config())
    dailyRewardText->SetText(std::to_string(_data->Config()->dailyProgressBar.rewardCount));
  UpdateDailyBar();
  CreateDynamicMissionCards();
  CreateStaticMissionCards();
  SetupCheckmarks(true);
}

// Appends to `_staticCards` without clearing it, so a second call would add a second set of cards.
void NewSquidGamePopupMainTabController::CreateStaticMissionCards() {
  if (!_missions || !_staticCardFactory) return;
  for (const app::SquidGameMission* mission : _missions->GetAllStaticInfiniteMissions()) {
    // A mission with no state has no progress to show or submit, so it gets no card.
    if (!_missions->GetStaticInfiniteMissionState(*mission)) continue;
    NewSquidGameStaticMissionCardController* card = _staticCardFactory->Create(mission);
    if (!card) continue;
    if (staticCardsContainer) card->transform().SetParent(&staticCardsContainer->transform(), true);
    // The card's button and its submission callback go through these two links, so they must be
    // set before either runs.
    card->popupController = popupController;
    card->mainTabController = this;
    _staticCards.push_back(card);
  }
}

void NewSquidGamePopupMainTabController::UpdateDailyBar() {
  if (!_data || !_data->Saved() || !_data->Config()) return;
  storage::NewSquidGameData& saved = *_data->Saved();
  const int needed = _data->Config()->dailyProgressBar.neededDailyScore;
  const int daily = saved.DailyScore();
  // The text is capped at the goal: 130 points of 100 reads "100/100".
  if (dailyMiddleText) dailyMiddleText->SetText(std::to_string(std::min(daily, needed)) + "/" + std::to_string(needed));
  const int seen = saved.LastSeenDailySliderScore();
  // Nothing moves when there is no new score or when the bar was already seen full. With a goal of
  // 100, seen 40 and daily 70 move the bar to 0.7, while seen 100 and daily 130 return here.
  if (seen >= daily || seen >= needed) return;
  // Holds the manager and the score by value, not the tab. The score recorded is the one this
  // animation was started for, even if more points arrive meanwhile.
  auto arrive = [manager = _data->EventManager(), daily] {
    if (manager) manager->SetLastSeenScoreInDailySlider(daily);
  };
  // Without a bar there is no arrival to wait for, so the score counts as seen at once. The test
  // on `needed` also protects the division below.
  if (!dailySlider || needed <= 0) {
    arrive();
    return;
  }
  gui::DOValue(*dailySlider, static_cast<float>(daily) / needed, sliderProgressAnimation.duration)
      .SetDelay(sliderProgressAnimation.delay)
      .SetEase(sliderProgressAnimation.ease)
      .OnComplete(arrive);
}

// Rebuilds the whole set, and is also the callback handed to each card, so a card can ask for the
// list to be drawn again. Cards and active mission ids are cleared together to keep them from
// mixing with the previous set.
void NewSquidGamePopupMainTabController::CreateDynamicMissionCards() {
  if (cardsContainer)
    for (engine::Transform* child : std::vector<engine::Transform*>(cardsContainer->transform().Children()))
      engine::Destroy(child->gameObject());
  _cards.clear();
  storage::NewSquidGameData* saved = _data ? _data->Saved() : nullptr;
  if (saved) saved->ClearActiveMissionIds();
  // Without a config the limit is 0 and no daily card is made.
  const int limit = _data && _data->Config() ? _data->Config()->numberOfSimultaneousMissions : 0;
  if (_missions) {
    for (const app::SquidGameMission* mission : _missions->GetUnDisappearedDynamicMissions(false)) {
      // The limit counts cards made, not missions looked at. With a limit of 3 and an unavailable
      // first mission, the second, third and fourth can still fill the places.
      if (static_cast<int>(_cards.size()) >= limit) break;
      const storage::SquidGameMissionState* state = _missions->GetMissionState(*mission);
      if (!state || !_missions->IsMissionAvailable(*mission) || (mission->disappearWhenDone && state->isDone)) continue;
      if (saved) saved->AddActiveMissionId(_missions->GetMissionId(mission));
      NewSquidGameMissionCardController* card =
          _cardFactory ? _cardFactory->Create([this] { CreateDynamicMissionCards(); }, mission) : nullptr;
      if (!card) continue;
      card->mainTabController = this;
      card->popupController = popupController;
      card->extraScoreIcon = extraScoreIcon;
      if (cardsContainer) card->transform().SetParent(&cardsContainer->transform(), false);
      card->transform().SetLocalScale({dynamicCardsScale, dynamicCardsScale, 1});
      _cards.push_back(card);
    }
  }
  // Saved once after the loop, so the cleared and refilled id list is written as a whole.
  if (saved) saved->SaveJsonObject(false);
  if (noDailyMissionsAvailableText) noDailyMissionsAvailableText->gameObject().SetActive(_cards.empty());
}

// With `instantiate` the marks are destroyed and made anew; without it just their fill is
// refreshed, which is what a landing gem needs.
void NewSquidGamePopupMainTabController::SetupCheckmarks(bool instantiate) {
  if (!_missions) return;
  if (instantiate) {
    for (engine::GameObject* mark : _checkmarks) engine::Destroy(*mark);
    _checkmarks.clear();
    const std::size_t count = _missions->GetMissions().size();
    // The template is tested in the loop condition, so an unset or unknown template gives no marks
    // at all.
    for (std::size_t i = 0; i < count && !checkmarkTemplate.empty() && engine::Resources::HasTemplate(checkmarkTemplate); ++i)
      _checkmarks.push_back(&engine::Resources::Instantiate(
          checkmarkTemplate, checkmarksContainer ? &checkmarksContainer->transform() : nullptr));
  }
  int done = 0;
  for (const app::SquidGameMission* mission : _missions->GetCurrentDayMissions())
    if (const auto* state = _missions->GetMissionState(*mission); state && state->isDone) ++done;
  for (std::size_t i = 0; i < _checkmarks.size(); ++i) {
    // The first child of a mark is its fill. Marks fill by count, not by mission: with 2 done and
    // 5 marks, marks 0 and 1 are on and 2 to 4 are off, whichever missions were completed.
    const auto& children = _checkmarks[i]->transform().Children();
    if (!children.empty()) children.front()->gameObject().SetActive(static_cast<int>(i) < done);
  }
}

// Moves the given icon itself, not a copy, using one tween for position and another for scale.
// Both take the same delay so that they stay in step. The icon ends inactive, at the destination.
void NewSquidGamePopupMainTabController::Fly(engine::Transform& icon, engine::Vector3 destination,
                                             std::function<void()> landed) {
  engine::Transform* flying = &icon;
  const engine::Vector3 from = flying->Position();
  flying->gameObject().SetActive(true);
  tween::Virtual<float>(0.0f, 1.0f, scoreAnimation.duration, [flying, from, destination](float progress) {
    // Clamped so that an ease that overshoots cannot carry the icon past its destination.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    flying->SetPosition(from + (destination - from) * t);
  })
      .SetDelay(scoreAnimation.delay)
      .SetEase(scoreAnimation.ease)
      .SetTarget(flying)
      .OnComplete([flying, destination, landed = std::move(landed)] {
        // The callback runs last and the icon is not touched after it, so the callback may rebuild
        // the cards.
        flying->SetPosition(destination);
        flying->gameObject().SetActive(false);
        if (landed) landed();
      });
  gui::DOScale(*flying, FlightScale, scoreAnimation.duration * FlightGrowPart)
      .SetDelay(scoreAnimation.delay)
      .OnComplete([flying, this] { gui::DOScale(*flying, 0.0f, scoreAnimation.duration * (1.0f - FlightGrowPart)); });
}

// Adds no points itself: the saved score must already hold the gain when the gem lands, because
// the refresh reads it from there.
void NewSquidGamePopupMainTabController::IncreaseScore(engine::Transform& currencyIconTransform,
                                                       std::function<void()> onComplete,
                                                       engine::GameObject* extraCurrencyIcon) {
  // The tab is refreshed before `onComplete`, so the card's follow-up work starts after the new
  // score, bar and checkmarks have been requested.
  auto landed = [this, onComplete = std::move(onComplete)] {
    IncreaseScore();
    UpdateDailyBar();
    SetupCheckmarks(false);
    if (onComplete) onComplete();
  };
  if (scoreIcon) {
    Fly(currencyIconTransform, scoreIcon->transform().Position(), std::move(landed));
  } else {
    // With no icon to fly to, the landing happens at once, before this method returns.
    landed();
  }
  // The second gem is for show and has no callback; the first one's landing already refreshes the
  // daily bar.
  const bool dailyRewardOpen = _data && _data->Saved() && !_data->Saved()->HasReceivedDailyReward();
  if (extraCurrencyIcon && extraScoreIcon && dailyRewardOpen)
    Fly(extraCurrencyIcon->transform(), extraScoreIcon->transform().Position(), {});
}

void NewSquidGamePopupMainTabController::UpdateScore() { IncreaseScore(); }

// Counts from the number on screen to the saved score over one second. From 40 to 55, a tween
// value of 47.6 shows 48, since adding 0.5 before the cast rounds to the nearest whole number.
void NewSquidGamePopupMainTabController::IncreaseScore() {
  if (!_data || !_data->Saved()) return;
  const int target = _data->Saved()->Score();
  tween::Virtual<float>(static_cast<float>(_shownScore), static_cast<float>(target), 1.0f, [this](float value) {
    _shownScore = static_cast<int>(value + 0.5f);
    if (scoreText) scoreText->SetText(std::to_string(_shownScore));
  }).SetTarget(this);
}

// ---- static infinite card

void NewSquidGameStaticMissionCardController::Inject(di::Injector& in) {
  in.Optional(_data).Optional(_missions).Optional(_uiEventManager);
  // The mission is the argument passed to the factory's `Create`, unlike the shared services
  // above.
  in.Arg(_mission);
}

void NewSquidGameStaticMissionCardController::Start() {
  _state = _mission && _missions ? _missions->GetStaticInfiniteMissionState(*_mission) : nullptr;
  if (_uiEventManager) _uiEventManager->SetButtonListener(button, [this] { OnButtonClick(); });
  if (!_mission) return;
  const bool levelPlay = _mission->type == app::SquidGameMissionType::LevelPlay;
  const bool purchase = _mission->type == app::SquidGameMissionType::Purchase;
  if (levelPlayObject) levelPlayObject->SetActive(levelPlay);
  if (purchaseObject) purchaseObject->SetActive(purchase && !levelPlay);
  if (titleText) titleText->SetText(MissionLeagueText(_data ? _data->Strings() : nullptr, _mission->localizedTitle));
  // Submits just when progress has moved since the last submission: value 5 with 3 submitted goes
  // on, 5 with 5 stops here.
  if (!_mission->isStaticInfiniteMission || !_state || _state->value == _state->submitted || !_missions) return;
  _missions->SubmitMissionProgress(*_mission, [this] {
    // The second icon may be null; the tab then flies the first gem alone.
    if (mainTabController && extraScoreIcon)
      mainTabController->IncreaseScore(extraScoreIcon->transform(), [] {}, secondExtraScoreIcon);
  });
}

// Mission types other than these two leave the button without effect.
void NewSquidGameStaticMissionCardController::OnButtonClick() {
  if (!_mission || !popupController) return;
  if (_mission->type == app::SquidGameMissionType::LevelPlay) {
    popupController->OpenPreLevel();
  } else if (_mission->type == app::SquidGameMissionType::Purchase) {
    popupController->OpenShopPopup();
  }
}

// ---- league icon

void NewSquidGameLeagueIconController::Inject(di::Injector& in) { in.Optional(_data).Optional(_uiEventManager); }

void NewSquidGameLeagueIconController::Start() {
  if (bubble) bubble->SetActive(false);
  Setup();
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(openButton, [this] {
      if (bubble && !bubble->ActiveSelf()) bubble->SetActive(true);
    });
    _uiEventManager->SetButtonListener(closeButton, [this] {
      if (bubble) bubble->SetActive(false);
    });
  }
}

// Starts from the bronze look and prize and replaces them for silver or golden. Being public, it
// can be called again to refresh the lock after the league's state changes.
void NewSquidGameLeagueIconController::Setup() {
  storage::NewSquidGameData* saved = _data ? _data->Saved() : nullptr;
  NewSquidGameManager* manager = _data ? _data->EventManager() : nullptr;
  const DefinitePrizeServerData* prize = nullptr;
  const std::string* look = &bronzeBg;
  const app::LocalizationEntry* text = &bronzeLeagueBubbleText;
  if (saved) prize = &saved->BronzeLotteryReward();
  if (league == app::SquidLeagueType::Silver) {
    if (saved) prize = &saved->SilverLotteryReward();
    look = &silverBg;
    text = &silverLeagueBubbleText;
  } else if (league == app::SquidLeagueType::Golden) {
    if (saved) prize = &saved->GoldenLotteryReward();
    look = &goldenBg;
    text = &goldenLeagueBubbleText;
  }
  const auto* strings = _data ? _data->Strings() : nullptr;
  // An empty background name keeps the sprite the widget already has.
  if (background && !look->empty()) background->sprite = *look;
  if (bubbleText) bubbleText->SetText(MissionLeagueText(strings, *text));
  // The saved prize carries an id, and the manager turns it into the reward with image and text.
  // If either step fails, the prize image and subtitle stay as they were.
  const app::SquidGameLeaderboardReward* reward = manager && prize ? manager->GetPrizeWithId(prize->id) : nullptr;
  if (reward) {
    if (prizeImage) prizeImage->sprite = reward->startPopupPrizeImage;
    if (subtitleText) subtitleText->SetText(MissionLeagueText(strings, reward->prizeDescription));
  }
  // With no manager to ask, the league counts as locked.
  _locked = !(manager && manager->IsLeagueUnlocked(league));
  for (engine::GameObject* lock : lockObjects)
    if (lock) lock->SetActive(_locked);
  if (prizeImage) prizeImage->color = _locked ? lockedPrizeColor : unlockedPrizeColor;
}

// ---- daily bar bubble

void NewSquidGameDailySliderInfoBubbleController::Inject(di::Injector& in) { in.Optional(_uiEventManager).Optional(_data); }

void NewSquidGameDailySliderInfoBubbleController::Start() {
  if (bubble) bubble->SetActive(false);
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(openButton, [this] {
      if (bubble && !bubble->ActiveSelf()) bubble->SetActive(true);
    });
    _uiEventManager->SetButtonListener(closeButton, [this] {
      if (bubble) bubble->SetActive(false);
    });
  }
  // The bar may already be full when the bubble starts, and may then raise no further change, so
  // its present value is read as well as later ones.
  ShowLook(dailySlider && dailySlider->Value() >= 1.0f);
  if (dailySlider) {
    // `OnDestroy` goes through this reference rather than the raw pointer, so it can tell whether
    // the bar still exists before unsubscribing.
    _slider = engine::Ref<gui::Slider>(dailySlider);
    _subscription = dailySlider->onValueChanged.Add([this](float value) {
      // The look changes one way: animated values such as 0.4 or 0.8 are ignored, 1 switches to
      // the locked look, and a later drop does not switch back.
      if (value >= 1.0f) ShowLook(true);
    });
  }
}

void NewSquidGameDailySliderInfoBubbleController::OnDestroy() {
  // The bar goes with the same popup, perhaps first.
  if (gui::Slider* slider = _slider.Get(); slider && _subscription) slider->onValueChanged.Remove(_subscription);
  _subscription = 0;
}

void NewSquidGameDailySliderInfoBubbleController::ShowLook(bool locked) {
  _locked = locked;
  if (grayLock) grayLock->SetActive(locked);
  if (subtitleText)
    subtitleText->SetText(MissionLeagueText(_data ? _data->Strings() : nullptr,
                                            locked ? lockedLocalizedString : unlockedLocalizedString));
}

// ---- league slider

void NewSquidGameLeagueSliderController::Inject(di::Injector& in) { in.Optional(_data); }

// Sets the bar to the last seen score and then moves it to the current one. For a league from 100
// to 300 with 60 seen and a score of 150, seen is raised to 100, the bar goes from 0 to 0.25 and
// the counter reads "150/300".
void NewSquidGameLeagueSliderController::Start() {
  NewSquidGameManager* manager = _data ? _data->EventManager() : nullptr;
  storage::NewSquidGameData* saved = _data ? _data->Saved() : nullptr;
  const app::NewSquidGameLeague* league = manager ? manager->GetCurrentLeague() : nullptr;
  // A league comes from the manager and the saved data from `_data`, so passing this test means
  // both pointers can be used below without another check.
  if (!saved || !league) return;
  const auto* strings = _data->Strings();
  const int score = saved->Score();
  int seen = saved->LastSeenLeagueSliderScore();
  if (background) background->sprite = league->mainPopupProgressBarBackGround;
  if (gemCounterText) gemCounterText->SetText(std::to_string(score) + "/" + std::to_string(league->maxScore));
  const bool golden = league->leagueType == app::SquidLeagueType::Golden;
  if (slider) slider->gameObject().SetActive(!golden);
  if (leftText) leftText->gameObject().SetActive(!golden);
  if (rightText) rightText->gameObject().SetActive(!golden);
  if (specialRightText) specialRightText->gameObject().SetActive(golden);
  if (specialLeftText) specialLeftText->gameObject().SetActive(false);
  // At least 1, so a league whose minimum and maximum are equal does not divide by zero.
  const float range = static_cast<float>(std::max(1, league->maxScore - league->minScore));
  if (seen < league->minScore) seen = league->minScore;
  if (slider) slider->SetValueWithoutNotify(static_cast<float>(seen - league->minScore) / range);
  if (seen < score) {
    auto arrive = [manager, score] { manager->SetLastSeenScoreInLeagueSlider(score); };
    if (slider) {
      gui::DOValue(*slider, static_cast<float>(score - league->minScore) / range, sliderProgressAnimation.duration)
          .SetDelay(sliderProgressAnimation.delay)
          .SetEase(sliderProgressAnimation.ease)
          .OnComplete(arrive);
    } else {
      // With no bar there is no animation to finish, so the score is recorded as seen straight
      // away.
      arrive();
    }
  }
  std::string goalDescription;
  if (!golden) {
    const DefinitePrizeServerData* goal = nullptr;
    // The goal is one step above the current league: none aims at bronze, bronze at silver, and
    // the default case, silver, at golden.
    switch (league->leagueType) {
      case app::SquidLeagueType::None: goal = &saved->BronzeLotteryReward(); break;
      case app::SquidLeagueType::Bronze: goal = &saved->SilverLotteryReward(); break;
      default: goal = &saved->GoldenLotteryReward(); break;
    }
    const app::SquidGameLeaderboardReward* prize = manager->GetPrizeWithId(goal->id);
    if (goalPrizeImage) {
      goalPrizeImage->gameObject().SetActive(true);
      if (prize) goalPrizeImage->sprite = prize->iconImage;
    }
    if (prize) goalDescription = MissionLeagueText(strings, prize->prizeDescription);
  } else if (goalPrizeImage) {
    goalPrizeImage->gameObject().SetActive(false);
  }
  // The prize description fills the placeholder in the league's text; it is empty when the prize
  // was not found.
  if (rightText) rightText->SetText(golden ? std::string{} : text::Format(MissionLeagueText(strings, league->rightSideOfProgressBarText), goalDescription));
  // The argument is the points still missing from the league's maximum: 300 with a score of 150
  // gives 150.
  if (leftText) leftText->SetText(text::Format(MissionLeagueText(strings, league->leftSideOfProgressBarText), league->maxScore - score));
  // Uses the same league text as `rightText` but without a prize argument, as the golden league
  // has no next goal.
  if (specialRightText) specialRightText->SetText(MissionLeagueText(strings, league->rightSideOfProgressBarText));
}

}  // namespace tilvane::live_events
