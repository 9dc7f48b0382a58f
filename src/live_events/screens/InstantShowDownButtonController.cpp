/*
 * Keeps the button in step with the manager and plays the collected points as a job of the map.
 * Activation changes reach SetActiveState, which refreshes the view and then queues the show,
 * while rank and game state changes reach Refresh alone. The map runs the queued job,
 * PlayCollectedItems builds the sequence, and its last callback reports JobDone. _jobQueued and
 * _playing record how far that has come.
 */
#include "live_events/screens/InstantShowDownButtonController.h"

#include <string>

#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/screens/IInstantShowDownMapFlow.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/InstantShowDownData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::live_events {

using Mode = storage::InstantShowDownGameMode;

void InstantShowDownButtonController::Inject(di::Injector& in) {
  EventButtonController::Inject(in);
  in.Optional(_manager).Optional(_flow).Optional(_messages);
}

BaseLiveEventManager* InstantShowDownButtonController::GetLiveEventManager() { return _manager; }

void InstantShowDownButtonController::Initialize() {
  if (_manager) Bind();
}

void InstantShowDownButtonController::OnEnable() {
  if (_manager == nullptr) return;
  // An id of 0 stands for no subscription, so enabling twice adds no second listener.
  if (!_rankSubscription) _rankSubscription = _manager->CheckPlayerRank.Add([this] { Refresh(); });
  if (!_stateSubscription) _stateSubscription = _manager->OnGameStateChanged.Add([this] { Refresh(); });
}

void InstantShowDownButtonController::OnDisable() {
  if (_manager && _rankSubscription) _manager->CheckPlayerRank.Remove(_rankSubscription);
  if (_manager && _stateSubscription) _manager->OnGameStateChanged.Remove(_stateSubscription);
  _rankSubscription = _stateSubscription = 0;
}

void InstantShowDownButtonController::OnDestroy() {
  *_alive = false;
  _collected.Kill();
  // A show cut short still ends its job, so that the map's other shows are not held up.
  if (_playing && _flow) _flow->JobDone();
  // The sequence's last callback clears this flag too, so a show that has already ended is not
  // reported a second time here.
  _playing = false;
  _timer.Dispose();
  // Repeating OnDisable does no harm, since it has set its ids to 0 if it ran before.
  OnDisable();
  EventButtonController::OnDestroy();
}

void InstantShowDownButtonController::SetActiveState() {
  const bool active = _manager && _manager->IsEventActive();
  gameObject().SetActive(active);
  if (!active) return;
  Refresh();
  QueueCollectedItems();
}

void InstantShowDownButtonController::Refresh() {
  if (_manager == nullptr) return;
  const Mode mode = _manager->GetGameState();
  const bool inDuel = mode == Mode::InCompetition;
  // This relies on the order of the enum: every mode numbered above InCompetition counts as after
  // the duel, so a new mode's value decides how it is shown.
  const bool after = static_cast<int>(mode) > static_cast<int>(Mode::InCompetition);
  if (resultMode) resultMode->SetActive(after);
  // Outside a duel the rank is taken as 0, which hides both place icons, as does a third place or
  // lower.
  const int rank = inDuel ? _manager->GetPlayerRank() : 0;
  if (firstPlaceIcon) firstPlaceIcon->SetActive(rank == 1);
  if (secondPlaceIcon) secondPlaceIcon->SetActive(rank == 2);
  // Clear, not Dispose: a disposed composite would end the next subscription at once.
  _timer.Clear();
  if (timerController == nullptr) return;
  timerController->gameObject().SetActive(_manager->IsEventActive() && !after);
  // Each refresh subscribes afresh to the time that fits the mode, so a change into or out of a
  // duel switches the source of the countdown.
  auto& time = inDuel ? _manager->MatchRemainingTime : _manager->RemainingTime;
  _timer.Add(time.Subscribe([this](const std::chrono::seconds& remaining) {
    if (timerController) timerController->Setup(remaining);
  }));
}

