/*
 * Drives the duel popup from the manager's state: it picks the view to show, fills in both
 * duellists, moves the duel bar and plays the match-making and entrance animations. Start does the
 * full setup once; after that the manager's events redraw the views and participants or start an
 * animation. Enabling and disabling the popup adds and removes those handlers, while the countdown
 * and running tweens last until OnDestroy. Taps go the other way, to the manager or the map flow.
 * Injected services and template parts may be missing, so they are checked before use.
 */
#include "live_events/screens/InstantShowDownPopupController.h"

#include <cmath>

#include "app/audio/UiSfxManager.h"
#include "app/config/DesignConfigs.h"
#include "app/services/NameManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/screens/DualProgressionViewController.h"
#include "live_events/screens/IInstantShowDownMapFlow.h"
#include "live_events/screens/InstantShowDownWinnerController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "social/IProfileAvatars.h"
#include "storage/InstantShowDownData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

namespace {
using Mode = storage::InstantShowDownGameMode;

// Null is accepted in both overloads, so callers can pass template parts that were not set.
void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
// Switches the component's whole game object; the winner controllers are shown and hidden through
// this one.
void Show(engine::Component* view, bool shown) {
  if (view) view->gameObject().SetActive(shown);
}

// The entrance's beats: grow, shrink, settle; the bar comes back as fast as the last beat.
constexpr float GrowSeconds = 0.8f;
constexpr float BeatSeconds = 0.2f;
// Stands in for the design's name length when no configs were injected.
constexpr int DefaultNameLength = 12;
}  // namespace

// All services are optional, so any of these pointers can stay null after injection.
void InstantShowDownPopupController::Inject(di::Injector& in) {
  in.Optional(_manager)
      .Optional(_playerPrefsManager)
      .Optional(_designConfigs)
      .Optional(_sfx)
      .Optional(_avatars)
      .Optional(_uiEventManager)
      .Optional(_flow)
      .Optional(_itemFactory);
}

// Without an event manager the action goes straight onto the button, and hasDeActiveDelay then has
// no effect.
void InstantShowDownPopupController::Bind(gui::Button* button, std::function<void()> action, bool hasDeActiveDelay) {
  if (button == nullptr) return;
  if (_uiEventManager)
    _uiEventManager->SetButtonListener(button, std::move(action), hasDeActiveDelay);
  else
    button->onClick.Add(std::move(action));
}

void InstantShowDownPopupController::Start() {
  // Set before anything else: OnEnable subscribes only once this is true, so an enable that comes
  // before Start leaves the first subscription to the end of Start.
  _started = true;
  if (_flow && _flow->HasTutorial()) {
    // The flow keeps this callback and may still hold it after the popup is gone, hence the
    // checked reference instead of a bare this.
    const engine::Ref<InstantShowDownPopupController> self(this);
    _flow->StartTutorial(startNewGameButton, [self] {
      if (self) self->OnStartClicked();
    });
  }
  Bind(startNewGameButton, [this] { OnStartClicked(); }, false);
  Bind(playButton, [this] {
    if (_flow) _flow->GoToLevel();
  });
  Bind(infoButton, [this] {
    if (_flow) _flow->ShowInfoPopup();
  });
  Bind(chestButton, [this] { OnChestClicked(); });
  if (chestBubble) chestBubble->gameObject().SetActive(false);
  Show(blocker, false);
  Show(thunderAnimationObject, false);
  // The veil starts transparent because PlayMatchMake fades it up to 1 from wherever it stands.
  if (matchMakeController.canvas) matchMakeController.canvas->alpha = 0.0f;
  SetupStates();
  SetupParticipants();
  SetupBar();
  SetupChestItems();
  if (_manager) {
    // The countdown feeds both timers whichever view is showing. It is kept in _timer, apart from
    // the manager's events, so disabling the popup does not stop it; OnDestroy does.
    _timer.Add(_manager->MatchRemainingTime.Subscribe([this](const std::chrono::seconds& left) {
      if (inGameModeTimerController) inGameModeTimerController->Setup(left);
      if (resultModeTimerController) resultModeTimerController->Setup(left);
    }));
  }
  Subscribe();
}

void InstantShowDownPopupController::OnEnable() {
  if (_started) Subscribe();
}

void InstantShowDownPopupController::OnDisable() { Unsubscribe(); }

void InstantShowDownPopupController::OnDestroy() {
  // Does nothing if OnDisable has already removed the handlers.
  Unsubscribe();
  _timer.Clear();
  // The bar's tween holds a plain pointer to the bar controller, so it must not run on after the
  // popup's objects are destroyed.
  _bar.Kill();
  for (tween::Tween& t : _tweens) t.Kill();
  for (tween::Sequence& s : _sequences) s.Kill();
  _tweens.clear();
  _sequences.clear();
}

