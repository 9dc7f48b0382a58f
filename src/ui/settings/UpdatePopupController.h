// The map's update popup. With a newer version in the store it offers only the update (which opens the
// game's store page and closes); with none but the update reward pending, only the reward: its button
// clears the pending reward first, then shows the reward message, whose button grants the coins, and
// closes. With neither it shows no button. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class ProjectData;
class StringDatabase;
class UpdateManager;
}  // namespace tilvane::app
namespace tilvane::economy {
class ResourceManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::server {
class ConfigsManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class UIEventManager;
class UIMessageManager;

class UpdatePopupController final : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<UpdatePopupController*> {};

  gui::Button* rewardButton = nullptr;
  gui::Button* updateButton = nullptr;
  gui::Text* descriptionText = nullptr;
  engine::GameObject* updateTitle = nullptr;
  engine::GameObject* rewardTitle = nullptr;
  gui::Text* rewardAmountText = nullptr;
  gui::Text* updateButtonRewardAmountText = nullptr;

  void Inject(di::Injector& in) override;
  void OnUpdateClicked();
  void OnRewardClicked();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;

 private:
  int UpdateReward() const;

  UIEventManager* _uiEventManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::UpdateManager* _updateManager = nullptr;
  UIMessageManager* _uiMessageManager = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  app::ProjectData* _projectData = nullptr;
  server::ConfigsManager* _configsManager = nullptr;
  const app::StringDatabase* _stringDatabase = nullptr;
};

}  // namespace tilvane::ui
