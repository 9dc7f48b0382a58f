// After the first task: points at the play button through a round hole until it is tapped (step 33). It
// lives on the scene's ShouldShowPlayButtonTutorial flag, which the tap clears; the button's own action (the
// pre-level popup) runs as usual. Without "PlayButtonBackground" it ends at once with the flag kept.
#pragma once
#include <cstdint>

#include "meta/flow/MapTutorial.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::meta {
class MetaSceneData;
}

namespace tilvane::meta::flow::tutorials {

class PlayButtonTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // The manager starts it on the scene's flag; it has no condition of its own.
  [[nodiscard]] bool HasCondition() override { return false; }
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

 private:
  void Step1();
  void OnPlayClicked();

  MetaSceneData* _metaSceneData = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  engine::Ref<gui::Button> _playButton;
  std::uint64_t _playClick = 0;
  std::uint64_t _iconsSlideIn = 0;
};

}  // namespace tilvane::meta::flow::tutorials
