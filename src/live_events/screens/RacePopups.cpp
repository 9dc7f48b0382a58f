/*
 * Runs a race's start popup, its standings popup and the reward chests. The standings popup puts
 * each racer's slider at the score last seen, moves it to the current score and then stores that
 * score as seen. The player's arrival also plays the win: the car leaves, the chest grows and
 * becomes claimable, and claiming it closes the popup through the action given to the chest. The
 * chests must exist before the player's racer is set up, because an unchanged score ends in that
 * arrival step at once.
 */
#include "live_events/screens/RacePopups.h"

#include <algorithm>
#include <memory>

#include "app/config/DesignConfigs.h"
#include "app/config/KnightRaceConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/NameManager.h"
#include "app/text/StringDatabase.h"
#include "live_events/races/KnightRaceHelper.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "live_events/screens/RaceManagerInject.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "social/IProfileAvatars.h"
#include "storage/KnightRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::live_events {

namespace {

// A missing button is skipped, so callers need no check of their own. Without an event manager the
// action goes straight on the button.
void Bind(ui::UIEventManager* events, gui::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  if (events != nullptr)
    events->SetButtonListener(button, std::move(action));
  else
    button->onClick.Add(std::move(action));
}

}  // namespace

// ---- shared

void RacePopupBase::Inject(di::Injector& in) {
  _manager = InjectRaceManager(in, _race);
  in.Optional(_flow).Optional(_uiEventManager).Optional(_messages).Optional(_strings);
}

void RacePopupBase::Bind(gui::Button* button, std::function<void()> action) {
  // The qualified name is needed: inside the class, plain Bind would find this two-argument method
  // and not the free function.
  live_events::Bind(_uiEventManager, button, std::move(action));
}

std::string RacePopupBase::Text(const app::LocalizationEntry& entry) const { return MissionLeagueText(_strings, entry); }

// Wraps an action that captures a raw this for a callback that may come late. The token is held
// weakly, so a stored callback does not keep it alive, and it is tested twice: it may be freed
// with the popup, or be false because OnDestroy has already run.
std::function<void()> RacePopupBase::WhileAlive(std::function<void()> action) {
  return [alive = std::weak_ptr<bool>(_alive), action = std::move(action)] {
    if (auto token = alive.lock(); token && *token) action();
  };
}

// Derived popups that override this must call it, or actions wrapped by WhileAlive would still run
// after their OnDestroy.
void RacePopupBase::OnDestroy() { *_alive = false; }

// ---- chest

void RaceChestController::Inject(di::Injector& in) {
  _manager = InjectRaceManager(in, _race);
  // The close action and the rank come from MakeChest, which passes them to the factory's Create.
  in.Arg(_onRewardClaimed).Arg(_rank).Optional(_uiEventManager).Optional(_itemFactory);
}

void RaceChestController::Start() {
  // A chest made claimable before its first frame (a win seen before) stays so.
  if (rewardButtonContainer) rewardButtonContainer->SetActive(_claimable);
  ShowBubble(false);
  // A rank without an entry keeps the template's sprite; if a rank is listed twice, the last entry
  // wins.
  for (const ChestSprite& sprite : chestSprites)
    if (sprite.rank == _rank && chestImage) chestImage->sprite = sprite.chestImage;
  if (_manager && _itemFactory && rewardsContainer)
    for (const app::ShopItem& item : KnightRaceHelper::GetRewards(_rank, _manager->Config()))
      if (ui::ResourceItemController* view = _itemFactory->Create(item.ResourceType, item.Count, true))
        view->transform().SetParent(rewardsContainer, false);
  const engine::Ref<RaceChestController> self(this);
  live_events::Bind(_uiEventManager, openBubbleButton, [self] {
    if (self) self->ShowBubble(true);
  });
  live_events::Bind(_uiEventManager, closeBubbleButton, [self] {
    if (self) self->ShowBubble(false);
  });
  live_events::Bind(_uiEventManager, claimRewardButton, [self] {
    if (self) self->ClaimReward();
  });
}

void RaceChestController::ShowBubble(bool shown) {
  if (bubbleObject) bubbleObject->SetActive(shown);
  if (closeBubbleButton) closeBubbleButton->gameObject().SetActive(shown);
}

