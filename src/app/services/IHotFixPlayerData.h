// What the one-time fixes read and change of the player's saved data. The data store and the resource
// grants sit above this library, so the composition hands in this front.
#pragma once
#include <vector>

namespace tilvane::app {

struct ShopItem;

class IHotFixPlayerData {
 public:
  virtual ~IHotFixPlayerData() = default;
  // Ids of the fixes that have run on this device.
  [[nodiscard]] virtual const std::vector<int>& DoneHotFixActions() const = 0;
  // Records a fix as run and saves.
  virtual void AddHotFixActionDoneId(int id) = 0;
  [[nodiscard]] virtual int Stars() const = 0;
  virtual void GrantItem(const ShopItem& item) = 0;
};

}  // namespace tilvane::app
