// The piggy bank filling after a won level: the level's share drops in while the bank's animation plays,
// and when it ends the view goes and the win popup opens. The fast-forward button speeds up the whole game;
// however the view goes (its animation ending, or destroyed with the scene), the game's time scale is 1
// again, so nothing after it runs fast.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
struct AnimationsConfig;
}
namespace tilvane::economy {
class PiggyBankManager;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class CoreSceneStateManager;

class PiggyBankRewardController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<PiggyBankRewardController*> {};

  static constexpr const char* BankAnimation = "piggy_bank";
  static constexpr const char* FullAnimation = "full_attach";
  static constexpr float TextFadeDuration = 0.2f;
  static constexpr float CountDownDuration = 0.5f;

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Text* rewardText = nullptr;
  gui::Text* totalText = nullptr;
  gui::Text* fullText = nullptr;
  gui::CanvasGroup* totalGroup = nullptr;
  gui::Button* fastForwardButton = nullptr;
  anim::SkeletonAnimation* piggyBank = nullptr;
  // Seconds at the bank's normal speed.
  float totalAmountDelay = 1.0f;
  float rewardAmountDelay = 1.0f;
  float countDownDelay = 0.5f;

  int LevelScore() const { return _levelScore; }
  void OnFastForwardClick();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBankFilled();

  economy::PiggyBankManager* _piggyBankManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::Match3PresentationParameters* _presentation = nullptr;
  const board::AnimationsConfig* _animationsConfig = nullptr;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  int _levelScore = 0;
  bool _done = false;
};

}  // namespace tilvane::level