void RaceChestController::MakeChestClaimable() {
  _claimable = true;
  if (rewardButtonContainer) rewardButtonContainer->SetActive(true);
}

bool RaceChestController::IsClaimable() const { return _claimable; }

void RaceChestController::ClaimReward() {
  // One claim per chest: the manager hands the reward to the rewards canvas.
  if (_claimed || !IsClaimable()) return;
  // Set before the calls below, so a second tap or a call back into this method stops at the check
  // above. The close action does not wait for the manager's callback, which is empty.
  _claimed = true;
  if (_manager) _manager->ClaimReward([] {});
  if (_onRewardClaimed) _onRewardClaimed();
}

// ---- activation

void RaceActivationPopupController::Start() {
  Bind(button, [this] { OnButtonClicked(); });
  if (_manager == nullptr) return;
  _subscriptions.Add(_manager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
    if (timerController) timerController->Setup(remaining);
  }));
  if (descriptionText) descriptionText->SetText(text::Format(Text(descriptionLocalizedString), _manager->Config().levelsCount));
}

void RaceActivationPopupController::OnDestroy() {
  // The subscription's callback captures this, so it has to end with the popup.
  _subscriptions.Dispose();
  RacePopupBase::OnDestroy();
}

// Leads to the main popup either way: directly when the race is already running, so no second
// start is requested, or after a successful start. On failure this popup stays as it is and a
// message is shown; that callback holds just the message manager, so it works after the popup has
// gone.
void RaceActivationPopupController::OnButtonClicked() {
  if (_manager == nullptr) return;
  if (_manager->IsInCompetition()) {
    if (_flow) _flow->ShowPopup(_race, RaceMapPopup::Main);
    return;
  }
  _manager->StartKnightRace(WhileAlive([this] {
                              if (_flow) _flow->ShowPopup(_race, RaceMapPopup::Main);
                            }),
                            [messages = _messages] {
                              if (messages) messages->Show(ui::UIMessage::ShowFailedToStartKnightRace);
                            });
}

// ---- main

void RaceMainPopupController::Inject(di::Injector& in) {
  RacePopupBase::Inject(in);
  in.Optional(_coreMetaData)
      .Optional(_playerPrefsManager)
      .Optional(_designConfigs)
      .Optional(_avatars)
      .Optional(_knightChestFactory)
      .Optional(_spaceChestFactory);
}

void RaceMainPopupController::Start() {
  if (_flow && _flow->HasTutorial(_race) && popupContainerTransform && infoButton)
    if (auto* popupRect = popupContainerTransform->gameObject().GetComponent<gui::RectTransform>())
      if (auto* infoRect = infoButton->gameObject().GetComponent<gui::RectTransform>())
        _flow->StartTutorial(_race, *popupRect, *infoRect, WhileAlive([this] {
                               if (_flow) {
                                 _flow->QueuePopupNext(_race, RaceMapPopup::Main);
                                 _flow->ShowPopup(_race, RaceMapPopup::Info);
                               }
                             }));
  // The order differs by race because SetupButtons may report a seen loss to the manager: the
  // knight race does so after its view is built, the space race before.
  if (_race == RaceKind::Knight) {
    SetupView();
    SetupButtons();
  } else {
    SetupButtons();
    SetupView();
  }
}

void RaceMainPopupController::OnDestroy() {
  // Pending delayed calls and tweens refer to this popup's sliders and racers, so they are killed
  // before the rest is torn down.
  KillTweens();
  _subscriptions.Dispose();
  RacePopupBase::OnDestroy();
}

void RaceMainPopupController::KillTweens() {
  for (tween::Tween& t : _tweens) t.Kill();
  _tweens.clear();
}

// Maps a score to the slider's 0 to 1 range. With levelsCount 15, score 6 gives 0.4 and score 18
// is clamped to 1. A count of zero or less gives 0 and avoids the division.
float RaceMainPopupController::Fraction(int score) const {
  const int levels = _manager ? _manager->Config().levelsCount : 0;
  if (levels <= 0) return 0.0f;
  return std::clamp(static_cast<float>(score) / static_cast<float>(levels), 0.0f, 1.0f);
}

