// What the economy's managers ask of the screens above them: the failed-purchase message, the loading
// overlay, the rewards canvas and the shop canvas. The composition binds one implementation over the UI kit's
// message manager, event manager and the map's popups; tests bind a recording one. The members with a body
// came later: an implementation without them behaves as if the screen closed at once. Main thread only.
// Each callback runs at most once, after the screen it belongs to has closed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::render {
struct Sprite;
}

namespace tilvane::economy {

class IEconomyUI {
 public:
  virtual ~IEconomyUI() = default;

  // The "PurchaseError" message; `onClose` runs when the player closes it.
  virtual void ShowFailedPurchase(std::function<void()> onClose) = 0;
  // The loading overlay over everything, while the game waits for the store or the server.
  virtual void StartLoading() = 0;
  virtual void FinishLoading() = 0;
  // The rewards canvas with a purchase's goods; `onClaimed` runs when the player has claimed them.
  virtual void ShowPurchaseRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClaimed) = 0;
  // The shop canvas: opened on its default page (collapsed unless `expanded`), and closed.
  virtual void ShowShop(bool expanded) = 0;
  virtual void HideShop() = 0;

  // The rewards canvas with rewards that are not a purchase's (the lucky wheel's); `onClosed` runs once it
  // has closed. Without screens it counts as closed at once.
  virtual void ShowRewards(const std::vector<app::ShopItem>& /*items*/, std::function<void()> onClosed) {
    if (onClosed) onClosed();
  }
  // The lucky wheel's custom-prize screen: the sponsor's reward picture (none while it is not downloaded) and
  // the prize's message; `onDestroyed` runs once the screen is gone. Without screens it is gone at once.
  virtual void ShowLuckyWheelCustomPrize(std::shared_ptr<render::Sprite> /*picture*/, const std::string& /*message*/,
                                         std::function<void()> onDestroyed) {
    if (onDestroyed) onDestroyed();
  }
  // The message that the game could not reach its server.
  virtual void ShowNoConnection() {}
};

}  // namespace tilvane::economy
