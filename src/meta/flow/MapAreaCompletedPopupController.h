// Congratulates the player on a completed map area: a description that names the area, its picture and a
// continue button that closes the popup. Made by its factory from the area; a popup given no area closes
// at once.
#pragma once
#include <string>

#include "app/config/MapAreasConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class StringDatabase;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

class MapAreaCompletedPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<MapAreaCompletedPopupController*, app::MapAreaConfig> {};

  // The string table of the map's texts.
  static constexpr const char* StringTable = "Map";

  void Inject(di::Injector& in) override;
  void Start() override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  // Set by the template; each may be absent.
  app::LocalizationEntry descriptionWithNameParameter;
  app::LocalizationEntry descriptionWithoutParameter;
  gui::Text* descriptionTMP = nullptr;
  gui::Image* image = nullptr;
  gui::Button* continueButton = nullptr;

  const app::MapAreaConfig& Area() const { return _mapAreaConfig; }

 private:
  std::string Localize(const app::LocalizationEntry& entry) const;

  app::MapAreaConfig _mapAreaConfig;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::StringDatabase* _stringDatabase = nullptr;
};

}  // namespace tilvane::meta
