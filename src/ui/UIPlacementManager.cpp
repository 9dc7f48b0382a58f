/*
 * Runs the placement pipeline: gather pairs from the providers, sort them, let the screen's
 * callback accept or refuse, then create and attach the elements. A refusal or a failed creation
 * drops that one pair and the loop goes on.
 */
#include "ui/UIPlacementManager.h"

#include <algorithm>
#include <exception>

#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "ui/UIPlacementProvider.h"

namespace tilvane::ui {

void UIPlacementManager::Inject(di::Injector& in) { in(_providers).Optional(_factory); }

std::vector<gui::RectTransform*> UIPlacementManager::GenerateUI(app::UIPlacement place,
                                                                const ContextProvider& contextProvider) {
  std::vector<std::pair<int, std::string>> pairs;
  for (UIPlacementProvider* provider : _providers) {
    std::vector<std::pair<int, std::string>> own = provider->GetElements(place);
    pairs.insert(pairs.end(), own.begin(), own.end());
  }
  // Stability keeps ties in gathering order: priorities 5, 9, 5 become 9, then the first 5, then
  // the second.
  std::ranges::stable_sort(pairs, [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<gui::RectTransform*> made;
  for (const auto& [priority, key] : pairs) {
    // An empty callback counts as a refusal of every pair, so nothing is made.
    const auto [accept, parent] = contextProvider ? contextProvider(key, priority) : std::pair<bool, engine::Transform*>{false, nullptr};
    if (!accept || _factory == nullptr) continue;
    UIPlacementElement* element = nullptr;
    try {
      element = _factory->Create(key);
    } catch (const std::exception& e) {
      app::LogHelper::WriteError("[UIPlacementManager]: the element " + key + " could not be made: " + e.what());
      continue;
    }
    if (element == nullptr) continue;
    element->transform().SetParent(parent, false);
    // An element without a rectangle transform is still placed under its parent but is left out of
    // the result.
    if (auto* rect = element->gameObject().GetComponent<gui::RectTransform>()) made.push_back(rect);
  }
  return made;
}

}  // namespace tilvane::ui
