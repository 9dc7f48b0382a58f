/*
 * Plays a round of the box game, from its free or paid start to the granting of what was
 * collected. A picked box either reveals a jester, which halts the round until the player
 * continues or leaves, or gives a reward and moves the level counters on. Rewards gather in
 * _collected, which is what gets claimed; the row of slots only displays them. Steps are chained
 * through animation callbacks and delayed calls, so _opening blocks further picks while a step
 * runs, and delayed calls check _isPopupDestroyed before acting.
 */
#include "live_events/screens/PrizeInBoxPopupController.h"

#include "live_events/screens/IPrizeInBoxMapFlow.h"

#include <algorithm>
#include <string>

#include "app/audio/UiSfxManager.h"
#include "app/config/PrizeInBoxConfig.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "live_events/screens/PrizeInBoxViews.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

namespace {

// The Show overloads accept null, so the callers below pass optional scene references without
// checking them first.
void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void Show(const std::vector<engine::GameObject*>& objects, bool shown) {
  for (engine::GameObject* object : objects) Show(object, shown);
}
void Show(engine::Component* view, bool shown) {
  if (view) view->gameObject().SetActive(shown);
}

// The animations of the boxes, the ladder, the grand prize and the character.
constexpr const char* Jump = "jump";
constexpr const char* IdleClose = "idle_close";
constexpr const char* Opening = "opening";
constexpr const char* OpeningSelected = "opening_selected";
constexpr const char* OpeningJester = "opening_jester";
constexpr const char* OpeningJesterNoResize = "opening_jester_no_resize";
constexpr const char* Closing = "closing";
constexpr const char* Happy = "domestic_happy";
constexpr const char* Sad = "domestic_sad";

constexpr float JesterRevealDelay = 1.0f;
constexpr float JesterMoveDelay = 0.5f;
constexpr float JesterMoveDuration = 0.7f;
constexpr float GrandPrizeDelay = 0.5f;
constexpr float CloseDelay = 0.3f;
constexpr float StashFlight = 0.5f;
constexpr float StashNewSlotDelay = 0.03f;
// The new stage text takes 0.3 s to grow, holds for 0.8 s and shrinks in 0.3 s, so it is gone
// after 1.4 s.
constexpr float NewStageGrow = 0.3f;
constexpr float NewStageHold = 0.8f;
constexpr float NewStageSeconds = 1.0f;
constexpr float RewardScale = 0.8f;

}  // namespace

void PrizeInBoxPopupController::Inject(di::Injector& in) {
  in.Optional(_manager)
      .Optional(_flow)
      .Optional(_config)
      .Optional(_playerPrefsManager)
      .Optional(_resourceManager)
      .Optional(_shopStateManager)
      .Optional(_sfx)
      .Optional(_strings)
      .Optional(_uiEventManager)
      .Optional(_infoFactory)
      .OptionalWithId(ui::ResourceItemController::PrizeInBoxId, _itemFactory);
  // The factory registered under the prize in box id comes first; the general one is asked for
  // only when that id gave nothing.
  if (_itemFactory == nullptr) in.Optional(_itemFactory);
}

void PrizeInBoxPopupController::Bind(gui::Button* button, std::function<void()> action) {
  if (button == nullptr) return;
  if (_uiEventManager)
    _uiEventManager->SetButtonListener(button, std::move(action));
  else
    button->onClick.Add(std::move(action));
}

std::string PrizeInBoxPopupController::Text(const app::LocalizationEntry& entry) const {
  return MissionLeagueText(_strings, entry);
}

// Delays an action for as long as the popup lives. The tween is kept in _tweens so that OnDestroy
// can kill it, and the flag check also drops actions that come due between OnClose and
// destruction. That is why actions passed here may capture this directly.
void PrizeInBoxPopupController::Later(float seconds, std::function<void()> action) {
  const engine::Ref<PrizeInBoxPopupController> self(this);
  _tweens.push_back(tween::DelayedCall(seconds, [self, action = std::move(action)] {
    if (self && !self->_isPopupDestroyed) action();
  }));
}

