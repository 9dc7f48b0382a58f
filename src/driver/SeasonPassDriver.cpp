#include "driver/SeasonPassDriver.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/config/SeasonPassBaseConfigs.h"
#include "app/text/StringDatabase.h"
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

// The pass's preview of its scenarios' decorations, as its purchase popup starts it, under the localized title
// of its initial scenario.
std::optional<std::string> PreviewPass(live_events::BaseSeasonPassManager* pass, const app::StringDatabase* strings) {
  if (pass == nullptr || pass->GetConfig() == nullptr) return "the pass is not there yet";
  if (pass->GetAllTaskModels().empty()) return "the map has no task of the pass to preview";
  const app::LocalizationEntry& title = pass->GetConfig()->seasonPassInitialScenario.scenarioTitle;
  std::optional<std::string> text =
      strings ? strings->GetLocalizedString("LiveEvents", title.tableEntryReference) : std::nullopt;
  pass->PreviewMapObjects(text.value_or(title.defaultValue), -1, nullptr);
  return std::nullopt;
}

}  // namespace

void AddSeasonPassState(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  AddPassState<live_events::SeasonPassManager>(driver, "seasonPass", root);
  AddPassState<live_events::RewardPassManager>(driver, "rewardPass", root);
  driver.RegisterCommand("passPreview", [root](const nlohmann::json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    if (container == nullptr) return "the game is not up yet";
    const auto found = command.find("pass");
    const std::string pass = found != command.end() && found->is_string() ? found->get<std::string>() : "";
    const auto* strings = container->TryResolve<app::StringDatabase>();
    if (pass == "seasonPass") return PreviewPass(container->TryResolve<live_events::SeasonPassManager>(), strings);
    if (pass == "rewardPass") return PreviewPass(container->TryResolve<live_events::RewardPassManager>(), strings);
    return "\"passPreview\" needs a \"pass\": seasonPass or rewardPass";
  });
}

}  // namespace tilvane::driver
