// The map's heads-up display, built when the map scene starts and gone with the scene's services: the star,
// coin and life bars along the top with the season-pass collectible bar below them, the play button and the
// task list button at the foot, the free-gem video button and the offer buttons down the right side, and the
// settings, update, inbox, referral and wardrobe buttons down the left. The side columns are what MainCanvasController
// slides out of the way. The bars and the play button bear the tags reward flights aim at ("star_bar",
// "coin_bar", "life_bar", "play_button").
//
// Its fixed labels ("Level", "Full", the side buttons' captions) are read from the "Hud" string table and
// written again when the player picks another language.
#pragma once
#include <cstdint>

#include "platform/di/Lifecycle.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
class LocalizationHelper;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::di {
class DiContainer;
class Injector;
}  // namespace tilvane::di
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

class MainCanvasController;

class MapHud final : public di::IInitializable, public di::IDisposable {
 public:
  static constexpr int SortingOrder = 100;
  // How far each side column slides off the screen.
  static constexpr float SideOffset = 320.0f;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  engine::GameObject* Root() const { return _root.Get(); }
  MainCanvasController* MainCanvas() const { return _mainCanvas.Get(); }

 private:
  void WriteLabels();

  di::DiContainer* _container = nullptr;
  app::LocalizationHelper* _localization = nullptr;
  app::StringDatabase* _strings = nullptr;
  std::uint64_t _localeHandler = 0;
  engine::Ref<engine::GameObject> _root;
  engine::Ref<MainCanvasController> _mainCanvas;
};

}  // namespace tilvane::meta
