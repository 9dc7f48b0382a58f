// The rope that hangs from the pre-level popup and the level-win popup, carrying the small progression events
// that run for the level: the island treasure chest, the parrot with its jar, the rocket cannon and missions
// icons, and the lucky-bet icon. It reads the events' managers and changes nothing but its own display.
//
// Initialize(context), called by its popup when the popup is made, decides which items hang, in a fixed
// order: the chest (context Main only; on the map while the treasure is active there, in a level while it is
// active in levels), the parrot, the rocket cannon, the missions icon (each while its event runs in the
// context); then the lucky-bet icon sets itself up for the context (it removes itself unless the bet runs).
// When the rope starts, the hanging items take the rope's positions by their order ("Position A" and
// "ProgressBar A" for the first, B and C for the next; the rope has three places, so a fourth item is
// hidden), the parrot's button is blocked and the rope falls ("falling_down_A" to "_C" for one to three items,
// track 0, once); when the fall ends OnRopeAnimFinished fires and the parrot's button works again. A rope
// carrying the parrot starts the parrot's tutorial, when the scene's host says it is due, before it falls. A rope with
// nothing on it hides its skeleton and does nothing more. In the iOS isolate mode the rope is hidden.
#pragma once
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class IGameStateManager;
class IsolateModeManager;
}  // namespace tilvane::app
namespace tilvane::economy {
class LuckyBetIconController;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::live_events {

class IParrotTutorialHost;
class IslandTreasureManager;
class MissionsManager;
class ParrotEventManager;
class RocketCannonManager;
class RopeItemController;

class RopeController : public engine::Component, public di::IInjectable {
 public:
  static constexpr int PositionCount = 3;

  void Inject(di::Injector& in) override;

  // Set by the template; any of them may be missing from a layout.
  anim::SkeletonAnimation* ropeSkeleton = nullptr;
  RopeItemController* islandTreasureChestController = nullptr;
  RopeItemController* parrotWithJarController = nullptr;
  RopeItemController* rocketCannonController = nullptr;
  RopeItemController* missionsIconController = nullptr;
  economy::LuckyBetIconController* luckyBetIconController = nullptr;
  gui::Button* parrotButton = nullptr;  // the parrot item's button

  void Initialize(app::CoreLevelContext context);

  core::Event<> OnRopeAnimFinished;

  app::CoreLevelContext GetCoreLevelContext() const { return _coreLevelContext; }
  // The hanging items, in the rope's order.
  const std::vector<RopeItemController*>& ObjectsToSetPosition() const { return _objectsToSetPosition; }

  // The fall played for `itemCount` items (1 to 3).
  static std::string FallAnimationName(int itemCount);
  // The bones of the rope's place `index` (0 to 2): "Position A" and "ProgressBar A", and so on.
  static std::string PositionBoneName(int index);
  static std::string ProgressBarBoneName(int index);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Hang(RopeItemController* item, bool shown);

  IslandTreasureManager* _islandTreasureManager = nullptr;
  ParrotEventManager* _parrotEventManager = nullptr;
  RocketCannonManager* _rocketCannonManager = nullptr;
  MissionsManager* _missionsManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  IParrotTutorialHost* _parrotTutorialHost = nullptr;

  std::vector<RopeItemController*> _objectsToSetPosition;
  app::CoreLevelContext _coreLevelContext = app::CoreLevelContext::Main;
};

}  // namespace tilvane::live_events