// Start and OnEnable both call this; the flag keeps a second call from adding the handlers twice.
void InstantShowDownPopupController::Subscribe() {
  if (_subscribed) return;
  _subscribed = true;
  if (_manager) {
    // Unsubscribe matches these ids to their events by position. A new event needs a place in this
    // list, a matching Remove at the same index and a new size check there.
    _subscriptions = {_manager->OnGameStateChanged.Add([this] {
                        SetupStates();
                        SetupParticipants();
                      }),
                      _manager->StartMatchMake.Add([this] { PlayMatchMake(); }),
                      _manager->FinishMatchMake.Add([this] { StopMatchMake(); }),
                      _manager->InCompetitionModeTransitions.Add([this] { PlayEntrance(); })};
  }
  if (_uiEventManager) _pointerSubscription = _uiEventManager->OnPointerDown.Add([this] { HideChestBubble(); });
}

void InstantShowDownPopupController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  // The list stays empty when there was no manager at subscribe time, so the size is checked
  // before indexing.
  if (_manager && _subscriptions.size() == 4) {
    _manager->OnGameStateChanged.Remove(_subscriptions[0]);
    _manager->StartMatchMake.Remove(_subscriptions[1]);
    _manager->FinishMatchMake.Remove(_subscriptions[2]);
    _manager->InCompetitionModeTransitions.Remove(_subscriptions[3]);
  }
  _subscriptions.clear();
  if (_uiEventManager && _pointerSubscription) _uiEventManager->OnPointerDown.Remove(_pointerSubscription);
  // Zero means that no pointer handler is held.
  _pointerSubscription = 0;
}

void InstantShowDownPopupController::SetupStates() {
  // With no manager the popup falls back to the start view.
  const Mode mode = _manager ? _manager->GetGameState() : Mode::OutOfCompetition;
  Show(inGameMode, mode == Mode::InCompetition);
  Show(outOfGameMode, mode == Mode::OutOfCompetition);
  // OnStartClicked switches the button off; coming back to the start view makes it usable again
  // for the next duel.
  if (mode == Mode::OutOfCompetition && startNewGameButton) startNewGameButton->interactable = true;
  Show(resultMode, mode == Mode::ResultMode);
  // The comparison relies on the enum's order: the modes that use the panel must come before
  // WinMode, and the win and lose modes must not.
  Show(panel, mode < Mode::WinMode);
  Show(winState, mode == Mode::WinMode);
  Show(loseState, mode == Mode::LoseMode);
  storage::InstantShowDownData* data = _manager ? _manager->Data() : nullptr;
  const bool duel = mode == Mode::InCompetition && data != nullptr;
  // Both tests are strict, so 12 against 9 crowns the player, while 9 against 9 crowns nobody.
  // Outside a duel both crowns are hidden.
  Show(playerCrown, duel && data->PlayerScore() > data->OpponentScore());
  Show(opponentCrown, duel && data->PlayerScore() < data->OpponentScore());
}

void InstantShowDownPopupController::SetupParticipants() {
  storage::InstantShowDownData* data = _manager ? _manager->Data() : nullptr;
  if (data == nullptr) return;
  const bool hasOpponent = data->HasOpponent();
  const storage::BotData& bot = data->InstantShowDownBotData();
  const int nameLength = _designConfigs ? _designConfigs->nameLength : DefaultNameLength;
  if (opponentPlayer.displayNameText)
    opponentPlayer.displayNameText->SetPlainText(hasOpponent ? app::NameManager::Shorten(bot.displayName, nameLength) : "");
  if (hasOpponent) {
    if (opponentPlayer.scoreText) opponentPlayer.scoreText->SetText(std::to_string(data->OpponentScore()));
    if (opponentPlayer.avatarController && _avatars) _avatars->SetupProfileAvatar(*opponentPlayer.avatarController, bot.avatarUrl);
  }
  // The question mark and the rival's picture are exact opposites, so one of the two is shown.
  Show(question, !hasOpponent);
  Show(opponentImage, hasOpponent);
  const storage::SettingsData* settings = _playerPrefsManager ? _playerPrefsManager->SettingsData : nullptr;
  // The player's record is rebuilt from the current settings on each call and stored in the data,
  // so a changed name or avatar reaches the data too. The full name is stored; only the label gets
  // the shortened one.
  storage::InstantShowDownPlayerData record(settings ? settings->PlayerName() : "", settings ? settings->AvatarUrl() : "",
                                            data->PlayerScore());
  data->SetPlayerRecord(record);
  if (userPlayer.displayNameText) userPlayer.displayNameText->SetPlainText(app::NameManager::Shorten(record.displayName, nameLength));
  if (userPlayer.scoreText) userPlayer.scoreText->SetText(std::to_string(record.score));
  if (userPlayer.avatarController && _avatars) _avatars->SetupProfileAvatar(*userPlayer.avatarController, record.avatarUrl);
}

