// Shows clown hats losing and regaining layers on their own view, and the clown of an emptied hat flying to
// its goal icon. Keeps no state; every call acts at once.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"
#include <cstdint>
#include <functional>

namespace tilvane::board {
class Item;
class TargetTracker;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class TargetObjectPresentationHandler;

class ClownPresentationHandler : public board::IClownPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IClownPresentationHandler>;

  virtual ~ClownPresentationHandler() = default;
  void Inject(di::Injector& in);

  // "transition_{before}_to_{after}" on track 0, then the idle of the new layer.
  void ChangeItemLayer(const board::Item& item, std::int32_t beforeLayer, std::int32_t afterLayer) override;
  // `onComplete` runs when the flying clown reaches the goal icon.
  void PlayToTargetAnimation(const board::Item& item, const board::TargetTracker* targetTracker,
                             std::function<void()> onComplete) override;

 private:
  TargetObjectPresentationHandler* _targetObjectPresentationHandler = nullptr;
};

}  // namespace tilvane::board_view
