/*
 * Follows one row of a list and switches two pinned containers by comparing world heights. Setup
 * supplies the row; after that both the scroll event and LateUpdate lead to OnScrollChanged, which
 * works out the state afresh each time. Nothing is accumulated between calls, so extra calls do no
 * harm.
 */
#include "ui/kit/StickyScrollView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/ScrollRect.h"

namespace tilvane::ui {
namespace {

// The local values are relative to the parent, so they are reset only after the record has its new
// one.
void PinUnder(engine::Transform& record, engine::Transform* container) {
  record.SetParent(container, false);
  record.SetLocalScale(engine::Vector3::One());
  record.SetLocalPosition(engine::Vector3::Zero());
  record.SetLocalRotation(0.0f);
}

}  // namespace

void StickyScrollView::Setup(engine::Transform& stickyRecord, engine::Transform& topRecord,
                             engine::Transform& bottomRecord) {
  _stickyRecord = &stickyRecord;
  PinUnder(topRecord, topPinnedRecordContainer);
  PinUnder(bottomRecord, bottomPinnedRecordContainer);
  _isSetup = true;
}

void StickyScrollView::OnEnable() {
  if (scrollRect == nullptr) return;
  // Remembers which scroll view was subscribed to, so OnDisable removes the handler from that one
  // even if the public field has been changed meanwhile.
  _listenedTo = engine::Ref<gui::ScrollRect>(scrollRect);
  _scrollHandler = scrollRect->onValueChanged.Add([this](engine::Vector2) { OnScrollChanged(); });
}

void StickyScrollView::OnDisable() {
  if (gui::ScrollRect* listened = _listenedTo.Get()) listened->onValueChanged.Remove(_scrollHandler);
  _listenedTo = {};
  _scrollHandler = 0;
}

void StickyScrollView::LateUpdate() { OnScrollChanged(); }

void StickyScrollView::OnScrollChanged() {
  if (!_isSetup || _stickyRecord == nullptr) return;
  const float y = _stickyRecord->Position().y;
  // Both comparisons are strict: with the top container at y 5, a row at 6 is OutUp and a row at
  // exactly 5 is Inside. A missing container rules out its state.
  if (topPinnedRecordContainer != nullptr && y > topPinnedRecordContainer->Position().y)
    _state = OwnerRecordPositionState::OutUp;
  else if (bottomPinnedRecordContainer != nullptr && y < bottomPinnedRecordContainer->Position().y)
    _state = OwnerRecordPositionState::OutDown;
  else
    _state = OwnerRecordPositionState::Inside;
  if (topPinnedRecordContainer != nullptr)
    topPinnedRecordContainer->gameObject().SetActive(_state == OwnerRecordPositionState::OutUp);
  if (bottomPinnedRecordContainer != nullptr)
    bottomPinnedRecordContainer->gameObject().SetActive(_state == OwnerRecordPositionState::OutDown);
}

}  // namespace tilvane::ui