void InstantShowDownButtonController::OnClick() {
  if (_manager == nullptr) return;
  // Both callbacks hold copies of the pointers they need and not the button, so an answer that
  // arrives after the button is gone does not touch it.
  _manager->OpenInstantShowDownPopup(
      [flow = _flow] {
        if (flow) flow->ShowMainPopup();
      },
      [messages = _messages] {
        if (messages) messages->Show(ui::UIMessage::ShowNetworkError);
      });
}

void InstantShowDownButtonController::QueueCollectedItems() {
  storage::InstantShowDownData* data = _manager ? _manager->Data() : nullptr;
  if (_jobQueued || !_flow || !data || !_manager->IsEventActive() || _manager->GetGameState() != Mode::InCompetition ||
      data->HUDCollectiveItems() <= 0)
    return;
  // Stays set until the show's last callback, so further activation changes in the meantime do not
  // queue the same points twice.
  _jobQueued = true;
  const engine::Ref<InstantShowDownButtonController> self(this);
  _flow->RegisterNonConsecutiveJob([self, flow = _flow] {
    // The job may run after the button has gone; it must then still report its end, or the map
    // would go on waiting for it.
    if (InstantShowDownButtonController* button = self.Get())
      button->PlayCollectedItems();
    else
      flow->JobDone();
  });
}

void InstantShowDownButtonController::PlayCollectedItems() {
  storage::InstantShowDownData* data = _manager ? _manager->Data() : nullptr;
  if (data == nullptr || collectedItemsCanvasGroup == nullptr) {
    if (_flow) _flow->JobDone();
    return;
  }
  _playing = true;
  if (collectedItemsText) collectedItemsText->SetText(std::to_string(data->HUDCollectiveItems()));
  // Cleared once the text has its number and before the animation starts, so a show that is cut
  // short does not bring the same points again.
  data->SetHUDCollectiveItems(0);
  const board::AnimationConfig& a = collectedItemsAnimationConfig;
  gui::CanvasGroup& group = *collectedItemsCanvasGroup;
  group.gameObject().SetActive(true);
  group.alpha = 0.0f;
  auto* rect = group.gameObject().GetComponent<gui::RectTransform>();
  // Position and scale are remembered because the slide and the shake change them, and the last
  // callback puts them back for the next show.
  const engine::Vector2 from = rect ? rect->anchoredPosition : engine::Vector2{};
  engine::Transform* button = &transform();
  const engine::Vector3 scale = button->LocalScale();
  _collected = tween::NewSequence();
  // With a Duration of 0.3 s and a Delay of 0.2 s, the fade in ends at 0.5 s, the hold at 1.4 s,
  // the slide and fade out at 2.0 s and the shake at 2.3 s.
  _collected.Append(gui::DOFade(group, 1.0f, a.Duration).SetDelay(a.Delay));
  _collected.AppendInterval(3.0f * a.Duration);
  if (rect)
    _collected.Append(tween::Virtual<float>(0.0f, a.Degree, 2.0f * a.Duration, [rect, from](float dx) {
      rect->anchoredPosition = {from.x - dx, from.y};
    }));
  _collected.Join(gui::DOFade(group, 0.0f, 2.0f * a.Duration));
  _collected.Append(tween::Shake<engine::Vector3>([button] { return button->LocalScale(); },
                                                  [button](engine::Vector3 v) { button->SetLocalScale(v); }, a.Duration,
                                                  engine::Vector3{1, 1, 0}));
  const engine::Ref<InstantShowDownButtonController> self(this);
  _collected.AppendCallback([self, rect, from, scale] {
    InstantShowDownButtonController* view = self.Get();
    if (view == nullptr) return;
    view->transform().SetLocalScale(scale);
    if (rect) rect->anchoredPosition = from;
    if (view->collectedItemsCanvasGroup) view->collectedItemsCanvasGroup->gameObject().SetActive(false);
    // Both flags are cleared before JobDone, so anything the map starts from that call finds the
    // button ready to queue again.
    view->_jobQueued = false;
    view->_playing = false;
    if (view->_flow) view->_flow->JobDone();
  });
}

}  // namespace tilvane::live_events
