// The handlers of the offers, the shop's events and the monetization popups. The personal offers (special or
// starter, double, decorative double) make their popup from the template their offer names now
// (OfferManager.GetPrefabIndex, the first template when the index is outside the list); the templates come
// from remote configuration, so a path outside the built-in resources is refused (PopupTemplatePath.h) and
// the handler then cannot show. An offer with no template cannot show either.
#pragma once
#include <optional>
#include <string>

#include "app/config/OfferType.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/MapPopupControllers.h"
#include "meta/flow/PopupHandlerViaFactory.h"
#include "ui/kit/FashionOfferPopupController.h"
#include "ui/kit/LuckyBetPopupController.h"

namespace tilvane::app {
class CoreMetaData;
struct DecorativeItemsConfig;
}  // namespace tilvane::app
namespace tilvane::economy {
class ChainOfferManager;
class DecorativeItemsOfferManager;
class DoubleCoinManager;
class EndlessTreasureManager;
class LuckyBetManager;
class OfferManager;
class ProgressiveDiscountManager;
class ShopData;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::side_games {
class FashionOfferManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class MetaGameStateManager;
class MetaSceneData;
class PopupManager;
class TaskManager;

// The template of `type`'s popup: none when the offer has no properties or templates, or its path is refused
// (logged, naming `owner`).
std::optional<std::string> ChooseOfferPopupTemplate(const economy::OfferManager& offers, app::OfferType type,
                                                    std::string_view owner);

// What the three personal-offer handlers share: the template choice, the lifts that let the popup show by
// itself again, and the shop's source on show.
template <class TController>
class OfferPopupHandler : public PopupHandlerViaFactory<TController, typename TController::Factory, std::string> {
 public:
  static constexpr std::int32_t Priority = 5;
  void Inject(di::Injector& in) {
    PopupHandlerViaFactory<TController, typename TController::Factory, std::string>::Inject(in);
    in(_offerManager)(_coreMetaData)(_shopData);
  }
  std::int32_t GetPriority() override { return Priority; }
  bool ShouldShowAutomatically() override { return OfferToShow().has_value(); }
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override;
  bool CanShow() override;
  std::string GetFactoryParam() override { return _path; }
  void OnShow() override;

 protected:
  // The offer the popup is for now; none when no offer of the row runs.
  virtual std::optional<app::OfferType> OfferToShow() const = 0;
  // The offer types whose lift lets the popup show by itself again, and which its show removes.
  virtual std::vector<app::OfferType> LiftedTypes() const = 0;
  virtual const char* Name() const = 0;

  economy::OfferManager* _offerManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  economy::ShopData* _shopData = nullptr;

 private:
  std::string _path;
};

// The limited-time offer while it runs, else the starter offer.
class SpecialOfferPopupHandler final : public OfferPopupHandler<SpecialOfferPopupController> {
 protected:
  std::optional<app::OfferType> OfferToShow() const override;
  std::vector<app::OfferType> LiftedTypes() const override { return {app::OfferType::Special, app::OfferType::Starter}; }
  const char* Name() const override { return "SpecialOfferPopupHandler"; }
};

class DoubleOfferPopupHandler final : public OfferPopupHandler<DoubleOfferPopupController> {
 protected:
  std::optional<app::OfferType> OfferToShow() const override;
  std::vector<app::OfferType> LiftedTypes() const override { return {app::OfferType::Double}; }
  const char* Name() const override { return "DoubleOfferPopupHandler"; }
};

class DecorativeDoubleOfferPopupHandler final : public OfferPopupHandler<DoubleOfferPopupController> {
 protected:
  std::optional<app::OfferType> OfferToShow() const override;
  std::vector<app::OfferType> LiftedTypes() const override { return {app::OfferType::DecorativeDoubleOffer}; }
  const char* Name() const override { return "DecorativeDoubleOfferPopupHandler"; }
};

class ChainOfferPopupHandler final : public PopupHandlerViaFactory<ChainOfferPopupController, ChainOfferPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 3;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void CreatePopupAutomatically() override;
  void OnShow() override;

 private:
  economy::ChainOfferManager* _chainOfferManager = nullptr;
  economy::ShopManager* _shopManager = nullptr;
  economy::ShopData* _shopData = nullptr;
};

class DoubleCoinPopupHandler final : public PopupHandlerViaFactory<DoubleCoinPopUpController, DoubleCoinPopUpController::Factory> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  economy::DoubleCoinManager* _doubleCoinManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
};

class EndlessTreasurePopupHandler final
    : public PopupHandlerViaFactory<EndlessTreasureController, EndlessTreasureController::Factory> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  economy::EndlessTreasureManager* _endlessTreasureManager = nullptr;
};

// Closable; closing it leads on to the level (LevelStatus).
class LuckyBetPopupHandler final : public PopupHandlerViaFactory<ui::LuckyBetPopupController, ui::LuckyBetPopupController::Factory,
                                                                 bool, std::function<void()>> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;
  std::pair<bool, std::function<void()>> GetFactoryParams() override;

 private:
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
};

class ProgressiveDiscountPopupHandler final
    : public PopupHandlerViaFactory<ProgressiveDiscountPopupController, ProgressiveDiscountPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  economy::ProgressiveDiscountManager* _progressiveDiscountManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

class PiggyBankPopupHandler final : public OpenedPopupHandler<PiggyBankPopupController> {};
class PiggyBankInfoPopupHandler final : public OpenedPopupHandler<PiggyBankInfoPopupController> {};

// Once per map visit while the event runs; the first time ever it plays the event's activation scenario,
// whose end shows the popup again.
class DecorativeItemsOfferPopupHandler final
    : public PopupHandlerViaFactory<DecorativeItemsOfferPopupController, DecorativeItemsOfferPopupController::Factory> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override;

 private:
  economy::DecorativeItemsOfferManager* _decorativeItemsOfferManager = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  TaskManager* _taskManager = nullptr;
  const app::DecorativeItemsConfig* _decorativeItemsConfig = nullptr;
  PopupManager* _popupManager = nullptr;
};

class FashionOfferPopupHandler final
    : public PopupHandlerViaFactory<ui::FashionOfferPopupController, ui::FashionOfferPopupController::Factory,
                                    app::DoublePurchasablePackage, std::function<void()>> {
 public:
  static constexpr std::int32_t Priority = 2;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;
  std::pair<app::DoublePurchasablePackage, std::function<void()>> GetFactoryParams() override;

 private:
  side_games::FashionOfferManager* _fashionOfferManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  economy::ShopData* _shopData = nullptr;
};

class FashionGameActivationPopupHandler final : public OpenedPopupHandler<FashionActivationPopupController> {};

}  // namespace tilvane::meta