void PrizeInBoxPopupController::Start() {
  if (_sfx) _sfx->PlayPrizeInBoxEnterPopupSfx();
  if (_manager) _manager->IsEventShown = true;
  if (grandPrizeText && _config) grandPrizeText->SetText(std::to_string(_config->grandPrize.Count));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    PrizeInBoxRewardBoxController& box = *boxes[i];
    box.index = static_cast<int>(i);
    // The resting place is recorded before anything moves: a jester box travels to the centre and
    // is put back here when the player continues.
    box.startPosition = box.transform().LocalPosition();
    const int index = box.index;
    Bind(box._boxButton, [this, index] { OpenBox(index); });
  }
  Bind(playButton, [this] { OnPlayClicked(); });
  Bind(continueButton, [this] { OnContinueClicked(); });
  Bind(claimButton, [this] { OnClaimClicked(); });
  Bind(closeButton, [this] { OnCloseClicked(); });
  Bind(infoButton, [this] {
    if (_infoFactory != nullptr && _infoFactory->CanCreate()) _infoFactory->Create();
  });
  if (leavingPopup) {
    leavingPopup->onStay = [this] {
      // OnClaimClicked hid the main panel before showing the leaving popup, so staying has to
      // bring it back.
      Show(popupPanel, true);
      Show(leavingPopup, false);
    };
    // The leaving popup decides what is granted. An empty list is fine, as Grant then just closes
    // the popup.
    leavingPopup->onLeave = [this](const std::vector<app::ShopItem>& granted) {
      Show(leavingPopup, false);
      Grant(granted);
    };
    Show(leavingPopup, false);
  }
  Show(claimButton, false);
  Show(continueButton, false);
  Show(jesterText, false);
  Show(nextStageText, false);
  Show(blackMask, false);
  Show(yourRewardsText, false);
  Show(grandPrizeWonRaysCenter, false);
  // The check runs before SetupFreeRound, which reads the free round flag to choose between the
  // free and the priced look.
  if (_manager) _manager->CheckForFreePlay();
  SetupFreeRound();
  ShowBoxButtons(false);
  if (character) character->GetAnimationState().SetAnimation(0, Happy, true);
}

void PrizeInBoxPopupController::Update() {
  // The wait for the next free round, once a second while the popup waits for a round.
  if (_isPopupDestroyed || _manager == nullptr || HasFreeRound() || nextFreeTime == nullptr) return;
  const double now = core::Time::CurrentTime();
  if (now < _nextCountdown) return;
  // CurrentTime is compared with a stored deadline, so the manager is asked about once a second
  // and not on each frame.
  _nextCountdown = now + 1.0;
  nextFreeTime->Setup(std::chrono::duration_cast<std::chrono::seconds>(_manager->CheckForFreePlay()));
  // The flag is read again after the check, so a round that has become free in the meantime
  // switches the screen over. A running round is left alone, because its start hid these objects.
  if (HasFreeRound() && !_isStarted) SetupFreeRound();
}

void PrizeInBoxPopupController::OnDestroy() {
  _isPopupDestroyed = true;
  for (tween::Tween& t : _tweens) t.Kill();
  _tweens.clear();
  if (_sfx) _sfx->StopPrizeInBoxEnterPopupSfx();
}

// Closing raises the flag ahead of OnDestroy, so delayed calls that are still pending do nothing
// while the popup goes away.
void PrizeInBoxPopupController::OnClose() { _isPopupDestroyed = true; }

// Missing preferences or event data count as no free round, which leads to the priced look and a
// paid start.
bool PrizeInBoxPopupController::HasFreeRound() const {
  return _playerPrefsManager && _playerPrefsManager->MonetizationEventsData &&
         _playerPrefsManager->MonetizationEventsData->HasFreePrizeInBox();
}

void PrizeInBoxPopupController::SetupFreeRound() {
  const bool free = HasFreeRound();
  Show(infoObjects, free);
  Show(timerObjects, !free);
  Show(playFreeText, free);
  Show(playNotFreeText, !free);
  if (!free && playText && _manager) playText->SetText(text::Format(Text(playTextString), _manager->GetNextRoundCost()));
}

// Gives the rewards and jester chance for the current counters, or null when the config has no
// stages or the stage has no levels. Both indices are clamped, so counters beyond the config still
// find an entry: with two stages, _currentStage 2 reads the stage at index 1.
const app::PrizeInBoxLevel* PrizeInBoxPopupController::Level() const {
  if (_config == nullptr || _config->stages.empty()) return nullptr;
  // A ladder shorter than the grand prize's level keeps drawing from its last level.
  const auto& stage = _config->stages[std::min<std::size_t>(_currentStage, _config->stages.size() - 1)];
  if (stage.levels.empty()) return nullptr;
  return &stage.levels[std::min<std::size_t>(_currentLevel, stage.levels.size() - 1)];
}

