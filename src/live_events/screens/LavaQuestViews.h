// The figures and platforms of the lava quest's popup. A figure shows one competitor: its avatar, its skin
// ("Blue" the player, "Red" an opponent, "Gold" a gold frame or the player's golden avatar) and its win or
// lose animation, with the mask and particles of a fall. A platform holds its standing area, the lava points
// fallers drop to (used in turn) and its own animations ("empty", "idle_<n>", "lose_<n>"). Main thread only.
#pragma once
#include <string>
#include <vector>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace tilvane::anim
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Image;
}

namespace tilvane::live_events {

struct LavaQuestAnimationNames {
  static constexpr const char* Empty = "empty";
  static constexpr const char* Idle = "idle_";
  static constexpr const char* Lose = "lose_";
};

class LavaQuestUserController final : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<LavaQuestUserController*> {};
  static constexpr const char* Blue = "Blue";
  static constexpr const char* Red = "Red";
  static constexpr const char* Gold = "Gold";

  // Set by the template; each may be missing.
  gui::Image* avatarController = nullptr;
  anim::SkeletonAnimation* skeleton = nullptr;
  engine::GameObject* mask = nullptr;
  gui::Image* maskImage = nullptr;
  anim::ParticleSystem* loseEffects = nullptr;

  void SetSkin(const char* skin);
  const std::string& Skin() const { return _skin; }
  // The win pose: no mask, fully clear.
  void PlayWin();
  // The fall: the mask on and opaque, the lose particles.
  void PlayLose();
  // The appear animation of the match-making figures.
  void ScaleUp();
  const std::string& LastAnimation() const { return _animation; }

 private:
  void Play(const char* animation);
  std::string _skin;
  std::string _animation;
};

class LavaQuestPlatformController final : public engine::Component {
 public:
  // Set by the template.
  engine::Transform* standingArea = nullptr;
  std::vector<engine::Transform*> lavaPoints;
  anim::SkeletonAnimation* skeleton = nullptr;

  // Plays the animation once on track 0, when the platform has a skeleton.
  void Play(const std::string& animation);
  const std::string& LastAnimation() const { return _animation; }
  // The next lava point in turn, starting again after the last; the standing area without any.
  engine::Transform* NextLavaPoint();

 private:
  std::size_t _nextLavaPoint = 0;
  std::string _animation;
};

}  // namespace tilvane::live_events
