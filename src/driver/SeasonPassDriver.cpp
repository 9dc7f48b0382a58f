#include "driver/SeasonPassDriver.h"

#include <nlohmann/json.hpp>

#include "driver/ScriptDriver.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/DiContainer.h"
#include "storage/SeasonPassBaseData.h"

namespace tilvane::driver {

namespace {

template <class Pass>
void AddPassState(ScriptDriver& driver, const char* section, std::function<di::DiContainer*()> root) {
  driver.AddStateSection(section, [root]() -> nlohmann::json {
    di::DiContainer* container = root();
    if (container == nullptr) return nullptr;
    auto* pass = container->TryResolve<Pass>();
    if (pass == nullptr || pass->GetData() == nullptr) return nullptr;
    const storage::SeasonPassBaseData& data = *pass->GetData();
    const char* phase = pass->IsEventActive()       ? "active"
                        : pass->IsEventPreActive()  ? "preActive"
                        : pass->IsEventPostActive() ? "postActive"
                                                    : "idle";
    return {{"phase", phase},
            {"number", pass->liveEventServerData.number},
            {"step", data.SeasonPassStep()},
            {"collectedItems", data.SeasonPassCollectedItems()},
            {"submittedItems", data.SeasonPassLastSubmittedCollectedItems()},
            {"allItemsCollected", data.IsAllSeasonPassItemsCollected()},
            {"goldenTicket", data.IsSeasonPassGoldenTicketPurchased()},
            {"discount", data.DiscountFlag()},
            {"finishPopup", pass->ShouldShowFinishPopup()},
            {"keptRewards", data.HasPostEventRewards()},
            {"remainingSeconds", pass->RemainingTime.Value().count()}};
  });
}

}  // namespace

void AddSeasonPassState(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  AddPassState<live_events::SeasonPassManager>(driver, "seasonPass", root);
  AddPassState<live_events::RewardPassManager>(driver, "rewardPass", root);
}

}  // namespace tilvane::driver