void RaceMainPopupController::SetupButtons() {
  Bind(playButton, [this] {
    if (_flow) _flow->GoToLevel();
  });
  Bind(infoButton, [this] {
    if (!_flow) return;
    // Same pair of calls as in the tutorial's info action: the main popup is queued first, then
    // the info popup is shown.
    _flow->QueuePopupNext(_race, RaceMapPopup::Main);
    _flow->ShowPopup(_race, RaceMapPopup::Info);
  });
  Bind(startNewGameButton, [this] {
    if (_flow) _flow->ShowPopup(_race, RaceMapPopup::Activation);
  });
  // Read once before OnLoseModeSeen, so the buttons show the status as it was when the popup
  // opened. A true value also implies a manager, which is why the last line needs no null check.
  const bool lost = _manager && _manager->GetContestStatus() == storage::ContestStatus::LoseMode;
  if (startNewGameButton) startNewGameButton->gameObject().SetActive(lost);
  if (playButton) playButton->gameObject().SetActive(!lost);
  if (lost) _manager->OnLoseModeSeen();
}

// Returns null when the race has no bound chest factory. The position is zeroed after SetParent
// because it counts relative to the new parent. The close action holds a Ref, so a claim after the
// popup went closes nothing.
RaceChestController* RaceMainPopupController::MakeChest(int rank, engine::Transform* parent) {
  const engine::Ref<RaceMainPopupController> self(this);
  auto close = [self] {
    if (self) self->ClosePopup();
  };
  RaceChestController* chest = nullptr;
  if (_race == RaceKind::Knight && _knightChestFactory) chest = _knightChestFactory->Create(close, rank);
  if (_race == RaceKind::Space && _spaceChestFactory) chest = _spaceChestFactory->Create(close, rank);
  if (chest && parent) {
    chest->transform().SetParent(parent, false);
    chest->transform().SetLocalPosition({0, 0, 0});
    if (auto* rect = chest->gameObject().GetComponent<gui::RectTransform>()) rect->anchoredPosition = {0, 0};
  }
  return chest;
}

// Draws the rivals, then the chests, then the player. Without a manager, helper or data the
// template is left as it is.
void RaceMainPopupController::SetupView() {
  if (_manager == nullptr || _manager->Helper() == nullptr || _manager->Data() == nullptr) return;
  KnightRaceHelper& helper = *_manager->Helper();
  storage::KnightRaceData& data = *_manager->Data();
  const app::KnightRaceConfig& config = _manager->Config();
  if (descriptionText) descriptionText->SetText(text::Format(Text(descriptionLocalizedString), config.levelsCount));
  _subscriptions.Add(_manager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
    if (timerController) timerController->Setup(remaining);
  }));
  const int nameLength = _designConfigs ? _designConfigs->nameLength : 12;
  const bool space = _race == RaceKind::Space;
  for (std::size_t i = 0; i < bots.size(); ++i) {
    const int bot = static_cast<int>(i);
    const std::string name = app::NameManager::Shorten(helper.GetBotDisplayName(bot, data, config), nameLength);
    const engine::Ref<RaceMainPopupController> self(this);
    SetRacerVisualData(
        bots[i], name, helper.GetBotAvatarUrl(bot, data), helper.GetBotScore(bot, data), helper.GetBotLastSeenScore(bot, data),
        [self, bot](int score) {
          // May run long after setup, when a car arrives, so the popup, manager, data and helper
          // are looked up again and not taken from the locals above.
          RaceMainPopupController* popup = self.Get();
          if (popup && popup->_manager && popup->_manager->Data() && popup->_manager->Helper())
            popup->_manager->Helper()->SetBotLastSeenScore(bot, score, *popup->_manager->Data(), popup->_manager->Config());
        },
        space && helper.GetBotLostState(bot, data));
  }
  const app::KnightRaceRanks ranks = helper.GetKnightRaceRanks(data);
  if (KnightRaceHelper::DoesPlayerHaveReward(ranks.userRank, config)) _userChest = MakeChest(ranks.userRank, userChestParent);
  // Chests stand by racer, not by rank: with botsRanks {3, 2}, the first parent gets the chest for
  // rank 3 and the second the one for rank 2, as far as those ranks earn a reward. Rivals beyond
  // the list of parents get none.
  for (std::size_t i = 0; i < ranks.botsRanks.size() && i < botsChestParents.size(); ++i)
    if (KnightRaceHelper::DoesPlayerHaveReward(ranks.botsRanks[i], config))
      if (RaceChestController* chest = MakeChest(ranks.botsRanks[i], botsChestParents[i])) _botChests.push_back(chest);
  const std::string avatar = _playerPrefsManager && _playerPrefsManager->SettingsData ? _playerPrefsManager->SettingsData->AvatarUrl() : "";
  const engine::Ref<RaceMainPopupController> self(this);
  // Has to follow the creation of _userChest: with an unchanged score the callback runs inside
  // this call and would find no chest to make claimable.
  SetRacerVisualData(user, Text(youLocalizedString), avatar, helper.GetUserScore(data), helper.GetUserLastSeenScore(data),
                     [self](int score) {
                       if (RaceMainPopupController* popup = self.Get()) popup->OnUserRaceCarAnimationComplete(score);
                     },
                     space && _manager->GetContestStatus() == storage::ContestStatus::LoseMode);
}

