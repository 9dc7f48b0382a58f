// The popup after a lost puzzle level: retry reloads the level as a new attempt; skip asks the manager to
// skip it; closing it any other way reloads it as a new attempt too.
#pragma once
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::level {
class MiniGameManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::side_games::pin_puzzle {

class LevelLoader;

class MiniGameLosePopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<MiniGameLosePopupController*> {};

  static void BuildTemplate(engine::GameObject& root);

  gui::Button* retryButton = nullptr;
  gui::Button* skipButton = nullptr;
  void Inject(di::Injector& in);

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  level::MiniGameManager* _miniGameManager = nullptr;
  LevelLoader* _levelLoader = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  bool _closingUsingButtons = false;
};

}  // namespace tilvane::side_games::pin_puzzle
