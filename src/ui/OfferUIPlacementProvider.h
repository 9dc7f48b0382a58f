// The cards of the running personal offers: for each active offer, the placements of its type's properties
// at the place; then the golden-ticket cards of the season pass and of the reward pass at the place, each
// while its event is active and its ticket not bought. Application-wide; main thread only.
#pragma once
#include "ui/UIPlacementProvider.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class OfferManager;
}
namespace tilvane::live_events {
class BaseSeasonPassManager;
class RewardPassManager;
class SeasonPassManager;
}  // namespace tilvane::live_events

namespace tilvane::ui {

class OfferUIPlacementProvider : public UIPlacementProvider {
 public:
  void Inject(di::Injector& in);
  std::vector<std::pair<int, std::string>> GetElements(app::UIPlacement place) override;

 private:
  static void AddGoldenTicketCards(const live_events::BaseSeasonPassManager* pass, app::UIPlacement place,
                                   std::vector<std::pair<int, std::string>>& elements);

  economy::OfferManager* _offerManager = nullptr;
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
};

}  // namespace tilvane::ui
