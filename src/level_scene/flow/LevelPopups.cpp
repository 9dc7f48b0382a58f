/*
 * Keeps popups in a list that only grows: closing clears a flag and removes nothing, so an id
 * stays valid as position plus one.
 */
#include "level_scene/flow/LevelPopups.h"

#include <utility>

namespace tilvane::level {

std::int32_t LevelPopups::Open(LevelPopup kind, std::string variant, std::function<void()> onClose) {
  Popup& popup = _popups.emplace_back();
  // Taken after the append, so ids start at 1 and 0 names no popup.
  popup.id = static_cast<std::int32_t>(_popups.size());
  popup.kind = kind;
  popup.variant = std::move(variant);
  popup.onClose = std::move(onClose);
  return popup.id;
}

void LevelPopups::Close(std::int32_t id) {
  Popup* popup = Find(id);
  if (popup == nullptr || !popup->isOpen) return;
  // Cleared before the callback runs, so a callback that closes the same id again returns early.
  popup->isOpen = false;
  // The callback may open further popups, which may move the vector: take it out first.
  std::function<void()> onClose = std::move(popup->onClose);
  if (onClose) onClose();
}

bool LevelPopups::IsOpen(std::int32_t id) const {
  for (const Popup& popup : _popups) {
    if (popup.id == id) return popup.isOpen;
  }
  return false;
}

const LevelPopups::Popup* LevelPopups::Top() const {
  // With 1, 2 and 3 opened and 3 closed, this finds 2.
  for (auto it = _popups.rbegin(); it != _popups.rend(); ++it) {
    if (it->isOpen) return &*it;
  }
  return nullptr;
}

LevelPopups::Popup* LevelPopups::Find(std::int32_t id) {
  return id >= 1 && id <= static_cast<std::int32_t>(_popups.size()) ? &_popups[static_cast<std::size_t>(id - 1)]
                                                                     : nullptr;
}

}  // namespace tilvane::level
