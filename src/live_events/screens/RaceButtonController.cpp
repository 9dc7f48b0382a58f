/*
 * Drives the map button of one race, chosen by `_race`: its timer, rank, claim mark and a one-time
 * score hint. The manager's status event leads to SetButtonUi, which renews the timer subscription
 * and then refreshes rank and texts, while a locale change refreshes the rank alone. Event
 * subscriptions last from OnEnable to OnDisable. The timer subscription and the hint are ended in
 * OnDestroy.
 */
#include "live_events/screens/RaceButtonController.h"

#include "app/text/StringDatabase.h"
#include "live_events/races/KnightRaceHelper.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/screens/RaceManagerInject.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/KnightRaceData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::live_events {

void RaceButtonController::Inject(di::Injector& in) {
  EventButtonController::Inject(in);
  _manager = InjectRaceManager(in, _race);
  in.Optional(_flow).Optional(_messages).Optional(_strings);
}

BaseLiveEventManager* RaceButtonController::GetLiveEventManager() { return _manager; }

void RaceButtonController::Initialize() {
  // PlayScoreHint uses the manager unchecked and relies on this test.
  if (_manager == nullptr) return;
  Bind();
  PlayScoreHint();
}

void RaceButtonController::OnEnable() {
  // Zero means not subscribed, so enabling twice adds no second listener.
  if (_manager && !_statusSubscription) _statusSubscription = _manager->OnRaceStatusChanged.Add([this] { SetButtonUi(); });
  if (_strings && !_localeSubscription)
    _localeSubscription = _strings->OnLocaleSelected.Add([this] { SetUserRank(); });
}

void RaceButtonController::OnDisable() {
  if (_manager && _statusSubscription) _manager->OnRaceStatusChanged.Remove(_statusSubscription);
  if (_strings && _localeSubscription) _strings->OnLocaleSelected.Remove(_localeSubscription);
  // Back to zero, so the next OnEnable subscribes again and a repeated OnDisable, as from
  // OnDestroy, does nothing.
  _statusSubscription = _localeSubscription = 0;
}

void RaceButtonController::OnDestroy() {
  *_alive = false;
  // The hint's steps write to this button's transform and to the hint's, so it is stopped before
  // the rest is taken down.
  _hint.Kill();
  _timer.Dispose();
  OnDisable();
  EventButtonController::OnDestroy();
}

void RaceButtonController::SetActiveState() {
  const bool active = _manager && _manager->IsEventActive();
  gameObject().SetActive(active);
  if (active) SetButtonUi();
}

void RaceButtonController::SetButtonUi() {
  if (_manager == nullptr) return;
  // Clear, not Dispose: a disposed composite would end the next subscription at once.
  _timer.Clear();
  if (timerController) {
    timerController->gameObject().SetActive(_manager->IsEventActive());
    // This runs on each status change; without the clearing above, every change would leave one
    // more timer subscription behind.
    _timer.Add(_manager->RemainingTime.Subscribe([this](const std::chrono::seconds& remaining) {
      if (timerController) timerController->Setup(remaining);
    }));
  }
  SetUserRank();
  SetTextObjects();
}

void RaceButtonController::SetUserRank() {
  // Until the manager has both helper and data, the label keeps its last text.
  if (!rankText || !_manager || !_manager->Helper() || !_manager->Data()) return;
  rankText->SetText(std::to_string(_manager->Helper()->GetUserRank(*_manager->Data())));
}

void RaceButtonController::SetTextObjects() {
  if (_manager == nullptr) return;
  const storage::ContestStatus status = _manager->GetContestStatus();
  // In reward mode the claim mark replaces the timer while the rank stays. In competition the rank
  // and the timer show, and in any other status the timer alone.
  const bool reward = status == storage::ContestStatus::RewardMode;
  if (rankText) rankText->gameObject().SetActive(status == storage::ContestStatus::InCompetition || reward);
  if (claimObject) claimObject->SetActive(reward);
  if (timerController) timerController->gameObject().SetActive(!reward);
}

void RaceButtonController::OnClick() {
  if (_manager == nullptr) return;
  auto alive = std::weak_ptr<bool>(_alive);
  // The callbacks copy what they need and use no member of this button, since the answer may come
  // after it is gone. Any type other than Main opens the activation popup.
  _manager->OpenPopup(
      [alive, flow = _flow, race = _race](RacePopupType type) {
        if (flow) flow->ShowPopup(race, type == RacePopupType::Main ? RaceMapPopup::Main : RaceMapPopup::Activation);
      },
      [messages = _messages] {
        if (messages) messages->Show(ui::UIMessage::ShowNetworkError);
      });
}

void RaceButtonController::PlayScoreHint() {
  if (scoreHintCanvasGroup == nullptr) return;
  if (!_manager->ShouldShowIconAnimation) {
    scoreHintCanvasGroup->gameObject().SetActive(false);
    return;
  }
  const board::AnimationConfig& a = scoreHintAnimationConfig;
  gui::CanvasGroup& hint = *scoreHintCanvasGroup;
  hint.gameObject().SetActive(true);
  hint.alpha = 0.0f;
  const engine::Ref<RaceButtonController> self(this);
  auto* rect = hint.gameObject().GetComponent<gui::RectTransform>();
  // Total length is the delay plus seven durations. With Delay 1 and Duration 0.5 the hint is
  // fully visible at 1.5, holds until 3.0, has slid away by 4.0, and the button shakes until 4.5.
  auto sequence = tween::NewSequence();
  sequence.Append(gui::DOFade(hint, 1.0f, a.Duration).SetDelay(a.Delay));
  sequence.AppendInterval(3.0f * a.Duration);
  if (rect) {
    const engine::Vector2 from = rect->anchoredPosition;
    // `Degree` serves as a distance here: from x 100 with 40, the hint ends at 60, moved to the
    // left.
    sequence.Append(tween::Virtual<float>(0.0f, a.Degree, 2.0f * a.Duration, [rect, from](float dx) {
      rect->anchoredPosition = {from.x - dx, from.y};
    }));
    // Joined, not appended, so the fade runs during the slide.
    sequence.Join(gui::DOFade(hint, 0.0f, 2.0f * a.Duration));
  } else {
    sequence.Append(gui::DOFade(hint, 0.0f, 2.0f * a.Duration));
  }
  engine::Transform* button = &transform();
  // Read before the shake, so that the end can restore the exact scale whatever the last shake
  // step left.
  const engine::Vector3 scale = button->LocalScale();
  sequence.Append(tween::Shake<engine::Vector3>([button] { return button->LocalScale(); },
                                                [button](engine::Vector3 v) { button->SetLocalScale(v); }, a.Duration,
                                                engine::Vector3{1, 1, 0}));
  sequence.AppendCallback([self, scale] {
    RaceButtonController* view = self.Get();
    if (view == nullptr) return;
    view->transform().SetLocalScale(scale);
    if (view->scoreHintCanvasGroup) view->scoreHintCanvasGroup->gameObject().SetActive(false);
    // Cleared only when the sequence completes: a hint cut short stays due and plays at the next
    // Initialize.
    if (view->_manager) view->_manager->ShouldShowIconAnimation = false;
  });
  _hint = sequence;
}

}  // namespace tilvane::live_events