void PrizeInBoxPopupController::ShowBoxButtons(bool shown) {
  for (PrizeInBoxRewardBoxController* box : boxes) box->ShowButton(shown && !box->disabled);
}

// Invites the next pick. A box's button appears only once its jump has ended, so it can't be
// tapped in mid-jump, and disabled boxes stay still without a button.
void PrizeInBoxPopupController::JumpBoxes() {
  for (PrizeInBoxRewardBoxController* box : boxes) {
    if (box->disabled) continue;
    PrizeInBoxRewardBoxController* target = box;
    box->Play(Jump, false, [target] {
      target->Play(IdleClose, true);
      target->ShowButton(true);
    });
  }
}

void PrizeInBoxPopupController::OnPlayClicked() {
  if (_isStarted || _manager == nullptr) return;
  const bool free = HasFreeRound();
  // The free flag is read once, up front, because the bookkeeping below clears it. The same value
  // decides both the price and which counter is written.
  const int price = free ? 0 : _manager->GetNextRoundCost();
  // Without a resource manager a priced round counts as unaffordable. The return leaves _isStarted
  // false, so Play can be pressed again after a visit to the shop.
  if (price > 0 && !(_resourceManager && _resourceManager->Buy(price))) {
    if (_shopStateManager) _shopStateManager->OpenShopOnDemand(economy::ShopOpenSource::PrizeInBox);
    return;
  }
  if (_sfx) _sfx->StopPrizeInBoxEnterPopupSfx();
  Show(yourRewardsText, true);
  _isStarted = true;
  storage::MonetizationEventsData* data = _playerPrefsManager ? _playerPrefsManager->MonetizationEventsData : nullptr;
  // Boxes must be enabled before JumpBoxes, which skips the disabled ones.
  for (PrizeInBoxRewardBoxController* box : boxes) box->disabled = false;
  JumpBoxes();
  if (data) {
    // A free round uses up the flag and stores the time it was taken; only a paid round raises the
    // play amount.
    if (free) {
      data->SetHasFreePrizeInBox(false);
      data->SetLastFreePrizeInBoxLocalTime(ToBinaryDate(core::Clock::Current().UtcNow()));
    } else {
      data->SetPrizeInBoxPlayAmount(data->PrizeInBoxPlayAmount() + 1);
    }
  }
  Show(infoObjects, false);
  Show(timerObjects, false);
  Show(playButton, false);
  Show(claimButton, true);
  // The first round ever comes with the map's hint over the boxes, which marks itself shown at its end.
  if (_flow && _flow->HasHint(PrizeInBoxHint::FirstRound)) {
    _flow->StartHint(PrizeInBoxHint::FirstRound);
  } else if (data && !data->IsPrizeInBoxTutorialShown()) {
    data->SetIsPrizeInBoxTutorialShown(true);
  }
}

// Draws one reward at random and removes it from the pool, so boxes sharing a pool never show the
// same entry twice. The caller passes its own copy of the level's rewards.
void PrizeInBoxPopupController::ShowReward(PrizeInBoxRewardBoxController& box, std::vector<app::ShopItem>& pool) {
  // A level with fewer rewards than boxes leaves the rest empty.
  if (pool.empty()) return;
  const int drawn = core::Random::Range(0, static_cast<int>(pool.size()));
  const app::ShopItem item = pool[static_cast<std::size_t>(drawn)];
  pool.erase(pool.begin() + drawn);
  if (_itemFactory == nullptr || !_itemFactory->CanCreate()) {
    box.reward = nullptr;
    return;
  }
  ui::ResourceItemController* view = _itemFactory->Create(item.ResourceType, item.Count, false);
  if (view == nullptr) return;
  view->transform().SetParent(box.rewardContainer ? box.rewardContainer : &box.transform(), false);
  view->transform().SetLocalPosition({0, 0, 0});
  view->transform().SetLocalScale({RewardScale, RewardScale, 1});
  box.reward = view;
}

