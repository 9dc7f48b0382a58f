// One goal still missing when a level ends or is left: the goal's icon with what is still missing, and in the
// "WithTotal" layout the level's amount beside it; the "Cross" layout marks the goal as failed. The three
// layouts are templates registered under the interface's prefab paths, and the level binds one factory per
// layout under the layout's id; the lose and exit popups ask the factory of their layout for one icon per
// missing goal, in the goal manager's order.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/data/TargetItem.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::di {
class Injector;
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
  // Makes one icon of the layout the factory is bound for; the caller places and fills it.
  class Factory : public di::PlaceholderFactory<RemainedTargetItemController*> {};
  // The factories of the three layouts, in the order of RemainedTargetItemIds.
  using Factories = std::array<Factory*, RemainedTargetItemIds.size()>;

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
  // Receives the three layouts' factories, each bound under its layout's id.
  static void InjectFactories(di::Injector& in, Factories& factories);
  // The factory of layout `id`; throws std::out_of_range for another id.
  static Factory& FactoryFor(const Factories& factories, std::string_view id);
  // One icon from `factory` for each goal, in order, in `container` at scale one.
  static void Build(engine::Transform& container, Factory& factory, const std::vector<RemainedTargetData>& targets,
                    const ui::UIHelper* uiHelper);

 private:
  RemainedTargetData _data;
};

}  // namespace tilvane::level
