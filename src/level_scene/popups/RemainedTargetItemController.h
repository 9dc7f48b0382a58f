// One goal still missing when a level ends or is left: the goal's icon with what is still missing, and in the
// "WithTotal" layout the level's amount beside it; the "Cross" layout marks the goal as failed. The three
// layouts are templates registered under the interface's prefab paths; the lose and exit popups make one icon
// per missing goal, in the goal manager's order.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/data/TargetItem.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIHelper;
}

namespace tilvane::level {

struct RemainedTargetData {
  board::TargetItem TargetItem = board::TargetItem::None;
  int Total = 0;
  int Remained = 0;
};

inline constexpr std::array<std::string_view, 3> RemainedTargetItemIds{"WithoutTotal", "WithTotal", "Cross"};

class RemainedTargetItemController final : public engine::Component {
 public:
  // Set by the template.
  gui::Image* targetImage = nullptr;
  gui::Text* remainedText = nullptr;
  gui::Text* totalText = nullptr;           // the "WithTotal" layout only
  engine::GameObject* crossMark = nullptr;  // the "Cross" layout only

  // Shows the goal: its icon (none without the icon table), the count still missing and the level's amount.
  void Setup(const RemainedTargetData& data, const ui::UIHelper* uiHelper);
  const RemainedTargetData& Data() const { return _data; }

  // The resource path of a layout's template; throws std::out_of_range for another id.
  static const std::string& TemplatePath(const app::UIPrefabs& prefabs, std::string_view id);
  // Registers the three layouts' templates once.
  static void RegisterTemplates(const app::UIPrefabs& prefabs);
  // One icon of the layout at `path` for each goal, in order, in `container` at scale one.
  static void Build(engine::Transform& container, const std::string& path, const std::vector<RemainedTargetData>& targets,
                    const ui::UIHelper* uiHelper);

 private:
  RemainedTargetData _data;
};

}  // namespace tilvane::level
