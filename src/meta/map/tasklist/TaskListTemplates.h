// The templates of the map's task list: the popup (day header, tabs, the list's body with its star balance,
// cards and progress bar, and the reward canvas a day box opens on), one card, the flying star and the
// not-enough-stars popup. Drawn with the art's sprites.
#pragma once

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

struct TaskListTemplates {
  static constexpr const char* StarPath = "UI/TaskListStar";
  static constexpr const char* NotEnoughStarsPath = "UI/NotEnoughStarsPopup";

  static void BuildTaskList(engine::GameObject& root);
  static void BuildEntity(engine::GameObject& root);
  static void BuildStar(engine::GameObject& root);
  static void BuildNotEnoughStars(engine::GameObject& root);
  // The star and not-enough-stars templates, where none are there yet (the card's comes with the map's
  // templates, under its path in UIPrefabs).
  static void RegisterParts();
};

}  // namespace tilvane::meta
