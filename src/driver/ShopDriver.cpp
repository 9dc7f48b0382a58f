/*
 * Gives scripts a view of the shop and control over how the sandbox store answers. The "shop"
 * section gathers its values from the state manager, the shop data, the screen bridge and the
 * store, all looked up in the container on each run. The first two are required and the section is
 * null without them; the other two only add to it.
 */
#include "driver/ShopDriver.h"

#include <nlohmann/json.hpp>

#include "app/composition/EconomyScreensBridge.h"
#include "driver/ScriptDriver.h"
#include "economy/screens/ShopCanvasController.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/services/StoreSandbox.h"

namespace tilvane::driver {

void AddShopCommands(ScriptDriver& driver, std::function<di::DiContainer*()> root) {
  driver.AddStateSection("shop", [root]() -> nlohmann::json {
    di::DiContainer* container = root();
    if (container == nullptr) return nullptr;
    auto* states = container->TryResolve<economy::ShopStateManager>();
    auto* data = container->TryResolve<economy::ShopData>();
    if (states == nullptr || data == nullptr) return nullptr;
    // The enums are written as plain integers, so reordering their values changes what scripts
    // read.
    nlohmann::json shop = {{"state", static_cast<int>(states->CurrentState())},
                           {"showing", data->IsShopShowing},
                           {"openMethod", static_cast<int>(data->OpenMethod)},
                           {"openSource", static_cast<int>(data->OpenSource)},
                           {"expanded", data->IsShopPageExpanded},
                           {"packageToBuy", data->PackageToBuy ? nlohmann::json(data->PackageToBuy->UniqueId) : nullptr}};
    nlohmann::json cards = nlohmann::json::array();
    // Bundle cards come first, then coin cards, and only those active in the hierarchy. Without a
    // bridge or a canvas the list is empty, not null.
    if (auto* bridge = container->TryResolve<app::EconomyScreensBridge>())
      if (const economy::ShopCanvasController* canvas = bridge->ShopCanvas())
        for (const auto* group : {&canvas->BundleCards(), &canvas->CoinCards()})
          for (const auto& card : *group)
            if (card.root && card.root->ActiveInHierarchy()) cards.push_back(card.packageId);
    shop["cards"] = std::move(cards);
    // Without a sandbox store the "unconsumed" key is absent altogether.
    if (auto* store = container->TryResolve<services::StoreSandbox>())
      shop["unconsumed"] = store->UnconsumedPurchases().size();
    return shop;
  });
  driver.RegisterCommand("store", [root](const nlohmann::json& command) -> std::optional<std::string> {
    di::DiContainer* container = root();
    auto* store = container ? container->TryResolve<services::StoreSandbox>() : nullptr;
    if (store == nullptr) return "the store is not there yet";
    const auto outcome = command.find("outcome");
    const std::string name = outcome != command.end() && outcome->is_string() ? outcome->get<std::string>() : "";
    using O = services::StoreSandbox::Outcome;
    // The names must match exactly, in lower case. Any other word returns the error and leaves the
    // previous outcome in force.
    if (name == "complete") store->SetOutcome(O::Complete);
    else if (name == "cancel") store->SetOutcome(O::Cancel);
    else if (name == "fail") store->SetOutcome(O::Fail);
    else if (name == "pending") store->SetOutcome(O::Pending);
    else return "\"store\" needs an \"outcome\": complete, cancel, fail or pending";
    return std::nullopt;
  });
}

}  // namespace tilvane::driver