// A racer without a knocked-out look is left alone entirely, so its normal look is not hidden with
// nothing in its place.
void RaceMainPopupController::ShowKnockedOut(RacerVisualData& car, bool knockedOut) {
  if (car.deActivatedState == nullptr) return;
  car.deActivatedState->SetActive(knockedOut);
  if (car.activatedState) car.activatedState->SetActive(!knockedOut);
}

// With levelsCount 15, last seen 3 and score 6, the slider starts at 0.2, moves to 0.4 and then
// onEnd(6) runs. An unchanged score or a missing slider runs onEnd at once, before this method
// returns. The space race's knocked-out look is applied at that same end point, so a moving craft
// does not show it early.
void RaceMainPopupController::SetRacerVisualData(RacerVisualData& car, const std::string& name, const std::string& avatar,
                                                 int score, int lastSeen, std::function<void(int)> onEnd, bool knockedOut) {
  if (car.avatarController && _avatars) _avatars->SetupProfileAvatar(*car.avatarController, avatar);
  // Rivals' names come from other players: shown as written, never read as markup.
  if (car.avatarDisplayName) car.avatarDisplayName->SetPlainText(name);
  if (car.scoreText) car.scoreText->SetText(std::to_string(score));
  if (car.slider) car.slider->SetValueWithoutNotify(Fraction(lastSeen));
  if (score == lastSeen || car.slider == nullptr) {
    if (_race == RaceKind::Space) ShowKnockedOut(car, knockedOut);
    onEnd(score);
    return;
  }
  // A random start within the configured delay, so that the cars do not all set off together; a
  // negative setting counts as zero.
  const float delay = core::Random::Range(0.0f, std::max(0.0f, raceCarAnimationConfig.Delay));
  // Points at user or an element of bots, so bots must not be reallocated while a car moves.
  RacerVisualData* moving = &car;
  auto arrived = [this, moving, score, onEnd, knockedOut] {
    if (_race == RaceKind::Space) ShowKnockedOut(*moving, knockedOut);
    onEnd(score);
  };
  MoveCar(*car.slider, Fraction(score), delay, arrived);
}

// Waits for the delay, slides, then calls onArrived if the popup still exists; that check is what
// lets the callback use a raw this. The knight race starts its delay at once, as does the space
// race when there is no _coreMetaData.
void RaceMainPopupController::MoveCar(gui::Slider& slider, float to, float delay, std::function<void()> onArrived) {
  const engine::Ref<RaceMainPopupController> self(this);
  auto go = [self, &slider, to, onArrived] {
    RaceMainPopupController* popup = self.Get();
    if (popup == nullptr) return;
    popup->_tweens.push_back(gui::DOValue(slider, to, popup->raceCarAnimationConfig.Duration)
                                 .SetEase(popup->raceCarAnimationConfig.Easing)
                                 .OnComplete([self, onArrived] {
                                   if (self) onArrived();
                                 }));
  };
  if (_race == RaceKind::Space && _coreMetaData) {
    // A craft that moves waits for the loading splash to go, frame by frame.
    // The check holds itself only weakly; each pending frame's call holds it, so it goes with the last one.
    auto wait = std::make_shared<std::function<void()>>();
    *wait = [self, go, delay, weak = std::weak_ptr<std::function<void()>>(wait)] {
      RaceMainPopupController* popup = self.Get();
      if (popup == nullptr) return;
      // Each round goes into _tweens, so KillTweens also ends the wait. The random delay starts
      // counting once the splash has gone.
      if (popup->_coreMetaData->IsShowingLoadingSplash) {
        if (auto again = weak.lock()) popup->_tweens.push_back(tween::DelayedCall(0.0f, [again] { (*again)(); }));
        return;
      }
      popup->_tweens.push_back(tween::DelayedCall(delay, go));
    };
    (*wait)();
    return;
  }
  _tweens.push_back(tween::DelayedCall(delay, go));
}