// Resolves a pick. The other enabled boxes open at once and draw their rewards first; then the
// roll decides whether the picked box holds a jester or the reward that counts.
void PrizeInBoxPopupController::OpenBox(int boxIndex) {
  if (!_isStarted || _isJester || _isWon || _opening || boxIndex < 0 || boxIndex >= static_cast<int>(boxes.size())) return;
  PrizeInBoxRewardBoxController& opened = *boxes[static_cast<std::size_t>(boxIndex)];
  const app::PrizeInBoxLevel* level = Level();
  if (opened.disabled || level == nullptr || _manager == nullptr) return;
  // Set before any animation starts, so a second tap is refused. OnBoxesClosed clears it after a
  // reward, and StartJester's delayed step clears it after a jester.
  _opening = true;
  if (_sfx) _sfx->PlayPrizeInBoxOpenedSfx();
  // A copy, because ShowReward erases what it draws and the config must keep its full list.
  std::vector<app::ShopItem> pool = level->rewardItems;
  _selectedBox = boxIndex;
  _avoidedJesterBox = -1;
  ShowBoxButtons(false);
  std::vector<PrizeInBoxRewardBoxController*> others;
  for (PrizeInBoxRewardBoxController* box : boxes) {
    if (box == &opened || box->disabled) continue;
    others.push_back(box);
    box->Play(Opening);
    ShowReward(*box, pool);
  }
  const int roll = core::Random::Range(1, 100);
  // The roll starts at 1, so a jesterChance of 0 never gives a jester. The manager's IsJester is
  // still set from a previous jester until a reward is opened, so the pick right after continuing
  // can't be a jester again.
  if (roll <= level->jesterChance && !_manager->IsJester) {
    if (_sfx) _sfx->PlayJokerOpenedSfx();
    _manager->IsJester = true;
    opened.ShowJester(true);
    opened.Play(OpeningJester);
    StartJester(opened);
    return;
  }
  // From the second level on, and not right after a jester, one of the first few other boxes plays
  // a jester opening as if the player had just missed it. The candidate count is capped by the
  // boxes that opened: with two others, only index 0 or 1 can be drawn.
  if (!_manager->IsJester && _globalLevel > 0 && !others.empty()) {
    const int candidates = std::min<int>(AvoidedJesterCandidates, static_cast<int>(others.size()));
    PrizeInBoxRewardBoxController* avoided = others[static_cast<std::size_t>(core::Random::Range(0, candidates))];
    avoided->Play(OpeningJesterNoResize);
    _avoidedJesterBox = avoided->index;
  }
  // This pick gave a reward, so the next one may be a jester again.
  _manager->IsJester = false;
  PrizeInBoxRewardBoxController* target = &opened;
  const engine::Ref<PrizeInBoxPopupController> self(this);
  opened.Play(OpeningSelected, false, [self, target] {
    if (self && !self->_isPopupDestroyed) self->FinishLevel(*target);
  });
  ShowReward(opened, pool);
  // The counters move on now, while the boxes are still opening, so FinishLevel and OnBoxesClosed
  // already see the new level or the win.
  Pass();
}

// Price of continuing past a jester: nothing for the tutorial one or without penalties, otherwise
// the entry at the penalty counter. With penalties 10 and 20, the first paid continue costs 10 and
// every later one 20.
int PrizeInBoxPopupController::JesterPrice() const {
  if (_isJesterTutorial || _config == nullptr || _config->jesterPenalties.empty()) return 0;
  return _config->jesterPenalties[std::min<std::size_t>(_jesterPenaltyCounter, _config->jesterPenalties.size() - 1)];
}

