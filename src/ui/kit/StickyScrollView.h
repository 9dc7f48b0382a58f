// Keeps the player's own row of a ranking list in sight: while the row is scrolled out above the list its
// copy shows in the top pinned container, while it is out below, in the bottom one. The caller makes the
// two copies and hands them over in Setup; before Setup a scroll changes nothing. The row is looked at again
// after each frame's layout too, since rows are laid out (and moved) without a scroll.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class ScrollRect;
}

namespace tilvane::ui {

enum class OwnerRecordPositionState { None = 0, OutUp = 1, Inside = 2, OutDown = 3 };

class StickyScrollView final : public engine::Component {
 public:
  // Set by the template.
  engine::Transform* topPinnedRecordContainer = nullptr;
  engine::Transform* bottomPinnedRecordContainer = nullptr;
  gui::ScrollRect* scrollRect = nullptr;

  // stickyRecord: the row inside the list to follow; topRecord, bottomRecord: the caller's two copies, which
  // move under the pinned containers at unit scale, no offset and no turn.
  void Setup(engine::Transform& stickyRecord, engine::Transform& topRecord, engine::Transform& bottomRecord);
  OwnerRecordPositionState State() const { return _state; }
  // The scroll view's change, also called by tests and by owners that move the list themselves.
  void OnScrollChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Transform* _stickyRecord = nullptr;
  bool _isSetup = false;
  OwnerRecordPositionState _state = OwnerRecordPositionState::None;
  engine::Ref<gui::ScrollRect> _listenedTo;
  std::uint64_t _scrollHandler = 0;
};

}  // namespace tilvane::ui
