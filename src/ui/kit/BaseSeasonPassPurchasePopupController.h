// Sells the golden ticket of the season pass or of the reward pass (the layout says which): the golden
// track's totals of the player's pack (chests, stars, coins, boosters and power-ups, infinite minutes, extra
// moves, the lives and the raised life limit), the pack's discount, and a preview of the map rewards. The
// purchase buttons sit in its layout. It closes itself once the ticket is bought, and fades away while a
// purchase's goods are shown.
#pragma once
#include <cstdint>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::economy {
class ShopData;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class BaseSeasonPassManager;
class IPassPopupHost;
class RewardPassManager;
class SeasonPassManager;
}  // namespace tilvane::live_events

namespace tilvane::ui {

class UIEventManager;

class BaseSeasonPassPurchasePopupController : public PopupController, public di::IInjectable {
 public:
  static constexpr const char* SeasonPassId = "SeasonPass";
  static constexpr const char* RewardPassId = "RewardPass";

  class Factory : public di::PlaceholderFactory<BaseSeasonPassPurchasePopupController*> {};

  ~BaseSeasonPassPurchasePopupController() override;
  void Inject(di::Injector& in) override;

  // Set with the layout; any may be absent. A row is the object a hidden total takes away.
  bool isRewardPass = false;
  engine::GameObject* discountBadge = nullptr;
  gui::Text* discountText = nullptr;
  gui::Text* numberOfChestText = nullptr;
  gui::Text* numberOfStarsText = nullptr;
  engine::GameObject* starsRow = nullptr;
  gui::Text* totalInfiniteMinutesText = nullptr;
  gui::Text* numberOfItemsText = nullptr;
  gui::Text* numberOfCoinsText = nullptr;
  engine::GameObject* coinsRow = nullptr;
  gui::Text* numberOfExtraMoveText = nullptr;
  engine::GameObject* extraMoveRow = nullptr;
  gui::Text* numberOfLivesText = nullptr;
  gui::Text* numberOfMaxLivesText = nullptr;
  gui::Text* numberOfMaxLivesTextIcon = nullptr;
  gui::Button* previewButton = nullptr;

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  // Closes and previews the pass's map rewards; the season pass popup comes next.
  void PreviewMapObjects();

  int TotalStars() const { return _totalStars; }
  int TotalCoins() const { return _totalCoins; }
  int TotalChests() const { return _totalChests; }
  int TotalInfiniteMinutes() const { return _totalInfiniteMinutes; }
  int TotalResourceItems() const { return _totalResourceItems; }
  int TotalExtraMoveCount() const { return _totalExtraMoveCount; }
  int TotalLivesCount() const { return _totalLivesCount; }
  int TotalMaxLivesCount() const { return _totalMaxLivesCount; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  live_events::BaseSeasonPassManager* Pass() const;
  void CountTotals();
  void SetupTexts();
  void Release();
  void SubscribeShopFades();
  void UnsubscribeShopFades();

  UIEventManager* _uiEventManager = nullptr;
  economy::ShopManager* _shopManager = nullptr;
  economy::ShopData* _shopData = nullptr;
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  live_events::IPassPopupHost* _host = nullptr;
  int _packIndex = 0;
  int _totalStars = 0;
  int _totalCoins = 0;
  int _totalChests = 0;
  int _totalInfiniteMinutes = 0;
  int _totalResourceItems = 0;
  int _totalExtraMoveCount = 0;
  int _totalLivesCount = 5;
  int _totalMaxLivesCount = 0;
  bool _counted = false;
  bool _started = false;
  bool _ticketSubscribed = false;
  bool _shopSubscribed = false;
  std::uint64_t _ticketSubscription = 0;
  std::uint64_t _beforeRewardSubscription = 0;
  std::uint64_t _postRewardSubscription = 0;
};

}  // namespace tilvane::ui