void PrizeInBoxPopupController::StartJester(PrizeInBoxRewardBoxController& box) {
  Show(continueButton, true);
  storage::MonetizationEventsData* data = _playerPrefsManager ? _playerPrefsManager->MonetizationEventsData : nullptr;
  if (data && !data->HasJesterTutorialShown()) {
    // The first jester ever is the tutorial's, and free.
    data->SetHasJesterTutorialShown(true);
    // Must be set before JesterPrice is called below, as this flag is what makes the price 0.
    _isJesterTutorial = true;
    if (_flow) _flow->StartHint(PrizeInBoxHint::Jester);
  }
  const int price = JesterPrice();
  _isJester = true;
  if (character) character->GetAnimationState().SetAnimation(0, Sad, true);
  Show(claimButton, false);
  Show(continueFreeText, price <= 0);
  Show(continueNotFreeText, price > 0);
  if (price > 0 && continueText) continueText->SetText(text::Format(Text(continueString), price));
  PrizeInBoxRewardBoxController* jester = &box;
  // The jester stays in view among the opened boxes for a second, then the others close. Half a
  // second later _opening is cleared and the jester starts for the centre, so Continue, though
  // already visible, has no effect for the first 1.5 s.
  Later(JesterRevealDelay, [this, jester] {
    for (PrizeInBoxRewardBoxController* other : boxes) {
      if (other == jester) continue;
      other->Play(Closing);
      other->DropReward();
    }
    GreyRow(true);
    Show(jesterText, true);
    Later(JesterMoveDelay, [this, jester] {
      _opening = false;
      jester->ShowButton(false);
      if (jesterCenterPos)
        _tweens.push_back(gui::DOMove(jester->transform(), jesterCenterPos->Position(), JesterMoveDuration));
    });
  });
}

void PrizeInBoxPopupController::GreyRow(bool grey) {
  Show(blackMask, grey);
  // Only slots holding something are crossed out, as those are what the player stands to lose.
  for (PrizeInBoxRewardContainerController* slot : rewardContainer) slot->ShowCross(grey && !slot->IsEmpty());
}

void PrizeInBoxPopupController::OnContinueClicked() {
  if (!_isJester || _opening) return;
  // The price is taken before the tutorial flag is cleared; the other way round, the free continue
  // would be charged.
  const int price = JesterPrice();
  _isJesterTutorial = false;
  // On a failed purchase _isJester stays set, so the round remains halted and the player can try
  // again or leave.
  if (price > 0 && !(_resourceManager && _resourceManager->Buy(price))) {
    if (_shopStateManager) _shopStateManager->OpenShopOnDemand(economy::ShopOpenSource::PrizeInBox);
    return;
  }
  if (_sfx) _sfx->PlayPrizeInBoxCoinSfx();
  _isJester = false;
  if (character) character->GetAnimationState().SetAnimation(0, Happy, true);
  Show(claimButton, true);
  Show(continueButton, false);
  if (_selectedBox >= 0 && _selectedBox < static_cast<int>(boxes.size())) {
    PrizeInBoxRewardBoxController* jester = boxes[static_cast<std::size_t>(_selectedBox)];
    // The jester box sits out the rest of this level: JumpBoxes skips it, and OnBoxesClosed
    // enables it again for the next one.
    jester->disabled = true;
    jester->ShowJester(false);
    jester->DropReward();
    const engine::Ref<PrizeInBoxPopupController> self(this);
    jester->Play(Closing, false, [self, jester] {
      if (!self || self->_isPopupDestroyed) return;
      // The box is moved back only after it has closed, and before the remaining boxes jump.
      jester->transform().SetLocalPosition(jester->startPosition);
      self->JumpBoxes();
    });
  }
  GreyRow(false);
  Show(jesterText, false);
  // Only a paid continue raises the penalty, so the free tutorial one doesn't. The counter stops
  // at the last entry: with three penalties it goes 0, 1, 2 and stays there.
  if (price >= 1 && _config && _jesterPenaltyCounter < static_cast<int>(_config->jesterPenalties.size()) - 1)
    ++_jesterPenaltyCounter;
}

// Moves the ladder on after a reward. On a stage of three levels, a pick at _currentLevel 2 gives
// 2 + 1 >= 3, so the level returns to 0 and the next stage begins; a pick at level 1 only moves to
// level 2.
void PrizeInBoxPopupController::Pass() {
  if (_globalLevel == GrandPrizeLevel) {
    Later(GrandPrizeDelay, [this] { WinGrandPrize(); });
    // Set at once and not in the delayed call, so no more boxes open and a claim made before the
    // grand prize animation already includes the prize. The counters stay where they are.
    _isWon = true;
    return;
  }
  ++_globalLevel;
  const app::PrizeInBoxLevel* level = Level();
  const auto& stages = _config->stages;
  const std::size_t stage = std::min<std::size_t>(_currentStage, stages.size() - 1);
  const bool lastOfStage = level == nullptr || _currentLevel + 1 >= static_cast<int>(stages[stage].levels.size());
  if (lastOfStage) {
    _currentLevel = 0;
    ++_currentStage;
    _isNewStage = true;
  } else {
    ++_currentLevel;
  }
}

