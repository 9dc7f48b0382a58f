// One reward of a prize box: what it gives, its resource view and where that view stands on the screen.
#pragma once
#include "app/config/ShopItem.h"

namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::ui {

class ResourceItemController;

struct RewardBoxItemData {
  app::ShopItem Item;
  ui::ResourceItemController* ResourceItemController = nullptr;
  gui::RectTransform* RectTransform = nullptr;
};

}  // namespace tilvane::ui
