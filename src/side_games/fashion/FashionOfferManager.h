// The fashion double offer: a timed offer of two store packages. It activates once the player has done
// enough fashion tasks while the fashion event runs, counts down to its deadline, then rests for the
// configured time, counted from its expiry or from the purchase that revoked it, before it may activate
// again. The map and the fashion scene show it automatically at most once per run of the application.
//
// Its state is the saved FashionData's offer fields (IsOfferActive, OfferDeadline as a binary date-time,
// ActiveOfferId). A saved deadline of 0, or one that is no valid date-time, counts as long past.
// Application-wide; main thread only.
#pragma once
#include <chrono>
#include <string>

#include "app/services/DateTime.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoreMetaData;
class IsolateModeManager;
struct DoublePurchasablePackage;
struct FashionGameConfig;
}  // namespace tilvane::app
namespace tilvane::economy {
class ShopData;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::storage {
class FashionData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::side_games {

class FashionOfferManager : public engine::Component, public di::IInjectable {
 public:
  ~FashionOfferManager() override;
  void Inject(di::Injector& in) override;
  // Revokes an offer whose deadline passed while the game was closed.
  void Start() override;

  // Whether the offer may open by itself now: it is (or just became) active, it has not been shown in this
  // run and the shop is on.
  bool CanShowOffer();
  // False in the iOS isolate mode; true for an active offer; else activates it when it may.
  bool TryActiveOffer();
  bool CanActiveOffer() const;
  // False while resting; else starts the countdown with the player's segment's package.
  bool ActiveOffer();
  bool IsTaskDone(int taskNumber) const;
  std::string GetOfferIndex() const;
  // The active offer's double package, else the first configured one; null without any.
  const app::DoublePurchasablePackage* GetCurrentDoubleOffer() const;
  // The larger discount of the current offer's two packages; 0 without an offer.
  int GetCurrentOfferDiscount() const;
  // Ends the offer now; the rest time counts from here.
  void RevokeOffer();
  void OnCountDownComplete() { RevokeOffer(); }
  void CheckBackgroundTimer();

  // Time left of the active offer, as of the last frame.
  std::chrono::seconds RemainingTime() const { return remainingTime; }

 private:
  void Update() override;
  // The saved deadline; the calendar's start for 0 or a value that is no date-time.
  app::DateTime Deadline() const;

  storage::PlayerPrefsManager* _prefs = nullptr;
  economy::ShopData* _shopData = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  const app::FashionGameConfig* _config = nullptr;
  economy::ShopManager* _shopManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  std::chrono::seconds remainingTime{0};
};

}  // namespace tilvane::side_games
