/*
 * Reports the running offers to scripts and lets a script drive the offer manager's check and show
 * steps. Both callbacks resolve the manager when they run, so before the game's container or the
 * manager exists the section is null and the command answers with an error.
 */
#include "driver/OfferDriver.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "driver/ScriptDriver.h"
#include "economy/offers/OfferManager.h"
#include "platform/di/DiContainer.h"

namespace tilvane::driver {

void AddOfferCommands(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  driver.AddStateSection("offers", [root]() -> nlohmann::json {
    di::DiContainer* container = root();
    auto* offers = container ? container->TryResolve<economy::OfferManager>() : nullptr;
    if (offers == nullptr) return nullptr;
    nlohmann::json running = nlohmann::json::array();
    for (app::OfferType type : offers->GetActiveOfferTypes()) {
      nlohmann::json packages = nlohmann::json::array();
      for (const app::ShopPackage& package : offers->GetActiveOfferShopPackages(type)) packages.push_back(package.UniqueId);
      // An offer without a deadline gives null; otherwise the time is rounded to the nearest whole
      // second, so 100.6 becomes 101.
      const auto deadline = offers->GetActiveOfferDeadline(type);
      running.push_back({{"type", static_cast<int>(type)},
                         {"layout", offers->GetPrefabIndex(type)},
                         {"deadline", deadline ? nlohmann::json(std::llround(deadline->ToUnixSeconds())) : nullptr},
                         {"packages", std::move(packages)}});
    }
    return {{"running", std::move(running)}};
  });
  driver.RegisterCommand("offers", [root](const nlohmann::json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    auto* offers = container ? container->TryResolve<economy::OfferManager>() : nullptr;
    if (offers == nullptr) return "the offers are not there yet";
    const auto action = command.find("action");
    // An action that is missing or not a string matches neither branch below and ends in the usage
    // error.
    const std::string name = action != command.end() && action->is_string() ? action->get<std::string>() : "";
    if (name == "check") {
      offers->Check();
    } else if (name == "show") {
      // A refused show is told to the script as an error, while Check is called without reporting
      // a result.
      if (!offers->Show(true)) return "no running offer could show";
    } else {
      return "\"offers\" needs an \"action\": check or show";
    }
    return std::nullopt;
  });
}

}  // namespace tilvane::driver
