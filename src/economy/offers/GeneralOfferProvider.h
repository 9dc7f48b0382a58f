// The common part of the five personal-offer providers: the type's properties for the player's cohort, the
// test of a condition set, and the choice of the offer to activate (local or from the remote document).
//
// Conditions: a condition of group 0 is off; conditions of one group are alternatives; a set holds when every
// group in use holds (a set with none in use holds). A group of the player's cohort (else the default
// cohort's groups) is eligible when any of its sets holds; its offer is the one whose package range holds the
// segment value: the formula's result minus the type's segment decrement, never below 0.
//
// Application-wide; main thread only.
#pragma once
#include <optional>
#include <vector>

#include "app/config/OfferConditions.h"
#include "app/config/OffersConfig.h"
#include "app/config/RemoteOffersConfig.h"
#include "economy/offers/OfferConditionInputs.h"
#include "economy/offers/OfferProvider.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct BuildConfigs;
class ServerTimeManager;
}  // namespace tilvane::app
namespace tilvane::storage {
class IPlayerCohort;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::economy {

class OfferPopupRelay;
class ShopManager;

class GeneralOfferProvider : public OfferProvider {
 public:
  explicit GeneralOfferProvider(app::OfferType type) : _type(type) {}
  void Inject(di::Injector& in);

  app::OfferType GetOfferType() const override { return _type; }
  bool Show() override;

  // Whether the set holds for the player now.
  bool CheckConditions(const app::OfferConditions& conditions) const;
  // The same over given inputs (the rule itself).
  static bool CheckConditions(const app::OfferConditions& conditions, const OfferConditionInputs& inputs);
  OfferConditionInputs GatherInputs() const;

  // The local record of this type, or null without a configuration.
  const app::LocalOffersOfATypeConfig* GetLocalOffersConfig() const;
  // The type's properties of the player's cohort (else the default cohort's row); null when it has none.
  const app::LocalOfferProperties* GetLocalOfferProperties() const;
  // The segment value: the formula's result minus the type's decrement, never below 0.
  int GetSegmentValue(const app::MonetizationFormula& foreign, const app::MonetizationFormula& domestic) const;

  // The local offer to activate now: that of the first eligible group, chosen by segment; none without one.
  std::optional<app::LocalOfferConfig> FindLocalOffer() const;
  struct RemoteChoice {
    app::RemoteOfferProperties properties;
    app::RemoteOfferConfig offer;
  };
  // The remote offer of the document's record of this type to activate now (the properties row of the
  // player's cohort, its first eligible group), chosen by segment with the local properties' formulas.
  std::optional<RemoteChoice> FindRemoteOffer(const app::RemoteOffersOfATypeConfig& remote) const;

 protected:
  std::string PlayerCohort() const;
  bool IsForeign() const;

 private:
  app::OfferType _type;
  const app::OffersConfig* _offersConfig = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  storage::IPlayerCohort* _playerCohort = nullptr;
  ShopManager* _shopManager = nullptr;
  OfferPopupRelay* _presenter = nullptr;
  app::ServerTimeManager* _serverTime = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::economy
