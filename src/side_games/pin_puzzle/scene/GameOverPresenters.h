// What switches when a puzzle level ends: clips, objects and skeleton animations of the win or the lose
// list (by the level's result), and the tutorial hand that shows its gesture whenever the level asks for a
// hint. Each listens while enabled.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "side_games/pin_puzzle/ItemSpawner.h"

namespace tilvane::anim {
class ClipPlayer;
class SkeletonAnimation;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::side_games::pin_puzzle {

class LevelData;

// The base of the presenters: subscribes to the end of the level while enabled.
class GameOverPresenter : public engine::Component {
 public:
  void Inject(di::Injector& in);
  LevelData* levelData = nullptr;

 protected:
  virtual void OnGameOver(bool won) = 0;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t _handler = 0;
};

class GameOverAnimationController final : public GameOverPresenter {
 public:
  struct Target {
    anim::ClipPlayer* targetAnimation = nullptr;
    std::string clipName;
  };
  std::vector<Target> winTargets, loseTargets;

 protected:
  void OnGameOver(bool won) override;
};

class GameOverObjectActivationSetter final : public GameOverPresenter {
 public:
  std::vector<ActivationTarget> winTargets, loseTargets;

 protected:
  void OnGameOver(bool won) override;
};

class GameOverObjectActivator final : public GameOverPresenter {
 public:
  engine::GameObject* winActivationTarget = nullptr;
  engine::GameObject* loseActivationTarget = nullptr;

 protected:
  void OnGameOver(bool won) override;
};

class GameOverSpineController final : public GameOverPresenter {
 public:
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  std::string winAnimation, loseAnimation;

 protected:
  void OnGameOver(bool won) override;
};

enum class HandAction : std::int32_t { None = 0, Click = 1, DoubleClick = 2, SwipeLeft = 3, SwipeRight = 4, SwipeDown = 5, SwipeUp = 6 };

// The animation a hand action plays; empty for None.
const char* HandActionAnimation(HandAction action);

class HandTutorialController final : public engine::Component {
 public:
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  HandAction handAction = HandAction::None;
  LevelData* levelData = nullptr;
  void Inject(di::Injector& in);
  // The animation last started, for the view's tests.
  const std::string& LastAnimation() const { return _lastAnimation; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
  std::uint64_t _handler = 0;
  std::string _lastAnimation;
};

}  // namespace tilvane::side_games::pin_puzzle
