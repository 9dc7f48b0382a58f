// The goat by its house: a touch, while the goat is housed, sends it back to sleep and wakes it up again
// five seconds later. Its collider is off meanwhile, so touches during the sequence are ignored.
#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::anim {
class ClipPlayer;
}

namespace tilvane::app {

class ascript_Goat final : public engine::Component {
 public:
  engine::GameObject* Goat_Model_Cloth = nullptr;
  engine::GameObject* Goat_Model_Naked = nullptr;
  engine::GameObject* isHoused = nullptr;  // its own active flag enables the touch
  engine::GameObject* goatPosition = nullptr;

  static constexpr float SleepSeconds = 3.0f;
  static constexpr float WakeUpSeconds = 2.0f;

  void OnGoatHouseClick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  async::Task<> Sequence();
  void PlayModels(const char* state);
  // Plays after the clip that is playing, or at once.
  void QueueClip(const char* clip);

  anim::ClipPlayer* _clothAnimator = nullptr;
  anim::ClipPlayer* _nakedAnimator = nullptr;
  anim::ClipPlayer* _positionAnimation = nullptr;
  std::string _queuedClip;
  async::Task<> _sequence;  // ends with the goat
};

}  // namespace tilvane::app
