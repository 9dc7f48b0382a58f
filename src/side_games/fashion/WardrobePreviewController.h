// The wardrobe popup's live preview: the chosen outfit's model, turnable by two hold buttons (constant
// speed) and by dragging (the model keeps spinning after release and slows down). A drag that rested for
// more than 0.1 s before release stops at once. The turn is the local Euler y of
// `characterRotationTransform`, which the preview keeps as `CharacterYaw` (the engine's transforms turn
// about z only). Main thread only.
#pragma once
#include <string>

#include "app/config/CharacterType.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
struct WardrobeOutfit;
}
namespace tilvane::live_events {
class WardrobeManager;
}

namespace tilvane::side_games {

class WardrobePreviewController : public engine::Component, public di::IInjectable {
 public:
  static constexpr float RestBeforeReleaseStops = 0.1f;

  void Inject(di::Injector& in) override;

  // An outfit without a model leaves the preview as it is.
  void SetOutfit(const app::WardrobeOutfit& outfit, bool resetRotation);
  // The character's selected (else default) outfit.
  void SetOutfit(app::CharacterType character, bool resetRotation);
  void StartButtonRotation(float speed);
  void StopButtonRotation();
  void RotateCharacter(float degrees);
  void OnDragStart();
  // `deltaX`: the pointer's travel this event, in screen pixels.
  void OnDrag(float deltaX);
  void OnDragStop();

  float CharacterYaw() const { return _characterYaw; }
  float RotationSpeed() const { return _currentCharacterRotationSpeed; }
  app::CharacterType Character() const { return _character; }

  float buttonRotationSpeed = -180.0f;  // degrees per second
  float dragRotationSpeed = -1000.0f;   // degrees per screen width
  float rotationBrakingSpeed = 1.0f;    // per second
  engine::Transform* characterSpawnTransform = nullptr;
  engine::Vector3 characterPosition{0, 0, 0};
  engine::Vector3 characterRotation{0, 0, 0};
  engine::Vector3 characterScale{1, 1, 1};

 private:
  void Update() override;

  live_events::WardrobeManager* _wardrobeManager = nullptr;
  app::CharacterType _character = app::CharacterType::None;
  float _characterYaw = 0.0f;
  float _currentCharacterRotationSpeed = 0.0f;
  bool _preserveCharacterRotationSpeed = false;
  bool _useSpeed = true;
  double _lastDragTime = 0.0;
};

}  // namespace tilvane::side_games
