// Shows crown boxes and their pins: the box's skin by pin colour, its fill state ("idle_{n}", "transition_{n+1}_to_
// {n}", 5 when full), and pins flying from the box to their cells ("to_slot") and back ("to_box") over the tuned
// flight time. The simulation keeps the cells locked and goes on in the completion callbacks.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/model/data/LevelEnums.h"
#include "board/presentation/MechanicPresentation.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Item;
class Slot;
struct CoreGamePrefabs;
struct LayoutsConfig;
}  // namespace tilvane::board

namespace tilvane::board_view {

class CrownBoxPresentationHandler : public board::ICrownBoxPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICrownBoxPresentationHandler>;

  static constexpr float TransitionDuration = 0.2f;
  static constexpr const char* GreenSkin = "Green";
  static constexpr const char* PurpleSkin = "Purple";

  virtual ~CrownBoxPresentationHandler() = default;
  // The flights are optional: a board without views lands every pin at once.
  void Inject(di::Injector& in);

  static const char* GetSkin(board::CrownPinColor color) {
    return color == board::CrownPinColor::Green ? GreenSkin : PurpleSkin;
  }
  void SetupSkin(board::Item& item, board::CrownPinColor color) override;
  void SetupCrownInitialState(board::Item& item, board::CrownPinColor color) override;
  virtual void PlayTransition(board::Item& item, std::int32_t count);
  // Starts the box's emptying and calls onComplete at once: the pins leave with it.
  void EmptyCrownBox(board::Item& item, std::function<void()> onComplete) override;
  void UpdateCrownAnimation(board::Item& item, std::int32_t count) override;
  void MovePinsFromCrownToSlots(board::Item& crownBox, board::Slot& targetSlot, board::CrownPinColor color,
                                std::function<void()> onComplete) override;
  void MovePinToCrown(board::Item& pin, board::Slot& crownSlot, board::CrownPinColor color,
                      std::function<void()> onComplete) override;

 private:
  void Fly(board::Item& from, board::Slot& to, const char* animation, board::CrownPinColor color,
           std::function<void()> onComplete);

  board::LayoutsConfig* _layoutsConfig = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
  board::CoreGamePrefabs* _prefabs = nullptr;
  ObjectMovementToSlotController::Factory* _objectMovementFactory = nullptr;
};

}  // namespace tilvane::board_view
