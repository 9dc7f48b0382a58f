// The game's page in a store, as the update prompt opens it. The store-page helpers sit above this library
// and implement it.
#pragma once

namespace tilvane::app {

enum class Market;

class IStorePages {
 public:
  virtual ~IStorePages() = default;
  // Opens the game's page in the market's store; false when that store has no page for it now.
  virtual bool OpenAppPage(Market market) const = 0;
};

}  // namespace tilvane::app
