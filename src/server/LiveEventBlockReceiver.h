// The least a live event does with its block of the live general configuration: a block without a
// positive start and end time is no run and is ignored; any other block is stored in the event's data
// object and the event is re-initialised. The event's own manager fills `OnReinitialize`; until then the
// receiver keeps the last block it took, so the event can read it when it starts.
#pragma once
#include <functional>
#include <optional>

#include "platform/core/Event.h"

namespace tilvane::server {

template <class Block>
class LiveEventBlockReceiver {
 public:
  using Store = std::function<void(const Block&)>;

  LiveEventBlockReceiver() = default;
  explicit LiveEventBlockReceiver(Store store) : _store(std::move(store)) {}

  void SaveLiveEventData(const Block& block) {
    if (block.startTime <= 0 || block.endTime <= 0) return;
    if (_store) _store(block);
    _stored = block;
    OnReinitialize.Invoke(block);
  }

  // The last block taken this run, if any.
  const std::optional<Block>& StoredBlock() const { return _stored; }

  core::Event<const Block&> OnReinitialize;

 private:
  Store _store;
  std::optional<Block> _stored;
};

}  // namespace tilvane::server
