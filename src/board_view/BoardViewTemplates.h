// The board's view templates, built from shapes until the board's art arrives: a template per resource path
// of the board's prefabs, of every item and tile model of the catalogue and of the attachment views, each with
// the installer, spawner, facade and controller its factory expects. Registering twice keeps the first.
#pragma once

namespace tilvane::board {
struct CoreGamePrefabs;
class Items;
}  // namespace tilvane::board

namespace tilvane::board_view {

class BoardViewTemplates {
 public:
  static void Register(const board::CoreGamePrefabs& prefabs, const board::Items& items);
};

}  // namespace tilvane::board_view
