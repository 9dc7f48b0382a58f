// Application-wide object of the offers; it starts with the application, runs every frame, ends with the
// application.
//
// The map's offer popups ask it which offer runs and which of its popup templates to show. Until the offers
// arrive with their feature, which offers run and which template each shows are what a test or tool sets;
// an offer's properties are its type's row of OffersConfig for the default cohort (else its first row).
#pragma once
#include <map>
#include <set>

#include "app/config/OfferType.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct LocalOfferProperties;
struct OffersConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::economy {

class OfferManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  bool IsOfferActive(app::OfferType type) const { return ActiveOffers.contains(type); }
  // Null when the configuration has no row for the type (or none was bound).
  const app::LocalOfferProperties* GetLocalOfferProperties(app::OfferType type) const;
  // The template the offer shows now; 0 unless set.
  int GetPrefabIndex(app::OfferType type) const;

  std::set<app::OfferType> ActiveOffers;
  // Replaces the running offers; OnActiveOffersChange fires when the set is not the one that ran.
  void SetActiveOffers(std::set<app::OfferType> offers);
  core::Event<> OnActiveOffersChange;
  std::map<app::OfferType, int> PrefabIndices;

 private:
  const app::OffersConfig* _offersConfig = nullptr;
};

}  // namespace tilvane::economy
