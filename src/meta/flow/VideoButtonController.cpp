/*
 * Gates the button on the advert zone's config and unlock level, then counts down against the wall
 * clock. Awake calls SetupTimer, which compares the stored last use with the zone's interval and,
 * if that has not passed, sets _deadline through StartCharging. Update then drives Tick about once
 * a second until the time is out. A finished advert goes through SetupTimer again, so the stored
 * time decides whether a new charge starts.
 */
#include "meta/flow/VideoButtonController.h"

#include <cstdio>
#include <string>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "app/config/AdNetworkConfig.h"
#include "app/config/TimeStruct.h"
#include "app/services/Utils.h"
#include "economy/shop/AdNetworkManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/AdNetworkData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {
namespace {

constexpr std::int64_t TicksPerMinute = 60 * app::DateTime::TicksPerSecond;

}  // namespace

void VideoButtonController::Inject(di::Injector& in) {
  // The first two are used without null checks and must be bound; the optional ones are tested
  // before each use.
  in(_playerPrefsManager)(_adNetworkManager).Optional(_popupManager).Optional(_uiEventManager).Optional(_analyticsEventEmitter);
}

std::string VideoButtonController::FormatHoursMinutesSeconds(std::chrono::seconds span) {
  // A negative span counts as zero, and whole days are dropped: 90061 s gives "01:01:01".
  const long long total = span.count() < 0 ? 0 : span.count();
  char text[24];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60, total % 60);
  return text;
}

void VideoButtonController::Awake() {
  _config = _adNetworkManager->GetAdZoneSegmentConfig(storage::AdZone::FreeGem);
  if (_config == nullptr || !_adNetworkManager->HasUnlockLevelCondition(*_config)) {
    gameObject().SetActive(false);
    return;
  }
  // SetupTimer reads _config unchecked and settles _isCharging, so it must come after the check
  // above and before the ready event below.
  SetupTimer();
  RefreshUI();
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(button, [this] { OnClick(); });
  } else if (button != nullptr) {
    button->onClick.Add([this] { OnClick(); });
  }
  if (!_isCharging && _analyticsEventEmitter != nullptr) _analyticsEventEmitter->AdNetwork().OnAdReady(storage::AdZone::FreeGem);
}

void VideoButtonController::SetupTimer() {
  const app::DateTime lastUse = app::Utils::ToDateTime(_playerPrefsManager->AdNetworkData->FreeGem().lastUsedTime).ToLocalTime();
  const app::DateTime now = app::DateTime::Now();
  // The division drops the part minute: with a 20-minute interval, 19 min 59 s counts as 19 and
  // still charges, one second short of the deadline.
  const std::int64_t elapsedMinutes = (now.Ticks - lastUse.Ticks) / TicksPerMinute;
  const std::int64_t intervalMinutes =
      std::chrono::duration_cast<std::chrono::minutes>(app::TimeStruct::GetTimeSpan(_config->interRequestTime)).count();
  if (elapsedMinutes < intervalMinutes) {
    StartCharging(app::DateTime{lastUse.Ticks + intervalMinutes * TicksPerMinute, app::DateTimeKind::Local});
    return;
  }
  RefreshUI();
}

void VideoButtonController::StartCharging(const app::DateTime& deadline) {
  _deadline = deadline;
  _isCharging = true;
  _routineRunning = true;
  _sinceTick = 0.0f;
  // Ticks at once so the label is right before the first second has passed. Showing the label is
  // left to the callers, which run RefreshUI after SetupTimer.
  Tick();
}

void VideoButtonController::Update() {
  if (!_routineRunning) return;
  _sinceTick += core::Time::DeltaTime();
  if (_sinceTick < 1.0f) return;
  // Keeps the remainder: 0.75 + 0.5 makes 1.25, and 0.25 carries over. Tick reads the clock, so a
  // late tick does not lengthen the charge.
  _sinceTick -= 1.0f;
  Tick();
}

// One step of the charge: the time left, and the switch to charged once it has run out. The routine ends at
// the step after that.
void VideoButtonController::Tick() {
  if (!_isCharging) {
    _routineRunning = false;
    return;
  }
  const std::int64_t ticks = _deadline.Ticks - app::DateTime::Now().Ticks;
  // Rounded down, so the last part second reads "00:00:00" while taps are still ignored.
  _chargeRemainingTime = std::chrono::seconds(ticks <= 0 ? 0 : ticks / app::DateTime::TicksPerSecond);
  if (remainingTimeText != nullptr) remainingTimeText->SetText(FormatHoursMinutesSeconds(_chargeRemainingTime));
  if (ticks <= 0) {
    _isCharging = false;
    RefreshUI();
  }
}

void VideoButtonController::RefreshUI() {
  if (remainingTimeText != nullptr) remainingTimeText->gameObject().SetActive(_isCharging);
  if (chargedText != nullptr) chargedText->gameObject().SetActive(!_isCharging);
}

void VideoButtonController::OnClick() {
  if (_isCharging || !_adNetworkManager->HasAdCondition(storage::AdZone::FreeGem)) return;
  _adNetworkManager->ShowRewardedAd(storage::AdZone::FreeGem, [this, alive = engine::Ref<VideoButtonController>(this)] {
    // The advert may end after the button is gone, so the handle is tested before any member is
    // used.
    if (!alive) return;
    SetupTimer();
    RefreshUI();
    if (_popupManager != nullptr) _popupManager->ShowPopup<FreeGemAdPopupHandler>();
  });
}

void VideoButtonController::OnDestroy() { _routineRunning = false; }

}  // namespace tilvane::meta
