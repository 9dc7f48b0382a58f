// The templates of the reward views the kit owns: a resource item (icon, amount label, time ribbon and the
// extra-moves caption), the gift box with its fourteen badge places and reward bubble, a box's badge, a reward
// label on a bone and the team chest's canvas. Drawn with the art's sprites; each is registered under its
// path only where no template is there yet.
#pragma once

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::ui {

struct RewardViewTemplates {
  static void BuildResourceItem(engine::GameObject& root);
  static void BuildRewardBox(engine::GameObject& root);
  static void BuildRewardBoxBadge(engine::GameObject& root);
  static void BuildRewardItem(engine::GameObject& root);
  static void BuildTeamChestCanvas(engine::GameObject& root);
  // The canvas of rewards received (the lucky wheel's and the island treasure's): a title, the rewards in a
  // row and a tap anywhere to continue.
  static void BuildRewardsCanvas(engine::GameObject& root);

  static void Register(const app::UIPrefabs& prefabs);
};

}  // namespace tilvane::ui
