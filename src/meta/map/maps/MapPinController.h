// One map's pin in the maps popup: locked (lock and white circle), the shown map (pin, character picture,
// a little larger) or open to a switch (orange circle). A tap on an open pin switches to its map; a locked
// pin or the shown map's pin switches nothing.
#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui

namespace tilvane::meta {

class MapManager;

class MapPinController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr float SelectedScale = 1.2f;

  void Inject(di::Injector& in) override;

  MapManager* mapManager = nullptr;
  int mapIndex = 0;
  gui::Button* button = nullptr;
  engine::GameObject* lockIcon = nullptr;
  engine::GameObject* pinImage = nullptr;
  gui::Image* iconImage = nullptr;
  engine::GameObject* whiteCircleImage = nullptr;
  engine::GameObject* orangeCircleImage = nullptr;
  std::string characterSprite;

  core::Event<> Clicked;

  int MapIndex() const { return mapIndex; }
  bool IsUnlocked() const { return _isUnlocked; }
  bool IsSelected() const { return _isSelected; }
  void SetInteractability(bool interactable);
  void OnClick();

  void Start() override;

 private:
  std::string _locationSprite;
  bool _isUnlocked = false;
  bool _isSelected = false;
};

}  // namespace tilvane::meta
