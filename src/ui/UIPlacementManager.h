// Fills a screen's placement slot with the elements the running promotions want there. The screen names the
// place and a context callback; the manager joins the (priority, template) pairs of every provider, orders
// them from the highest priority down (equal priorities keep the providers' order), asks the callback for
// each pair whether to take it and under which parent, and makes one element per accepted pair under that
// parent, keeping the element's own layout. Application-wide; main thread only.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/OfferPlacementInfo.h"
#include "ui/UIPlacementElement.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::ui {

class UIPlacementProvider;

class UIPlacementManager {
 public:
  // (accept, parent) for an element template path and its priority.
  using ContextProvider = std::function<std::pair<bool, engine::Transform*>(const std::string& key, int priority)>;

  void Inject(di::Injector& in);

  // The rectangle transforms of the made elements, in the order made. A template that cannot be made is
  // skipped (and logged).
  std::vector<gui::RectTransform*> GenerateUI(app::UIPlacement place, const ContextProvider& contextProvider);

 private:
  std::vector<UIPlacementProvider*> _providers;
  UIPlacementElement::Factory* _factory = nullptr;
};

}  // namespace tilvane::ui
