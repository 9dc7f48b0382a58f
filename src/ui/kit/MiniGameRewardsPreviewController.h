// The rewards of the waiting mini-game level, shown on its pre-level popup: when it starts, each entry
// whose resource type the level pays is shown with that reward's count; the other entries are left as the
// template has them. Nothing changes when no level waits.
#pragma once
#include <vector>

#include "app/config/ResourceType.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Text;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::ui {

class IMiniGameLevelPrompt;

class MiniGameRewardsPreviewController : public engine::Component, public di::IInjectable {
 public:
  struct Entry {
    app::ResourceType resourceType = app::ResourceType::None;
    engine::GameObject* view = nullptr;
    gui::Text* amountText = nullptr;
  };

  void Inject(di::Injector& in) override;

  // Set by the template.
  std::vector<Entry> entries;

 protected:
  void Start() override;

 private:
  IMiniGameLevelPrompt* _miniGame = nullptr;
};

}  // namespace tilvane::ui