// Called from Start alone, so the bar shows the scores as they stood when the popup was set up. A
// state change does not move it.
void InstantShowDownPopupController::SetupBar() {
  storage::InstantShowDownData* data = _manager ? _manager->Data() : nullptr;
  if (data == nullptr || dualProgressionViewController == nullptr || _manager->GetGameState() != Mode::InCompetition) return;
  const int fromPlayer = data->LastSeenScore();
  const int fromOpponent = data->InstantShowDownBotData().lastSeenScore;
  const int toPlayer = data->PlayerScore();
  const int toOpponent = data->OpponentScore();
  dualProgressionViewController->Show(fromPlayer, fromOpponent);
  // With no new points on either side the bar stays at the seen scores and nothing is written
  // back.
  if (toPlayer <= fromPlayer && toOpponent <= fromOpponent) return;
  DualProgressionViewController* bar = dualProgressionViewController;
  const engine::Ref<InstantShowDownPopupController> self(this);
  _bar = tween::Virtual<float>(0.0f, 1.0f, sliderAnimationConfig.Duration,
                               [bar, fromPlayer, fromOpponent, toPlayer, toOpponent](float t) {
                                 // Both scores are interpolated by the same t and rounded to whole
                                 // points. Going from 10 to 25, halfway gives 10 + 15 * 0.5 =
                                 // 17.5, shown as 18; a rival staying at 20 remains at 20.
                                 bar->Show(static_cast<int>(std::lround(fromPlayer + (toPlayer - fromPlayer) * t)),
                                           static_cast<int>(std::lround(fromOpponent + (toOpponent - fromOpponent) * t)));
                               })
             .SetEase(sliderAnimationConfig.Easing)
             .SetDelay(sliderAnimationConfig.Delay)
             .OnComplete([self, toPlayer, toOpponent] {
               // The data is fetched again through the manager, since the popup or the data may
               // have gone while the bar moved.
               if (!self || !self->_manager || !self->_manager->Data()) return;
               storage::InstantShowDownData& seen = *self->_manager->Data();
               // The captured targets are stored, not the scores of this moment, so points that
               // arrived during the move still count as unseen.
               seen.SetLastSeenScore(toPlayer);
               seen.InstantShowDownBotData().lastSeenScore = toOpponent;
               // The rival's seen score is written straight into a field, so the data has to be
               // told of the change.
               seen.OnBotDataChanged();
             });
}

void InstantShowDownPopupController::SetupChestItems() {
  if (_manager == nullptr || chestBubble == nullptr || _itemFactory == nullptr || !_itemFactory->CanCreate()) return;
  engine::Transform& bubble = chestBubble->transform();
  if (bubble.ChildCount() == 0) return;
  // The first child of the bubble is taken as the row for the items, so the template must keep it
  // first.
  engine::Transform* container = bubble.GetChild(0);
  const float scale = _manager->Config().chestItemsScale;
  for (const app::ShopItem& item : _manager->CurrentCohort().chestItems) {
    ui::ResourceItemController* view = _itemFactory->Create(item.ResourceType, item.Count, false);
    // Items the factory gives no view for are left out, so ChestItems() holds no null entries.
    if (view == nullptr) continue;
    view->transform().SetParent(container, false);
    view->transform().SetLocalScale({scale, scale, 1.0f});
    _chestItems.push_back(view);
  }
}

void InstantShowDownPopupController::OnStartClicked() {
  // Switched off before the match starts, so a second tap cannot start another. If StartMatch
  // changes the state at once, SetupStates still has the last word on the button.
  if (startNewGameButton) startNewGameButton->interactable = false;
  if (_manager) _manager->StartMatch();
}

void InstantShowDownPopupController::OnChestClicked() {
  if (chestBubble == nullptr) return;
  if (_sfx) _sfx->PlayShowDownChestClickSfx();
  chestBubble->gameObject().SetActive(true);
  // Made transparent before the fade is queued, so the bubble does not flash at full strength
  // during the delay.
  chestBubble->alpha = 0.0f;
  _tweens.push_back(gui::DOFade(*chestBubble, 1.0f, chestAnimation.Duration)
                        .SetDelay(chestAnimation.Delay)
                        .SetEase(chestAnimation.Easing));
}

void InstantShowDownPopupController::HideChestBubble() {
  if (chestBubble) chestBubble->gameObject().SetActive(false);
}

