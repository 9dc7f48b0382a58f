// The handlers of the map's own popups: settings, rating, exit, daily reward, new booster, adverts, update,
// welcome back, avatar, ban, letters, map areas, alternative payment and star info. Each row's priority, its
// rule for showing by itself and what it does on show are the map's design; the ones never shown by
// themselves (OpenedPopupHandler) are opened by buttons, other handlers or the map's states.
#pragma once
#include <optional>

#include "app/config/MapAreasConfig.h"
#include "meta/flow/AdOfferPopups.h"
#include "meta/flow/DailyRewardController.h"
#include "meta/flow/LetterPopupController.h"
#include "meta/flow/MapPopupControllers.h"
#include "meta/flow/SmallPopups.h"
#include "meta/flow/WelcomeBackPopupController.h"
#include "meta/flow/PopupHandlerViaFactory.h"
#include "meta/flow/StarInfoPopupController.h"
#include "ui/kit/BannedPopupController.h"
#include "ui/kit/PurchaseRewardController.h"
#include "ui/settings/RatingPopupController.h"
#include "ui/settings/SettingsController.h"
#include "ui/settings/UpdatePopupController.h"

namespace tilvane::app {
class CoreMetaData;
class ProjectData;
class UpdateManager;
struct DesignConfigs;
}  // namespace tilvane::app
namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::economy {
class AdNetworkManager;
class DailyRewardManager;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class LetterManager;
class MapAreaManager;

// Opened only by other code: never by itself, priority 0, nothing on show.
template <class TController>
class OpenedPopupHandler : public PopupHandlerViaFactory<TController, typename TController::Factory> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
};

class SettingsPopupHandler final : public OpenedPopupHandler<ui::SettingsController> {};

// After a won level from RatingPopupUnlockLevel on, once ever.
class RatingPopupHandler final : public PopupHandlerViaFactory<ui::RatingPopupController, ui::RatingPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 4;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::DesignConfigs* _designConfigs = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

// Opened by the Back key on the idle map: quit, or close the question.
class ExitConfirmationPopupHandler final
    : public PopupHandlerViaFactory<ExitConfirmationPopupController, ExitConfirmationPopupController::Factory,
                                    std::function<void()>, std::function<void()>> {
 public:
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
  std::pair<std::function<void()>, std::function<void()>> GetFactoryParams() override;
};

class DailyRewardPopupHandler final : public PopupHandlerViaFactory<DailyRewardController, DailyRewardController::Factory> {
 public:
  static constexpr std::int32_t Priority = 8;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::DesignConfigs* _designConfigs = nullptr;
  economy::DailyRewardManager* _dailyRewardManager = nullptr;
};

// At a booster's unlock level, the first time: the hammer, else the line blast, else the hand.
class NewPowerUpPopupHandler final
    : public PopupHandlerViaFactory<NewPowerUpPopupController, NewPowerUpPopupController::Factory, app::ResourceType> {
 public:
  static constexpr std::int32_t Priority = 20;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}
  // Marks the booster's popup as shown.
  app::ResourceType GetFactoryParam() override;

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::DesignConfigs* _designConfigs = nullptr;
};

class FreeLifeAdPopupHandler final
    : public PopupHandlerViaFactory<FreeLifeAdPopupController, FreeLifeAdPopupController::Factory> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override;

 private:
  analytics::AnalyticsEventEmitter* _analytics = nullptr;
};

// The free-gem advert's reward, through the purchase-reward popup bound under "FreeCoinAd".
class FreeGemAdPopupHandler final : public PopupHandlerViaFactory<ui::PurchaseRewardController, ui::PurchaseRewardController::Factory,
                                                                  ui::PurchaseRewardPopupData> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override {}
  ui::PurchaseRewardPopupData GetFactoryParam() override;

 private:
  economy::AdNetworkManager* _adNetworkManager = nullptr;
};

class UpdatePopupHandler final : public PopupHandlerViaFactory<ui::UpdatePopupController, ui::UpdatePopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 30;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  app::UpdateManager* _updateManager = nullptr;
};

class WelcomeBackPopupHandler final
    : public PopupHandlerViaFactory<WelcomeBackPopupController, WelcomeBackPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 35;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  app::ProjectData* _projectData = nullptr;
};

class NewProfileUnlockedPopupHandler final
    : public PopupHandlerViaFactory<NewProfileAvatarUnlockedPopupController, NewProfileAvatarUnlockedPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 5;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  bool ShouldShowAutomaticallyMoreThanOncePerSession() override { return true; }
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
};

class BanPopupHandler final : public PopupHandlerViaFactory<ui::BannedPopupController, ui::BannedPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 1000;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
};

// Opened from the inbox: shows the letter LetterManager gives, or closes at once when there is none.
class LetterPopupHandler final : public PopupHandlerViaFactory<LetterPopupController, LetterPopupController::Factory> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  void OnShow() override;

 private:
  LetterManager* _letterManager = nullptr;
};

// Shown next by the map areas once an area is completed; CanShow takes the area.
class MapAreaCompletedPopupHandler final
    : public PopupHandlerViaFactory<MapAreaCompletedPopupController, MapAreaCompletedPopupController::Factory,
                                    app::MapAreaConfig> {
 public:
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return 0; }
  bool CanShow() override;
  void OnShow() override {}
  app::MapAreaConfig GetFactoryParam() override { return _area.value_or(app::MapAreaConfig{}); }

 private:
  MapAreaManager* _mapAreaManager = nullptr;
  std::optional<app::MapAreaConfig> _area;
};

class AlternativePaymentNotifPopupHandler final
    : public PopupHandlerViaFactory<AlternativePaymentNotifPopupController, AlternativePaymentNotifPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 10;
  void Inject(di::Injector& in);
  bool ShouldShowAutomatically() override;
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override;

 private:
  economy::ShopManager* _shopManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
};

class StarInfoPopupHandler final : public OpenedPopupHandler<StarInfoPopupController> {};

}  // namespace tilvane::meta
