// The settings' OtherGames tab: one button per game of OtherGamesConfig, in order, and the shop button.
// A game's button opens the game's page in the build's store (its link for the build's market; of several,
// the last), else its own address; a game with neither does nothing. Main thread only.
#pragma once
#include <string>

#include "app/config/OtherGamesConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEventManager;

class OtherGameButtonController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<OtherGameButtonController*, app::OtherGame> {};

  gui::Text* gameName = nullptr;
  gui::Image* gameImage = nullptr;
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  // The address a click opens; empty for none.
  std::string Address() const;
  void OnClick() const;

 private:
  app::OtherGame _game;
  const app::BuildConfigs* _buildConfigs = nullptr;
  UIEventManager* _uiEventManager = nullptr;
};

class SettingsOtherGamesTabController final : public engine::Component, public di::IInjectable {
 public:
  engine::Transform* otherGameButtonParent = nullptr;
  gui::Button* shoppingButton = nullptr;

  void Inject(di::Injector& in) override;

 protected:
  void Start() override;

 private:
  const app::OtherGamesConfig* _config = nullptr;
  OtherGameButtonController::Factory* _buttonFactory = nullptr;
  UIEventManager* _uiEventManager = nullptr;
  bool _made = false;
};

}  // namespace tilvane::ui