// Ends the player's move and, in reward mode, plays the win or restores its final state. The
// stored score tells them apart: with score 15 and last seen 12 the win plays; on the next opening
// both are 15 and everything is placed directly.
void RaceMainPopupController::OnUserRaceCarAnimationComplete(int score) {
  if (_manager == nullptr || _manager->Data() == nullptr || _manager->Helper() == nullptr) return;
  KnightRaceHelper& helper = *_manager->Helper();
  storage::KnightRaceData& data = *_manager->Data();
  if (_manager->GetContestStatus() == storage::ContestStatus::RewardMode) {
    engine::Transform* car = userCarCanvasGroup ? &userCarCanvasGroup->transform() : nullptr;
    gui::RectTransform* carRect = car ? car->gameObject().GetComponent<gui::RectTransform>() : nullptr;
    RaceChestController* chest = _userChest;
    const bool vertical = _race == RaceKind::Space;
    if (score == helper.GetUserLastSeenScore(data)) {
      // Seen before: everything stands where the win left it.
      if (carRect && userWinPlace)
        if (auto* place = userWinPlace->gameObject().GetComponent<gui::RectTransform>()) {
          // One axis is moved and the other kept, so the car stays in its own lane: upwards or
          // downwards for the space race, sideways for the knight race.
          if (vertical)
            carRect->anchoredPosition.y = place->anchoredPosition.y;
          else
            carRect->anchoredPosition.x = place->anchoredPosition.x;
        }
      if (userCarCanvasGroup) userCarCanvasGroup->alpha = 0.0f;
      if (userChestParent) userChestParent->SetLocalScale(bigChestScale);
      if (chest) chest->MakeChestClaimable();
    } else {
      const engine::Ref<RaceMainPopupController> self(this);
      // Runs when the car arrives, or at once if there is no car or win place. The chest becomes
      // claimable after it has grown, and immediately when there is no parent to grow, so a
      // missing template part cannot block the claim.
      auto grow = [self, chest] {
        RaceMainPopupController* popup = self.Get();
        if (popup == nullptr) return;
        if (popup->userCarCanvasGroup)
          popup->_tweens.push_back(gui::DOFade(*popup->userCarCanvasGroup, 0.0f, popup->userWinCarFadeDuration));
        if (popup->userChestParent)
          popup->_tweens.push_back(gui::DOScale(*popup->userChestParent, popup->bigChestScale, popup->userWinChestDuration)
                                       .OnComplete([self, chest] {
                                         if (self && chest) chest->MakeChestClaimable();
                                       }));
        else if (chest)
          chest->MakeChestClaimable();
      };
      if (car && userWinPlace) {
        // Starts from the car's own position and replaces one coordinate. With the car at (2, -3)
        // and the win place at (5, 4), the space race goes to (2, 4) and the knight race to (5,
        // -3).
        engine::Vector3 target = car->Position();
        const engine::Vector3 place = userWinPlace->Position();
        if (vertical) {
          target.y = place.y;
          if (floatingAnimation) floatingAnimation->Stop();
          // Lasts as long as the move below, so the craft has shrunk to nothing when it arrives.
          _tweens.push_back(gui::DOScale(*car, engine::Vector3{0, 0, 1}, userWinCarMoveDuration));
        } else {
          target.x = place.x;
        }
        _tweens.push_back(gui::DOMove(*car, target, userWinCarMoveDuration).OnComplete(grow));
      } else {
        grow();
      }
    }
  }
  // Must stay last: stored earlier, the score would equal the last seen one in the comparison
  // above and the win would never play. It is stored outside reward mode too, so ordinary progress
  // is not replayed.
  helper.SetUserLastSeenScore(score, _manager->Config(), data);
}

}  // namespace tilvane::live_events
