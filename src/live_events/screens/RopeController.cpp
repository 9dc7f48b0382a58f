/*
 * Chooses which event items hang on the rope, attaches them to its bones and plays the fall.
 * Initialize fills the ordered list of hanging items and Start consumes it, so Initialize has to
 * run first; with an empty list Start only hides the skeleton. The order of the list decides
 * everything after it: the bone each item follows, which item is left without a place, and which
 * fall is played. The parrot's button stays blocked from Start until the fall completes, or is
 * freed at once when there is no fall to play.
 */
#include "live_events/screens/RopeController.h"

#include <algorithm>

#include "app/services/GameState.h"
#include "app/services/IGameStateManager.h"
#include "app/services/IsolateModeManager.h"
#include "economy/screens/LuckyBetIconController.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/screens/IParrotTutorialHost.h"
#include "live_events/screens/RopeItemController.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"

namespace tilvane::live_events {

using app::CoreLevelContext;

void RopeController::Inject(di::Injector& in) {
  in(_islandTreasureManager)(_parrotEventManager)(_rocketCannonManager)(_missionsManager)
      .Optional(_isolateModeManager)
      .Optional(_gameStateManager)
      .Optional(_parrotTutorialHost);
}

// The count is clamped, so four hanging items still play "falling_down_C", and 0 would give
// "falling_down_A".
std::string RopeController::FallAnimationName(int itemCount) {
  return std::string("falling_down_") + static_cast<char>('A' + std::clamp(itemCount, 1, PositionCount) - 1);
}

std::string RopeController::PositionBoneName(int index) {
  return std::string("Position ") + static_cast<char>('A' + index);
}

std::string RopeController::ProgressBarBoneName(int index) {
  return std::string("ProgressBar ") + static_cast<char>('A' + index);
}

void RopeController::Awake() {
  if (_isolateModeManager != nullptr && _isolateModeManager->IsIOSIsolateModeActive()) gameObject().SetActive(false);
}

// An item the layout lacks is skipped, so it takes no place and the next one moves up.
void RopeController::Hang(RopeItemController* item, bool shown) {
  if (item == nullptr) return;
  item->gameObject().SetActive(shown);
  if (shown) _objectsToSetPosition.push_back(item);
}

void RopeController::Initialize(CoreLevelContext context) {
  _coreLevelContext = context;
  // Without this a second call would list the same items again and give them two places each.
  _objectsToSetPosition.clear();
  const app::GameState state =
      _gameStateManager != nullptr ? _gameStateManager->CurrentState().Value() : app::GameState::None;
  // Without a game state manager the state is None, which matches neither branch, so the chest
  // stays hidden.
  const bool treasure = context == CoreLevelContext::Main &&
                        ((state == app::GameState::Map && _islandTreasureManager->IsIslandTreasureActiveAtMeta()) ||
                         (state == app::GameState::CoreGame && _islandTreasureManager->IsIslandTreasureActiveAtCore()));
  Hang(islandTreasureChestController, treasure);
  Hang(parrotWithJarController, _parrotEventManager->IsEventActiveInContext(context));
  Hang(rocketCannonController, _rocketCannonManager->IsEventActiveInContext(context));
  Hang(missionsIconController, _missionsManager->IsMissionsActiveInContext(context));
  // The lucky-bet icon never enters the list: it takes no bone, and a rope carrying nothing else
  // still counts as empty in Start.
  if (luckyBetIconController != nullptr) luckyBetIconController->Initialize(context);
}

void RopeController::Start() {
  if (_objectsToSetPosition.empty()) {
    if (ropeSkeleton != nullptr) ropeSkeleton->gameObject().SetActive(false);
    return;
  }
  const int count = static_cast<int>(_objectsToSetPosition.size());
  if (ropeSkeleton != nullptr) {
    for (int index = 0; index < std::min(count, PositionCount); ++index) {
      _objectsToSetPosition[index]->SetupPosition(*ropeSkeleton, PositionBoneName(index), ProgressBarBoneName(index));
    }
  }
  // The rope has three places: what hangs past them would float loose over the popup.
  for (int index = PositionCount; index < count; ++index) _objectsToSetPosition[index]->gameObject().SetActive(false);
  if (parrotButton != nullptr) parrotButton->interactable = false;
  // The parrot's first rope: its tutorial waits for the fall below.
  const bool parrotHangs = std::find(_objectsToSetPosition.begin(), _objectsToSetPosition.end(),
                                     parrotWithJarController) != _objectsToSetPosition.end();
  // The tutorial gets the rope before the fall is started, because without a fall finished() runs
  // inside this same call and OnRopeAnimFinished would fire before the tutorial could listen. The
  // parrot is first or second in the list, so it is never the item hidden for lack of a place.
  if (parrotHangs && parrotButton != nullptr && _parrotTutorialHost != nullptr &&
      _parrotTutorialHost->HasParrotEventTutorial())
    _parrotTutorialHost->StartParrotEventTutorial(*this, *parrotButton);
  // The callback can outlive the popup, so it holds a Ref and checks it instead of capturing this.
  auto finished = [self = engine::Ref<RopeController>(this)] {
    RopeController* rope = self.Get();
    if (rope == nullptr || rope->gameObject().IsDestroying()) return;  // a popup going away cuts the fall short
    rope->OnRopeAnimFinished.Invoke();
    if (rope->parrotButton != nullptr) rope->parrotButton->interactable = true;
  };
  anim::TrackEntry* fall =
      ropeSkeleton != nullptr ? ropeSkeleton->GetAnimationState().SetAnimation(0, FallAnimationName(count), false)
                              : nullptr;
  if (fall == nullptr) {
    finished();  // a rope without its fall still lets the parrot be tapped
    return;
  }
  fall->Complete.Add([finished](anim::TrackEntry&) { finished(); });
}

}  // namespace tilvane::live_events