// Presentation only; the grand prize itself is added to the rewards in OnClaimClicked.
void PrizeInBoxPopupController::WinGrandPrize() {
  if (_sfx) _sfx->PlayPrizeInBoxGrandPrizeSfx();
  if (grandPrize) grandPrize->GetAnimationState().SetAnimation(0, "go_to_center", false);
  ShowBoxButtons(false);
  if (grandPrizeWonRays) grandPrizeWonRays->GetAnimationState().SetAnimation(0, "fade", false);
  Show(grandPrizeStaticText, false);
  Show(grandPrizeWonRaysCenter, true);
}

void PrizeInBoxPopupController::FinishLevel(PrizeInBoxRewardBoxController& box) {
  // Stashing comes first because it takes the reward out of the box, so the DropReward below no
  // longer finds the won item there.
  Stash(box);
  Later(CloseDelay, [this] {
    _closing = 0;
    for (PrizeInBoxRewardBoxController* other : boxes) {
      if (other->isJester) other->ShowJester(false);
      if (other->disabled) continue;
      other->DropReward();
      // Counts the boxes that are closing, and the last callback to bring it down to 0 starts the
      // transition. With five boxes and one disabled by a jester, four callbacks are awaited.
      ++_closing;
      const engine::Ref<PrizeInBoxPopupController> self(this);
      other->Play(Closing, false, [self] {
        // Boxes that close together give one transition.
        if (self && !self->_isPopupDestroyed && --self->_closing == 0) self->OnBoxesClosed();
      });
    }
    // With no box to close no callback would come, so the transition is started directly.
    if (_closing == 0) OnBoxesClosed();
  });
}

void PrizeInBoxPopupController::OnBoxesClosed() {
  _opening = false;
  // After the grand prize the boxes stay shut without buttons, leaving only the claim.
  if (_isWon) return;
  for (PrizeInBoxRewardBoxController* box : boxes) box->disabled = false;
  // Skin names count from 1, so _currentStage 0 wears "Level 1". Stages past the last skinned one
  // keep the skin already on.
  if (_currentStage <= LastSkinnedStage)
    for (PrizeInBoxRewardBoxController* box : boxes)
      if (box->skeleton) box->skeleton->SetSkin("Level " + std::to_string(_currentStage + 1));
  if (_isNewStage) {
    storage::MonetizationEventsData* data = _playerPrefsManager ? _playerPrefsManager->MonetizationEventsData : nullptr;
    if (data && !data->IsPrizeInBoxNewStageTutorialShown()) {
      // The map's hint marks itself shown as it starts.
      if (_flow) {
        _flow->StartHint(PrizeInBoxHint::NewStage);
      } else {
        data->SetIsPrizeInBoxNewStageTutorialShown(true);
      }
    }
    if (nextStageText) {
      engine::Transform& text = nextStageText->transform();
      nextStageText->SetActive(true);
      text.SetLocalScale({0, 0, 1});
      _tweens.push_back(gui::DOScale(text, 1.0f, NewStageGrow));
      Later(NewStageGrow + NewStageHold, [this] {
        if (nextStageText)
          _tweens.push_back(gui::DOScale(nextStageText->transform(), 0.0f, NewStageGrow).OnComplete([this] {
            Show(nextStageText, false);
          }));
      });
    }
    Later(NewStageSeconds, [this] { _isNewStage = false; });
  }
  // _globalLevel was raised in Pass, so the first reward plays tr_1 and lights numbers[0].
  if (levelsList) levelsList->GetAnimationState().SetAnimation(0, "Transitions/tr_" + std::to_string(_globalLevel), false);
  if (_globalLevel >= 1 && _globalLevel <= static_cast<int>(numbers.size()))
    numbers[static_cast<std::size_t>(_globalLevel - 1)]->color = engine::Color::White();
  JumpBoxes();
}

