/*
 * Builds the chest's map button, keeps its look in step with the event and plays the received-keys
 * animation. Inject creates the view if none is set; Start then draws the state and subscribes to
 * the countdown, to UI updates and to the increase signal. SetActiveState copies the event's phase
 * into `_isActive` and `_isPostActive`, which SetButtonUI and OnClick rely on, while the key
 * checks read the manager's current flags. Callbacks that may outlive the button hold a weak copy
 * of `_alive`.
 */
#include "teams/screens/TeamChestHUDButtonController.h"

#include "live_events/screens/IPassButtonHost.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "server/IErrorMessages.h"
#include "server/ServerData.h"
#include "storage/TeamData.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/screens/ITeamChestPopups.h"
#include "teams/state/TeamGeneralData.h"
#include "ui/kit/LocalizedLabel.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/TimerController.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr int HudSortingOrder = 120;

// Fills a controller that already exists instead of adding one, as the popup and box builders do.
// The two mode labels lie on the same spot, so SetActiveState shows at most one of them.
void BuildHudButton(GameObject& root, TeamChestHUDButtonController& hud) {
  if (root.GetComponent<gui::RectTransform>() == nullptr) root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = HudSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  GameObject& buttonObject = Child(root, "Button");
  auto& rect = Place(buttonObject, {170, 190});
  // The left edge of the screen, above the teams tournament's button.
  rect.anchorMin = rect.anchorMax = {0, 0.5f};
  rect.anchoredPosition = {110, 640};
  Picture(buttonObject, "sprites/teamChestIcon", Color::White(), true);
  hud.button = &buttonObject.AddComponent<gui::Button>();
  GameObject& active = Child(buttonObject, "ActiveMode");
  Place(active, {170, 190});
  ui::LocalizedLabel::Attach(Label(active, "Label", 28, {170, 44}, {0, -70}, Color::White()), "teamChest.button");
  hud.activeMode = &active;
  GameObject& post = Child(buttonObject, "PostActiveMode");
  Place(post, {170, 190});
  ui::LocalizedLabel::Attach(Label(post, "Label", 28, {170, 44}, {0, -70}, Color::White()), "teamChest.results");
  hud.postActiveMode = &post;
  GameObject& opened = Child(buttonObject, "OpenedMode");
  Place(opened, {90, 90}, {50, 60});
  Picture(opened, "league_check", Color::White());
  hud.openedMode = &opened;
  GameObject& timer = Child(buttonObject, "Timer");
  Place(timer, {170, 40}, {0, 80});
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "RemainedTime", 24, {170, 40}, {0, 0}, Color::White());
  teamwidgets::DaysOrClock(countdown);
  hud.timerController = &countdown;
  GameObject& keys = Child(buttonObject, "ReceivedKeys");
  Place(keys, {140, 60}, {90, 20});
  // The group lets ShowReceivedKeys fade the picture and its amount together.
  hud.receivedKeys = &keys.AddComponent<gui::CanvasGroup>();
  Picture(keys, "button_green", Color::White());
  hud.receivedKeysText = &Label(keys, "Amount", 32, {140, 60}, {0, 0}, Color::White());
  keys.SetActive(false);
}

}  // namespace

void TeamChestHUDButtonController::Inject(di::Injector& in) {
  // The view comes first, so `button` is set by the time the base class's Inject runs.
  if (button == nullptr) BuildHudButton(gameObject(), *this);
  EventButtonController::Inject(in);
  in(_manager)(_data);
  in.Optional(_teamGeneralData).Optional(_popups).Optional(_jobs).Optional(_serverData).Optional(_errorMessages);
}

live_events::BaseLiveEventManager* TeamChestHUDButtonController::GetLiveEventManager() { return _manager; }

void TeamChestHUDButtonController::Start() {
  SetActiveState();
  if (timerController)
    _timer = _manager->RemainingTime.Subscribe([timer = timerController](const auto& left) { timer->Setup(left); });
  _updateSubscription = _manager->UpdateUI.Add([this] { SetButtonUI(); });
  _increaseSubscription = _data->OnIncreaseButtonClicked.Add([this] { ShowReceivedKeys({}); });
  Bind();
  if (CanShowReceivedKeys()) {
    // With a job host the animation waits for its turn; without one it plays right away.
    if (_jobs)
      _jobs->RegisterNonConsecutiveJob([this, alive = std::weak_ptr<bool>(_alive), jobs = _jobs] {
        // The job has to be reported done even when the button was destroyed before its turn, or
        // the host would keep waiting for it. `jobs` is captured by itself so that this path does
        // not touch `this`.
        if (alive.expired()) {
          jobs->ReportNonConsecutiveJobDone();
          return;
        }
        ShowReceivedKeys([jobs] { jobs->ReportNonConsecutiveJobDone(); });
      });
    else
      ShowReceivedKeys({});
  }
}

void TeamChestHUDButtonController::OnDestroy() {
  _alive.reset();
  // The pointers are tested because they stay null if Inject has not run.
  if (_manager && _updateSubscription) _manager->UpdateUI.Remove(_updateSubscription);
  if (_data && _increaseSubscription) _data->OnIncreaseButtonClicked.Remove(_increaseSubscription);
  _updateSubscription = _increaseSubscription = 0;
  _timer = {};
  EventButtonController::OnDestroy();
}

