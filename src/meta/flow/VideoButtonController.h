// The HUD's free-gem video button (advert zone FreeGem). Below the zone's unlock level it is deactivated
// when made. Otherwise it is charging for `interRequestTime` after the last advert, showing the time left
// ("hh:mm:ss", rewritten once a second) and ignoring taps, then charged: a tap plays the rewarded advert
// when the zone allows one, and its completion starts the charge again and opens the free-gem reward popup.
#pragma once
#include <chrono>

#include "app/services/DateTime.h"
#include "platform/engine/Component.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
struct AdZoneSegmentConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class AdNetworkManager;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class PopupManager;

class VideoButtonController final : public engine::Component {
 public:
  void Inject(di::Injector& in);

  // Set by the template.
  gui::Text* remainingTimeText = nullptr;
  gui::Text* chargedText = nullptr;
  gui::Button* button = nullptr;

  bool IsCharging() const { return _isCharging; }
  std::chrono::seconds ChargeRemainingTime() const { return _chargeRemainingTime; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnClick();

  // "00:19:59": hours, minutes and seconds, two digits each.
  static std::string FormatHoursMinutesSeconds(std::chrono::seconds span);

 private:
  void SetupTimer();
  void StartCharging(const app::DateTime& deadline);
  void Tick();
  void RefreshUI();

  PopupManager* _popupManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  const app::AdZoneSegmentConfig* _config = nullptr;
  bool _isCharging = false;
  bool _routineRunning = false;
  std::chrono::seconds _chargeRemainingTime{0};
  app::DateTime _deadline;
  float _sinceTick = 0.0f;
};

}  // namespace tilvane::meta