// Books the won reward and flies its view to the row. _collected is updated before the flight, so
// a claim made while the item is still in the air includes it.
void PrizeInBoxPopupController::Stash(PrizeInBoxRewardBoxController& box) {
  ui::ResourceItemController* view = box.reward;
  box.reward = nullptr;
  if (view == nullptr) return;
  const app::ShopItem item{view->ResourceType(), view->Count()};
  auto line = std::find_if(_collected.begin(), _collected.end(),
                           [&item](const app::ShopItem& c) { return c.ResourceType == item.ResourceType; });
  if (line != _collected.end())
    line->Count += item.Count;
  else
    _collected.push_back(item);
  // The world position is kept, so the item starts its flight from the box.
  if (collectedPrizesBone) view->transform().SetParent(collectedPrizesBone, true);
  PrizeInBoxRewardContainerController* slot = nullptr;
  bool newSlot = false;
  // A slot that already holds this type is preferred; only when there is none is the first empty
  // slot taken.
  for (PrizeInBoxRewardContainerController* s : rewardContainer)
    if (!s->IsEmpty() && s->resourceType.ResourceType == item.ResourceType) {
      slot = s;
      break;
    }
  if (slot == nullptr)
    for (PrizeInBoxRewardContainerController* s : rewardContainer)
      if (s->IsEmpty()) {
        slot = s;
        newSlot = true;
        break;
      }
  const engine::Ref<ui::ResourceItemController> flying(view);
  if (slot == nullptr) {
    // A row without room still counts the reward: it is claimed with the others.
    engine::Destroy(view->gameObject());
    return;
  }
  // A new slot gets its type now with a count of 0, and the real count is added on arrival. A
  // first win of 50 coins thus shows 50 only when the coins land.
  if (newSlot) slot->Take({item.ResourceType, 0});
  const engine::Vector3 target = slot->transform().Position();
  auto arrive = [flying, slot, count = item.Count] {
    // The count is added even if the flying view is already gone; only the icon and the clean-up
    // need the view.
    slot->Add(count);
    if (!flying) return;
    if (slot->icon && flying->image) slot->icon->sprite = flying->image->sprite;
    engine::Destroy(flying->gameObject());
  };
  const float delay = newSlot ? StashNewSlotDelay : 0.0f;
  _tweens.push_back(gui::DOMove(view->transform(), target, StashFlight).SetDelay(delay).OnComplete(arrive));
}

void PrizeInBoxPopupController::OnClaimClicked() {
  std::vector<app::ShopItem> items;
  // Works on a copy, so _collected is intact if the player chooses to stay and plays on.
  for (const app::ShopItem& item : _collected)
    if (item.Count >= 1) items.push_back(item);
  Show(popupPanel, false);
  // A won round skips the leaving popup. The prize joins an existing coin line, so 200 collected
  // coins and a prize of 1000 are granted as one line of 1200.
  if (_isWon) {
    const int prize = _config ? _config->grandPrize.Count : 0;
    auto coins = std::find_if(items.begin(), items.end(),
                              [](const app::ShopItem& i) { return i.ResourceType == app::ResourceType::Coin; });
    // With no coins collected the grand prize gets a line of its own.
    if (coins != items.end())
      coins->Count += prize;
    else if (prize > 0)
      items.push_back({app::ResourceType::Coin, prize});
    Grant(std::move(items));
    return;
  }
  if (leavingPopup) {
    leavingPopup->SetupPopup(std::move(items), _isJester, _isStarted);
    Show(leavingPopup, true);
  } else {
    // Without a leaving popup, walking away on a jester forfeits everything collected.
    Grant(_isJester ? std::vector<app::ShopItem>{} : std::move(items));
  }
}

void PrizeInBoxPopupController::OnCloseClicked() {
  // Before the round starts there is nothing to lose, so the popup closes without asking.
  if (!_isStarted) {
    ClosePopup();
    return;
  }
  OnClaimClicked();
}

void PrizeInBoxPopupController::Grant(std::vector<app::ShopItem> items) {
  // Nothing to grant (nothing collected, or walking away on a jester): the popup just closes.
  if (items.empty() || _manager == nullptr) {
    ClosePopup();
    return;
  }
  const engine::Ref<PrizeInBoxPopupController> self(this);
  // The popup closes only when the manager reports back, and the reference covers its being
  // destroyed before then.
  _manager->GrantRewards(items, [self] {
    if (self) self->ClosePopup();
  });
}

}  // namespace tilvane::live_events
