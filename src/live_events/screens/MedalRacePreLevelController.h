// The medal race's part of the pre-level popup: three boosters whose numbers are the day's coefficient times
// each booster's base coefficient, shown as "4" in the domestic texts and "4x" in the foreign ones. A first
// booster worth 1 shows its normal texts instead. Pressing a booster selects it (the first is selected when
// the view opens): the manager takes it, the ticket label shows the level's tickets with it, and the price
// text its price.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "app/config/LevelDifficulty.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoreMetaData;
struct MedalRaceBooster;
struct MedalRaceConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::live_events {

class MedalRaceManager;

class MedalRacePreLevelController final : public engine::Component, public di::IInjectable {
 public:
  // One booster's view; set by the template.
  struct BoosterView {
    gui::Button* button = nullptr;
    std::vector<gui::Text*> domesticTexts;
    std::vector<gui::Text*> foreignTexts;
    std::vector<engine::GameObject*> staticTexts;
    std::vector<engine::GameObject*> normalTexts;
    engine::GameObject* selected = nullptr;
    engine::GameObject* notSelected = nullptr;
  };

  void Inject(di::Injector& in) override;

  app::LevelDifficulty levelDifficulty = app::LevelDifficulty::Normal;
  std::array<BoosterView, 3> boosters;
  gui::Text* ticketLabel = nullptr;
  gui::Text* priceText = nullptr;

  // The boosters' numbers for the day's `coefficient`.
  void ShowBoosters(int coefficient);
  void Select(int booster);
  int Selected() const { return _selected; }

 protected:
  void Start() override;

 private:
  const app::MedalRaceBooster* Booster(int index) const;

  MedalRaceManager* _medalRaceManager = nullptr;
  const app::MedalRaceConfig* _config = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  int _selected = -1;
};

}  // namespace tilvane::live_events
