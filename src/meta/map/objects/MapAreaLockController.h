// The lock over one map area while the area is locked: a tap shows a tip that names the area, and when the
// area unlocks the lock plays its unlock action and goes. Made by its factory from the template path the
// area names and the area's configuration.
//
// A tap is a press and a release on the lock without a drag between them; drags go on to the map's input
// handler, so the camera still pans over a lock. The tip sits between the screen centre and the tap
// (tipPositionStrictness of the way to the tap) and, while zooming, keeps its size on screen.
#pragma once
#include <cstdint>
#include <string>

#include "app/config/MapAreasConfig.h"
#include "platform/async/Task.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
class InputHandler;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Text;
}
namespace tilvane::ui::GameActions {
class GameAction;
}

namespace tilvane::meta {

class IMapAreaEvents;

class MapAreaLockController final : public engine::Component,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler,
                                    public engine::IBeginDragHandler,
                                    public engine::IDragHandler,
                                    public engine::IEndDragHandler {
 public:
  // The template path comes first and is not passed on.
  class Factory : public di::PlaceholderFactory<MapAreaLockController*, std::string, app::MapAreaConfig> {};

  // The string table the lock's and the area's texts are in.
  static constexpr const char* StringTable = "Map";

  void Inject(di::Injector& in);

  // Set by the template; the transform, the text and the actions may be absent.
  engine::Transform* tipTransform = nullptr;
  bool scaleTipTransformWithCameraSize = true;
  float tipPositionStrictness = 0.75f;
  app::LocalizationEntry tipTextWithNameParameter;
  app::LocalizationEntry tipTextWithoutParameter;
  gui::Text* tipTMP = nullptr;
  ui::GameActions::GameAction* stopPreviousTipAction = nullptr;
  ui::GameActions::GameAction* showTipAction = nullptr;
  ui::GameActions::GameAction* unlockAction = nullptr;

  const app::MapAreaConfig& Area() const { return _mapAreaConfig; }
  // Where a tap at world point `hit` puts the tip, with the main camera at `camera` (x and y only).
  static engine::Vector2 TipPosition(engine::Vector2 hit, engine::Vector2 camera, float strictness);

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnBeginDrag(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  void OnEndDrag(const engine::PointerEventData& data) override;

  // The tap at world point `hit`, as a release after a press runs it.
  async::Task<> OnTap(engine::Vector2 hit);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnAreaUnlocked(const app::MapAreaConfig& area);
  async::Task<> Unlock();
  std::string Localize(const app::LocalizationEntry& entry) const;

  // One flag for every lock: while a tip is being started, taps on any lock are ignored.
  static bool inOnTap;

  app::MapAreaConfig _mapAreaConfig;
  IMapAreaEvents* _mapAreaManager = nullptr;
  app::InputHandler* _inputHandler = nullptr;
  app::StringDatabase* _stringDatabase = nullptr;
  std::uint64_t _unlockListener = 0;
  bool _clicking = false;
  bool _unlocking = false;
};

}  // namespace tilvane::meta
