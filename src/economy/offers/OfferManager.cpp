#include "economy/offers/OfferManager.h"

#include <utility>

#include "app/config/OffersConfig.h"
#include "platform/di/Injector.h"

namespace tilvane::economy {

void OfferManager::Inject(di::Injector& in) { in.Optional(_offersConfig); }

void OfferManager::Initialize() {}
void OfferManager::Tick() {}
void OfferManager::Dispose() {}

const app::LocalOfferProperties* OfferManager::GetLocalOfferProperties(app::OfferType type) const {
  if (_offersConfig == nullptr) return nullptr;
  const app::LocalOffersOfATypeConfig* ofType = nullptr;
  _offersConfig->VisitOfferConfigsPerType([&](const app::LocalOffersOfATypeConfig& config, app::OfferType configType) {
    if (configType == type) ofType = &config;
  });
  if (ofType == nullptr || ofType->properties.empty()) return nullptr;
  for (const app::LocalOfferProperties& properties : ofType->properties)
    if (properties.cohort.useInDefaultCohort) return &properties;
  return &ofType->properties.front();
}

void OfferManager::SetActiveOffers(std::set<app::OfferType> offers) {
  if (offers == ActiveOffers) return;
  ActiveOffers = std::move(offers);
  OnActiveOffersChange.Invoke();
}

int OfferManager::GetPrefabIndex(app::OfferType type) const {
  auto found = PrefabIndices.find(type);
  return found == PrefabIndices.end() ? 0 : found->second;
}

}  // namespace tilvane::economy
