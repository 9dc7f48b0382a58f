// The preload of mini-game content at priority 0: the labels of every level from the preload offset
// before the next one on. Its key-set id is the mini-game provider's.
#pragma once
#include "server/MiniGameRemoteContentProvider.h"

namespace tilvane::server {

class MiniGameRemoteContentPreloadProvider : public MiniGameRemoteContentProvider {
 public:
  static constexpr int PreloadPriority = 0;
  using MiniGameRemoteContentProvider::MiniGameRemoteContentProvider;

  std::set<std::string> GetKeys() override;
  int GetPriority() override { return PreloadPriority; }
};

}  // namespace tilvane::server
