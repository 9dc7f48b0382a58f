// What the back button asks of the shop: whether it is showing, and closing it. The shop sits above this
// library and implements it.
#pragma once

namespace tilvane::app {

class IShopState {
 public:
  virtual ~IShopState() = default;
  [[nodiscard]] virtual bool IsShopShowing() const = 0;
  virtual void CloseShop() = 0;
};

}  // namespace tilvane::app
