// The fashion scene's own view templates: its task list popup (the cash balance, the fashion cards, the
// progress bar with its gift boxes and the canvas a gift opens on), one fashion card (a task card whose
// price is cash), the shop popup and one shop card. Registered once per run.
#pragma once
#include <string>

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::side_games {

struct FashionUIPrefabs;

struct FashionSceneTemplates {
  static void BuildTaskListPopup(engine::GameObject& root);
  static void BuildTaskListEntity(engine::GameObject& root);
  static void BuildInfoPopup(engine::GameObject& root);
  static void BuildShop(engine::GameObject& root);
  static void BuildShopCard(engine::GameObject& root);
  // The shop's two templates go under the paths the shared table names.
  static void Register(const FashionUIPrefabs& prefabs, const std::string& shopPath, const std::string& cardPath);
};

}  // namespace tilvane::side_games
