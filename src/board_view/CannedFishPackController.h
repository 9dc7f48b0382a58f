// The view part of a canned-fish pack: the bones its throw animation carries the contents to, and the pack's
// own hand-out of fish. A pack sends fish only to the cells it has been given, and it is given none: its
// hand-out completes at once.
#pragma once
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/entities/IEntityStrategy.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Items;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class EntitySpineAnimationController;

class CannedFishPackController final : public engine::Component {
 public:
  // Set by the template: the two target points' bones, the first content's first.
  std::vector<engine::Transform*> targetBones;

  // The model catalogue and the view's skeletal player, from the view's scope.
  void Inject(di::Injector& in);

  // Keeps the callback, and runs it once every fish has been sent: at once, as the pack has no cell to send
  // a fish to.
  void SpawnCannedFish(board::Action callback);
  // Kept for the pack's cells to come; they do nothing.
  void GenerateCannedFish(board::Int2 coord) { (void)coord; }
  void RemoveItem(board::Int2 coord) { (void)coord; }

  board::Items* Items() const { return _items; }
  EntitySpineAnimationController* SpineAnimationController() const { return _spineAnimationController; }

 private:
  board::Items* _items = nullptr;
  EntitySpineAnimationController* _spineAnimationController = nullptr;
  board::Action _callback;
  std::vector<board::Int2> _coordsToSend;
};

}  // namespace tilvane::board_view