void InstantShowDownPopupController::PlayMatchMake() {
  // The blocker goes up at once, before the veil has faded in.
  Show(blocker, true);
  if (_sfx) _sfx->PlayShowDownMatchmakeLoopSfx();
  MatchMakeController& mm = matchMakeController;
  if (mm.canvas)
    _tweens.push_back(gui::DOFade(*mm.canvas, 1.0f, mm.anim.Duration).SetDelay(mm.anim.Delay).SetEase(mm.anim.Easing));
  if (mm.speedEffectLines) mm.speedEffectLines->Play();
  if (mm.speedEffectDots) mm.speedEffectDots->Play();
}

void InstantShowDownPopupController::StopMatchMake() {
  MatchMakeController& mm = matchMakeController;
  if (_sfx) _sfx->StopShowDownMatchmakeLoopSfx();
  if (mm.speedEffectLines) mm.speedEffectLines->Stop();
  if (mm.speedEffectDots) mm.speedEffectDots->Stop();
  const engine::Ref<InstantShowDownPopupController> self(this);
  // Runs when the fade-out ends and then waits blockerDelay more, so touches stay blocked until
  // the veil is gone. The popup is checked at both steps because it may close in between.
  auto unblock = [self] {
    if (!self) return;
    self->_tweens.push_back(tween::DelayedCall(self->matchMakeController.blockerDelay, [self] {
      if (self) Show(self->blocker, false);
    }));
  };
  if (mm.canvas)
    _tweens.push_back(
        gui::DOFade(*mm.canvas, 0.0f, mm.anim.Duration).SetDelay(mm.anim.Delay).SetEase(mm.anim.Easing).OnComplete(unblock));
  else
    unblock();
}

void InstantShowDownPopupController::PlayEntrance() {
  if (_sfx) _sfx->PlayShowDownFoundOpponentSfx();
  const engine::Vector3 size = opponentView ? opponentView->LocalScale() : engine::Vector3{1, 1, 1};
  engine::Vector3 barSize{1, 1, 1};
  if (progressBarView) {
    // The resting size is read before the bar is shrunk to zero, as barBack needs it to restore
    // the bar.
    barSize = progressBarView->LocalScale();
    progressBarView->SetLocalScale({0, 0, 0});
  }
  const engine::Ref<InstantShowDownPopupController> self(this);
  // Queues the three beats for one duellist: from a size of 1 it goes to 1.3, to 0.7 and back to 1
  // in 0.8 + 0.2 + 0.2 = 1.2 seconds, then calls after. The opponent's scale serves as the resting
  // size for both sides.
  auto beats = [this, size](engine::Transform& view, std::function<void()> after) {
    tween::Sequence s = tween::NewSequence();
    s.Append(gui::DOScale(view, size * EntranceGrow, GrowSeconds).SetEase(tween::Ease::InOutQuad));
    s.Append(gui::DOScale(view, size * EntranceShrink, BeatSeconds).SetEase(tween::Ease::InOutQuad));
    s.Append(gui::DOScale(view, size, BeatSeconds).SetEase(tween::Ease::InOutQuad));
    s.AppendCallback(std::move(after));
    _sequences.push_back(s);
  };
  if (opponentView)
    beats(*opponentView, [self] {
      if (!self) return;
      if (self->frameAnimation) {
        // The template leaves the frame inactive, so it is switched on before its clip is played.
        self->frameAnimation->gameObject().SetActive(true);
        self->frameAnimation->Play();
      }
      Show(self->thunderAnimationObject, true);
      if (self->thunderAnimator) self->thunderAnimator->SetTrigger(ThunderTrigger);
      if (self->_sfx) self->_sfx->PlayShowDownWhistleSfx();
    });
  // Runs after the player's beats, or at once if there is no player view, so the bar does not stay
  // at zero size.
  auto barBack = [self, barSize] {
    if (self && self->progressBarView) self->_tweens.push_back(gui::DOScale(*self->progressBarView, barSize, BeatSeconds));
  };
  if (playerView)
    beats(*playerView, barBack);
  else
    barBack();
}

void InstantShowDownPopupController::OnEnterComplete() {
  if (_manager == nullptr) return;
  if (storage::InstantShowDownData* data = _manager->Data()) {
    data->SetIsPopupOpen(true);
    _manager->SetLastSeenState();
    data->SetHUDCollectiveItems(0);
  }
}

void InstantShowDownPopupController::OnClose() {
  // Cleared as closing begins, whereas the data keeps the popup marked as open until
  // OnCloseComplete.
  if (_manager) _manager->ShouldShowMainPopup = false;
}

void InstantShowDownPopupController::OnCloseComplete() {
  if (_manager == nullptr) return;
  // The open mark is removed first, so whatever the manager does in OnCloseMainPopup already finds
  // the popup closed.
  if (storage::InstantShowDownData* data = _manager->Data()) data->SetIsPopupOpen(false);
  _manager->OnCloseMainPopup();
}

}  // namespace tilvane::live_events
