// The lucky wheel's popup. The wheel of the player's step turns slowly until the main button is pressed: the
// free spin stops it at once, else a rewarded advert (zone LuckyWheel) or the step's price in coins; without
// the coins the shop opens (source LuckyWheelPopUp) and the wheel goes on turning. The wheel then turns to the
// field drawn by weight (DrawField) and the main button becomes collect: LuckyWheelManager grants the field's
// prize, the map is told that the free spin was used, and the wheel of the next step is made and turns
// slowly again. While no free spin waits the popup counts the recharge down each second and, when it runs
// out, closes and has the wheel opened again so that the free spin is offered.
//
// The main button takes no input from a stop until the wheel has stopped, nor from a collect until the next
// wheel turns. Every tween, delay and countdown ends with the popup. Made by its factory from its template;
// main thread only.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/config/LuckyWheelConfigs.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::economy {
class AdNetworkManager;
class LuckyWheelManager;
class LuckyWheelSponsoringManager;
class ResourceManager;
class ShopStateManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class ResourceItemController;
class UIEventManager;
}  // namespace tilvane::ui
namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::live_events {

class ILuckyWheelScreenHost;

// The wheel's skeletal animations.
struct LuckyWheelAnimationNames {
  static constexpr const char* LuckyWheelEnd = "lucky_wheel_end";
  static constexpr const char* LuckyWheelStart = "lucky_wheel_start";
  static constexpr const char* LuckyWheelIdle = "lucky_wheel_idle";
  static constexpr const char* SpinButtonStart = "lucky_button_start";
  static constexpr const char* SpinButtonIdle = "lucky_button_idle";
  static constexpr const char* SpinButtonEnd = "lucky_button_end";
  static constexpr const char* SpinButtonNone = "button_no_animation";
  static constexpr const char* SpinButtonRefreshEffect = "refresh_effect";
  static constexpr const char* RopeFallingDown = "falling_down_A";
  static constexpr const char* RopeIdleDown = "idle_down_A";
};

// The pictures a sponsor's wheel replaces; set by the template.
struct LuckyWheelUi {
  gui::Text* titleText = nullptr;
  gui::Image* titleImage = nullptr;
  gui::Image* boardImage = nullptr;
  gui::Image* holderImage = nullptr;
  gui::Image* levelHolderImage = nullptr;
};

// One tween's authored timing.
struct LuckyWheelAnimationConfig {
  float duration = 1.0f;
  float delay = 0.0f;
  tween::Ease ease = tween::Ease::Linear;
};

class LuckyWheelPopUpController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LuckyWheelPopUpController*> {};
  // The stop button's faces, by child index.
  enum Face { AdvertFace = 0, PriceFace = 1, PriceIconFace = 2, CollectFace = 3 };
  // The name of a custom field's picture on the wheel.
  static constexpr const char* CustomPrizeName = "CustomPrize";
  // From the collect to the new wheel, and from it to its slow spin, in seconds.
  static constexpr float RefreshDelay = 1.0f;
  static constexpr float RefreshSpinDelay = 0.233f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Button* stopButton = nullptr;
  engine::Transform* wheel = nullptr;
  gui::Text* timerText = nullptr;
  gui::Text* priceText = nullptr;
  gui::Text* specialPrizeText = nullptr;
  engine::GameObject* freeStopText = nullptr;
  engine::GameObject* freeStopAdImage = nullptr;
  engine::Vector3 endSpinValue{0, 0, 1080};
  LuckyWheelAnimationConfig spinAnimationConfig{4.0f, 0.0f, tween::Ease::OutQuart};
  LuckyWheelAnimationConfig slowSpinAnimationConfig{12.0f, 0.0f, tween::Ease::Linear};
  std::vector<anim::SkeletonAnimation*> characters;
  anim::SkeletonAnimation* timerRope = nullptr;
  anim::SkeletonAnimation* spinButtonAnimation = nullptr;
  gui::Button* blocker = nullptr;
  gui::Button* closeBlocker = nullptr;
  // Field i is drawn at itemPositions[i] of the wheel.
  std::vector<engine::Vector2> itemPositions;
  float firstSpinningDelay = 0.3f;
  float buttonTextScaleDuration = 0.25f;
  LuckyWheelUi luckyWheelUi;

  // Raised in place of the refresh when the prize was collected during the tutorial.
  core::Event<> OnTutorialPrizeCollected;
  // For the tutorial over the popup: the characters' idle loop, the Back key, and its end, after which the
  // wheel goes on as after any collect (the new wheel comes in and spins).
  void PlayCharactersIdle() { PlayCharacters(nullptr); }
  void EnableBackKey() { SetBackButton(true); }
  void EndTutorial();

  // The whole view for the current step: characters, button, fields when `doMakeItems`, texts, board.
  void SetUi(bool doMakeItems);
  // true: start the slow spin (after firstSpinningDelay) unless it turns already; false: end it.
  void SpinTheWheel(bool isStart);
  // The step's fields on the wheel, the wheel back at 0 degrees.
  void MakeItems();
  // The main button's face for the free, advert or bought spin.
  void SetMainButtonUi();
  // The largest first-item count of any chest possibility of the step (0 without one).
  void SetSpecialPrizeAmountText();
  // The main button: stop in its stop face, else collect.
  void OnStopOrCollect();
  void Collect();

  // The field a draw r (1 to the weight sum - 1) lands on: the first whose running sum of weights reaches
  // r, else the last; -1 without fields.
  static int DrawField(const std::vector<app::LuckyWheelField>& fields, int r);
  // The wheel's final z angle for `field` of `fieldCount`: endZ + (360 div fieldCount) x field (whole
  // division; no turn without fields).
  static float StopAngle(float endZ, int fieldCount, int field);
  // SetSpecialPrizeAmountText's figure for a step.
  static int SpecialPrizeAmount(const app::LuckyWheelStep& step);

  int FieldNumber() const { return _fieldNumber; }
  bool IsSlowSpinning() const { return _isSlowSpinning; }
  bool IsStopFace() const { return _isStopSpinButtonDefaultState; }
  bool IsSponsored() const { return _isSponsored; }
  bool IsRopeDown() const { return _isRopeDown; }
  float EachTurnDuration() const { return _eachTurnDuration; }
  const app::LuckyWheelStep* CurrentStep() const { return _step; }

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const app::LuckyWheelStep* ReadStep();
  bool HasFreeSpin() const;
  bool HasAdvertSpin() const;
  void AnimateButton();
  void SetTimer();
  void TickTimer();
  void Stop();
  void StopTheWheel();
  void ChangeFace();
  void Refresh();
  void PlayCharacters(const char* first);
  void SetMainButtonInput(bool on);
  void SetBackButton(bool on);
  void ShowFace(int child, bool on);
  int PickField() const;
  void KillTweens();
  // Runs `action` after `seconds` unless the popup has gone; kept to be killed with it.
  void After(float seconds, std::function<void()> action);

  economy::LuckyWheelManager* _luckyWheelManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::AdNetworkManager* _adNetworkManager = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  economy::LuckyWheelSponsoringManager* _sponsoring = nullptr;
  ILuckyWheelScreenHost* _host = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  const app::UIPrefabs* _uiPrefabs = nullptr;
  ui::ResourceItemController::Factory* _itemFactory = nullptr;

  const app::LuckyWheelStep* _step = nullptr;
  int _fieldNumber = 0;
  bool _isSlowSpinning = false;
  bool _isStopSpinButtonDefaultState = true;
  bool _doesStopButtonAnimate = true;
  bool _isRopeDown = false;
  bool _hasRemainingTime = false;
  bool _isSponsored = false;
  bool _inTutorial = false;
  bool _timerRunning = false;
  bool _reopening = false;
  float _eachTurnDuration = 0.0f;
  double _timerElapsed = 0.0;
  tween::Tween _spin;
  std::vector<tween::Tween> _tweens;
};

}  // namespace tilvane::live_events
