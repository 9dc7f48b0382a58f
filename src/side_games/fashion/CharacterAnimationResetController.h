// Puts the characters of the fashion rooms back on their "idle" clip whenever an object variation is
// applied and whenever the variations popup opens or closes, so no character is left mid-gesture behind a
// changed look. Subscribed only while enabled.
#pragma once
#include <cstdint>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::side_games {

class CharacterAnimationResetController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* IdleClip = "idle";

  void Inject(di::Injector& in) override;
  void OnEnable() override;
  void OnDisable() override;

  // Every clip player under the container, on active objects: stopped, then "idle".
  void ResetAllAnimations();

  engine::Transform* characterContainer = nullptr;

 private:
  app::MapData* _mapData = nullptr;
  std::uint64_t _onApply = 0;
  std::uint64_t _onClose = 0;
  std::uint64_t _onOpen = 0;
};

}  // namespace tilvane::side_games
