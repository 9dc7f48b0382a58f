// The rocket cannon on the level's heads-up display: a charge bar that each arriving explosive fills by its
// share (capped at 1). The cannon is on for the whole level when the streak gives at least one paper plane;
// off, it shows its overlay, hides the plane count and charges nothing. A charge plays the bar from where it
// stood up to the new position; when that animation reaches a bar at ReadyCharge or more, or an explosive
// arrives at such a bar, the bar idles full and signals "ready". OnExplode empties the bar with the throw.
// A tap on the cannon while the level is in play on the board opens the cannon's help.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::live_events {
class RocketCannonManager;
}
namespace tilvane::board {
class ICoreGameStateManager;
class ICoreSceneStateManager;
}  // namespace tilvane::board

namespace tilvane::board_view {

class BoardBadge;

class RocketCannonCoreHUDController : public engine::Component,
                                      public board::IRocketCannonHud,
                                      public engine::IPointerClickHandler {
 public:
  static constexpr float ReadyCharge = 0.98f;
  static constexpr int IdleTrack = 0;
  static constexpr int BarTrack = 1;

  // Set by the maker; any may be absent.
  anim::SkeletonAnimation* rocketCannonIcon = nullptr;
  BoardBadge* rocketNumberText = nullptr;
  engine::GameObject* overlay = nullptr;
  float chargeBarTimeScale = 10.0f;
  // Where on the screen the cannon stands, as fractions of its width and height from the bottom left; kept
  // there each frame through the main camera. Off, the cannon stays where its maker put it.
  bool keepOnScreenAnchor = false;
  engine::Vector2 screenAnchor{};
  // The level's state machines the help tap reads and moves; without them a tap does nothing.
  board::ICoreGameStateManager* coreGameStateManager = nullptr;
  board::ICoreSceneStateManager* coreSceneStateManager = nullptr;

  // Decides whether the cannon is on, resets the bar and shows the plane count or the overlay.
  void Setup(const live_events::RocketCannonManager* manager) override;

  // An explosive's sparkle has reached the cannon.
  void OnExplosiveItemHit(int explosionType) override;
  void OnExplode() override;
  // Opens the help while the level is in play and the scene shows the board.
  void OnButtonClick();
  void OnPointerClick(const engine::PointerEventData&) override { OnButtonClick(); }
  // Raises the bar by `increase`, at most to 1, without animation.
  void IncreaseChargeBarPosition(float increase);

  float Charge() const { return _chargeBarPosition; }
  void SetCharge(float charge) { _chargeBarPosition = charge; }
  bool IsRocketCannonOn() const { return _isRocketCannonOn; }
  bool IsPlayingAnim() const { return _isPlayingAnim; }

  core::Event<> ONRocketCannonReady;
  core::Event<>& OnRocketCannonReady() override { return ONRocketCannonReady; }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  void ResetChargeBar(bool isStart);
  void OnFullBar();
  void Loop(int track, const char* animation);
  // Ends the charging animation at the bar's position.
  void FinishCharging();

  const live_events::RocketCannonManager* _manager = nullptr;
  int _idleTrack = IdleTrack;
  int _barChargeTrack = BarTrack;
  float _chargeBarPosition = 0.0f;
  // Where in the bar's animation the running charge started, in seconds.
  float _barStartTime = 0.0f;
  bool _isPlayingAnim = false;
  bool _isRocketCannonOn = false;
};

}  // namespace tilvane::board_view
