/*
 * Drives an event's map button: visible while the event runs, with the wins on a bar, and new wins
 * played as a job of the map's flow. Refresh runs at start and on each IncreaseScore event; it
 * either marks the current wins as seen or queues a job. That job runs PlayCollectedItems, whose
 * sequence ends in EndCollectedItems. `_jobQueued` and `_playing` keep it to one job at a time,
 * and a started job has to be answered with one JobDone.
 */
#include "live_events/screens/SuperBallButtonController.h"

#include <algorithm>
#include <utility>

#include "live_events/screens/ISmallEventMapFlow.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::live_events {

void SuperBallButtonController::Inject(di::Injector& in) {
  LiveEventHudButtonController::Inject(in);
  in.Optional(_manager).Optional(_flow);
}

void SuperBallButtonController::Start() {
  if (collectedItemsCanvasGroup) collectedItemsCanvasGroup->gameObject().SetActive(false);
  // Heard while hidden too: the event starting shows the button.
  if (_manager && !_scoreSubscription) _scoreSubscription = _manager->IncreaseScore.Add([this] { Refresh(); });
  Refresh();
}

// The flag drops first: the queued job and the sequence's last callback hold it weakly and check
// it before they touch this object.
void SuperBallButtonController::OnDestroy() {
  *_alive = false;
  if (_manager && _scoreSubscription) _manager->IncreaseScore.Remove(_scoreSubscription);
  _scoreSubscription = 0;
  _collected.Kill();
  // Gone while its job plays: the job still ends (one queued and not started ends when the map starts it).
  if (std::exchange(_playing, false) && _flow) _flow->JobDone();
}

void SuperBallButtonController::Refresh() {
  const bool running = _manager && _manager->IsRunning();
  gameObject().SetActive(running);
  if (!running || _playing) return;
  if (!_shown) {
    _shown = true;
    Setup(*_manager, {Sprite, -1});
  }
  if (_manager->HudCollectiveItemCache() > 0) {
    // Shows the wins seen so far, so the play starts from the old state: with 2 seen and 5 of 10
    // won, the bar stands at 0.2 and later fills to 0.5.
    ShowProgress();
    // With a job waiting, further wins need no second one, as the play reads the cache only when
    // it starts.
    if (_jobQueued || !_flow) return;
    _jobQueued = true;
    // `flow` is captured by itself because the job must still report its end when this object is
    // gone.
    _flow->RegisterNonConsecutiveJob([this, alive = std::weak_ptr<bool>(_alive), flow = _flow] {
      if (auto token = alive.lock(); token && *token) {
        PlayCollectedItems();
      } else {
        flow->JobDone();
      }
    });
    return;
  }
  _manager->SetHudLastSeenCollectiveItem(_manager->CurrentWinCount());
  ShowProgress();
}

void SuperBallButtonController::ShowProgress() {
  if (!_manager) return;
  const int seen = _manager->HudLastSeenCollectiveItem();
  // At least 1, so a needed count of 0 cannot divide by zero; the label still shows the raw count.
  const int target = std::max(1, _manager->WinCountToActivate());
  if (currentAmountText) currentAmountText->SetText(std::to_string(seen));
  if (totalAmountText) totalAmountText->SetText(std::to_string(_manager->WinCountToActivate()));
  if (slider) slider->fillAmount = static_cast<float>(seen) / target;
}

void SuperBallButtonController::PlayCollectedItems() {
  // Set before the manager check, since EndCollectedItems calls JobDone only while this is true.
  _playing = true;
  if (!_manager) {
    EndCollectedItems();
    return;
  }
  if (collectiveItemCountText) collectiveItemCountText->SetText(std::to_string(_manager->HudCollectiveItemCache()));
  // Cleared at the start, once the label has its number, so wins cached during the play are not
  // wiped at its end.
  _manager->SetHudCollectiveItemCache(0);
  const board::AnimationConfig& a = collectedItemsAnimationConfig;
  const float fill = static_cast<float>(_manager->CurrentWinCount()) / std::max(1, _manager->WinCountToActivate());
  engine::Transform* button = &transform();
  const engine::Vector3 scale = button->LocalScale();
  _collected = tween::NewSequence();
  gui::CanvasGroup* group = collectedItemsCanvasGroup;
  gui::RectTransform* rect = group ? group->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  const engine::Vector2 from = rect ? rect->anchoredPosition : engine::Vector2{};
  if (group) {
    group->gameObject().SetActive(true);
    group->alpha = 0.0f;
    _collected.Append(gui::DOFade(*group, 1.0f, a.Duration).SetDelay(a.Delay));
  }
  bool joined = false;
  // The first step present is appended and the others join it, so the bar's fill, the pill's slide
  // and its fade-out run together even when the slider or group is missing.
  auto add = [&](const tween::Tween& step) {
    if (joined) {
      _collected.Join(step);
    } else {
      _collected.Append(step);
      joined = true;
    }
  };
  if (slider) {
    gui::Image* bar = slider;
    const float start = bar->fillAmount;
    add(tween::Virtual<float>(start, fill, a.Duration, [bar](float v) { bar->fillAmount = v; }).SetDelay(a.Delay));
  }
  if (rect)
    add(tween::Virtual<float>(0.0f, a.Degree, a.Duration, [rect, from](float dx) {
          rect->anchoredPosition = {from.x + dx, from.y};
        }).SetDelay(a.Delay));
  if (group) add(gui::DOFade(*group, 0.0f, a.Duration).SetDelay(a.Delay));
  _collected.Append(tween::Shake<engine::Vector3>([button] { return button->LocalScale(); },
                                                  [button](engine::Vector3 v) { button->SetLocalScale(v); }, a.Duration,
                                                  engine::Vector3{1, 1, 0}));
  _collected.AppendCallback([this, alive = std::weak_ptr<bool>(_alive), rect, from, scale] {
    if (auto token = alive.lock(); !token || !*token) return;
    transform().SetLocalScale(scale);
    if (rect) rect->anchoredPosition = from;
    EndCollectedItems();
  });
}

void SuperBallButtonController::EndCollectedItems() {
  if (collectedItemsCanvasGroup) collectedItemsCanvasGroup->gameObject().SetActive(false);
  _jobQueued = false;
  // Both flags are down before JobDone, so a Refresh it sets off is not turned away, and the
  // exchange keeps OnDestroy from reporting the same job twice.
  if (std::exchange(_playing, false) && _flow) _flow->JobDone();
  if (_manager) _manager->SetHudLastSeenCollectiveItem(_manager->CurrentWinCount());
  ShowProgress();
}

}  // namespace tilvane::live_events
