// The golden ticket's purchase buttons of a pass: the first package (the ticket) and, for a pack that has
// one, the second package (the ticket that also skips steps), each plain or discounted while the pass's
// discount window is open. The second package is offered only below the pack's maxStep. While enabled, the
// buttons follow the discount window, and any press on the screen closes the second package's info popup.
// The season pass and the reward pass each have their concrete class. Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "app/config/SeasonPassBaseConfigs.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {
class PurchaseButtonController;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class SeasonPassBaseData;
}
namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::live_events {

class BaseSeasonPassManager;
class RewardPassManager;
class SeasonPassManager;

class BaseSeasonPassPurchaseButtonController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // The views of the layout; the texts and the info views may be absent.
  economy::PurchaseButtonController* purchaseButtonController = nullptr;
  economy::PurchaseButtonController* secondPackagePurchaseButton = nullptr;
  gui::Text* secondPackStepsText = nullptr;
  // Keys of the "LiveEvents" table: "{0}" is the pack's steps; desc1 also has "{1}" (20); desc2 "{0}" maxStep.
  std::string secondPackStepsLocalizedString;
  gui::Button* secondPackageInfoButton = nullptr;
  engine::GameObject* secondPackageInfoPopup = nullptr;
  gui::Text* secondPackageInfoDesc1 = nullptr;
  std::string secondPackageInfoDesc1LocalizedString;
  gui::Text* secondPackageInfoDesc2 = nullptr;
  std::string secondPackageInfoDesc2LocalizedString;

  // The plain or discounted first package, then the second.
  void SetupFirstPackage();
  void SetupSecondPackage();

  bool HasSecondPackage() const { return _hasSecondPackage; }
  // The ids the two buttons sell now.
  const std::string& FirstPackageId() const { return _firstPackageId; }
  const std::string& SecondPackageId() const { return _secondPackageId; }

 protected:
  virtual BaseSeasonPassManager& GetManager() = 0;
  virtual const app::SeasonPassBaseConfigs& GetConfig() = 0;
  virtual storage::SeasonPassBaseData& GetData() = 0;
  virtual void SubscribeEvents();
  virtual void UnSubscribeEvents();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  ui::UIEventManager* _uiEventManager = nullptr;
  economy::ShopManager* _shopManager = nullptr;
  app::StringDatabase* _strings = nullptr;
  bool _hasSecondPackage = false;
  app::SeasonPassPack packConfig;

 private:
  std::string Format(const std::string& key, int first, int second = 0) const;

  bool _started = false;
  bool _subscribed = false;
  bool _infoButtonWired = false;
  std::uint64_t _pointerDownSubscription = 0;
  std::uint64_t _discountSubscription = 0;
  std::string _firstPackageId;
  std::string _secondPackageId;
};

class SeasonPassPurchaseButtonsController final : public BaseSeasonPassPurchaseButtonController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& GetManager() override;
  const app::SeasonPassBaseConfigs& GetConfig() override;
  storage::SeasonPassBaseData& GetData() override;

 private:
  SeasonPassManager* _manager = nullptr;
};

class RewardPassPurchaseButtonsController final : public BaseSeasonPassPurchaseButtonController {
 public:
  void Inject(di::Injector& in) override;

 protected:
  BaseSeasonPassManager& GetManager() override;
  const app::SeasonPassBaseConfigs& GetConfig() override;
  storage::SeasonPassBaseData& GetData() override;

 private:
  RewardPassManager* _manager = nullptr;
};

}  // namespace tilvane::live_events