void TeamChestHUDButtonController::SetActiveState() {
  _isActive = _manager->liveEventClientData.isActive;
  _isPostActive = _manager->liveEventClientData.isPostActive;
  gameObject().SetActive(_isActive || _isPostActive);
  if (activeMode) activeMode->SetActive(_isActive);
  // The active phase wins if both flags are set, so the results label waits until it is over.
  if (postActiveMode) postActiveMode->SetActive(!_isActive && _isPostActive);
  SetButtonUI();
}

// Runs on UpdateUI as well, without refreshing the phase flags: it works with those of the last
// SetActiveState. Missing team data counts as the chest not received.
void TeamChestHUDButtonController::SetButtonUI() {
  const storage::TeamData* data = _manager->Data();
  const bool received = data && data->HasReceivedTeamChest();
  if (timerController) timerController->gameObject().SetActive(_isActive && !received);
  if (openedMode) openedMode->SetActive((_isActive || _isPostActive) && received);
}

// Decides about the showing at Start. IsCaching is asked here but not in ShowReceivedKeys, so the
// increase signal can play the animation without it.
bool TeamChestHUDButtonController::CanShowReceivedKeys() const {
  const storage::TeamData* data = _manager->Data();
  return data && _manager->liveEventClientData.isActive && !data->HasReceivedTeamChest() && data->IsCaching() &&
         data->CachedKeysHud() > 0;
}

void TeamChestHUDButtonController::ShowReceivedKeys(std::function<void()> onDone) {
  storage::TeamData* data = _manager->Data();
  // A refusal must still run `onDone`, since a waiting job is reported done through it.
  if (_isShowingRecievedKeys || !data || !_manager->liveEventClientData.isActive || data->HasReceivedTeamChest() ||
      data->CachedKeysHud() == 0) {
    if (onDone) onDone();
    return;
  }
  _isShowingRecievedKeys = true;
  // The cooldown is a sequence of its own and counts from the start of the animation, not from its
  // end.
  tween::NewSequence().AppendInterval(ReceivedKeysCooldownSeconds).AppendCallback([this] { _isShowingRecievedKeys = false; }).SetTarget(this);
  // One run lasts Delay plus seven times Duration: one to fade in, three to hold, two to fall and
  // fade out together, one to shake. A Delay of 0.3 and a Duration of 0.2 would give 1.7 s, well
  // inside the cooldown.
  const board::AnimationConfig& a = receivedKeysAnimation;
  tween::Sequence sequence = tween::NewSequence();
  sequence.SetTarget(this);
  engine::Transform* moved = nullptr;
  engine::Vector3 up{};
  if (receivedKeys) {
    if (receivedKeysText) receivedKeysText->SetText("+" + std::to_string(data->CachedKeysHud()));
    gui::CanvasGroup& group = *receivedKeys;
    group.gameObject().SetActive(true);
    group.alpha = 0.0f;
    moved = &group.transform();
    // The resting place is kept so that the final callback can put the amount back; otherwise each
    // showing would start lower than the last.
    up = moved->LocalPosition();
    engine::Vector3 down = up;
    // Degree serves as a distance here: how far the amount falls in local units.
    down.y -= a.Degree;
    sequence.AppendInterval(a.Delay)
        .Append(gui::DOFade(group, 1.0f, a.Duration))
        .AppendInterval(3.0f * a.Duration)
        .Append(gui::DOLocalMove(*moved, down, 2.0f * a.Duration))
        .Join(gui::DOFade(group, 0.0f, 2.0f * a.Duration));
  }
  // Joins the sequence even without a received-keys view, so the button still shakes and the
  // cached count is still cleared.
  engine::Transform& self = button ? button->transform() : transform();
  sequence.Append(tween::Shake<engine::Vector3>([&self] { return self.LocalScale(); },
                                                [&self](engine::Vector3 v) { self.SetLocalScale(v); }, a.Duration,
                                                engine::Vector3{1.0f, 1.0f, 1.0f}, 10, 90.0f, true));
  // The count is cleared once the animation has ended, so the same keys are not shown again. The
  // data is fetched anew because it may be gone by then, and `onDone` comes last, when the view is
  // back in its resting state.
  sequence.AppendCallback([this, moved, up, onDone] {
    if (receivedKeys) receivedKeys->gameObject().SetActive(false);
    if (storage::TeamData* after = _manager->Data()) after->SetCachedKeysHud(0);
    if (moved) moved->SetLocalPosition(up);
    if (onDone) onDone();
  });
}

void TeamChestHUDButtonController::OnClick() {
  if (!_isActive && !_isPostActive) return;
  // A missing server or team object is treated like a lost connection. This comes before IsInTeam,
  // which is asked only once the team feature is initialized.
  if (!_serverData || !_serverData->IsConnected() || !_teamGeneralData || !_teamGeneralData->IsTeamFeatureInitialized) {
    if (_errorMessages) _errorMessages->ShowErrorMessage("groupConnectionError");
    return;
  }
  if (!_popups) return;
  if (!_teamGeneralData->IsInTeam()) {
    _popups->ShowJoinTeamPopup();
    return;
  }
  const storage::TeamData* data = _manager->Data();
  // Missing team data counts as never entered and leads to the activation popup.
  if (!data || !data->HasEnteredTeamChest()) {
    _popups->ShowActivationPopup();
    return;
  }
  // If the button is destroyed while the data is being fetched, the main popup does not open.
  _manager->CheckAndOpenTeamChestPanel([popups = _popups, alive = std::weak_ptr<bool>(_alive)] {
    if (!alive.expired()) popups->ShowMainPopup();
  });
}

}  // namespace tilvane::teams
