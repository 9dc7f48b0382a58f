// Stand-ins for the view side of entities: a skeletal player with a fixed set of animations, and sprites.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/model/entities/EntityFacade.h"

namespace tilvane::board::test {

// Stands in for an animation player without running any time. A test fills `durations` first,
// since its keys are the animations that exist. Completion callbacks collect in `pending` and run
// when the test calls FinishAll.
class FakeSpinePlayer : public IEntitySpineAnimationController {
 public:
  std::map<std::string, float> durations;
  std::vector<std::string> played;
  std::vector<Action> pending;

  void Setup(std::string_view, std::string_view) override {}
  // The name is checked before anything is recorded, so a failed call leaves both lists unchanged.
  // Playing "idle" on track 2 records "idle@2".
  void Play(std::string_view name, Action onComplete, bool, std::int32_t track) override {
    if (!durations.contains(std::string(name))) throw std::invalid_argument("no animation " + std::string(name));
    played.push_back(std::string(name) + "@" + std::to_string(track));
    if (onComplete) pending.push_back(std::move(onComplete));
  }
  // Turns the exception for an unknown animation into false.
  bool TryPlay(std::string_view name, Action onComplete, bool loop, std::int32_t track) override {
    try {
      Play(name, onComplete, loop, track);
      return true;
    } catch (const std::invalid_argument&) {
      return false;
    }
  }
  // There is no queue here: an animation added to the play list is recorded as played at once.
  void AddToPlayList(std::string_view name, Action onComplete, bool loop, std::int32_t track) override {
    Play(name, std::move(onComplete), loop, track);
  }
  void AddActionToRunAfterAnimationDuration(std::string_view name, Action callback) override {
    if (!durations.contains(std::string(name))) throw std::invalid_argument("no animation " + std::string(name));
    pending.push_back(std::move(callback));
  }
  float GetAnimationDuration(std::string_view name) const override {
    auto it = durations.find(std::string(name));
    if (it == durations.end()) throw std::invalid_argument("no animation " + std::string(name));
    return it->second;
  }
  SortingLayerData GetSortingLayerData() const override { return {}; }
  void ChangeSortingLayerAndOrder(std::string_view, std::int32_t) override {}
  void ChangeSortingOrder(std::int32_t) override {}
  void SetupTargetBone(EntityFacade&, TargetItem) override {}
  void SetEmptyAnimation(std::int32_t) override {}

  // Lets every running animation end.
  void FinishAll() {
    // The callbacks are moved out before they run. One that starts another animation adds to the
    // emptied `pending`, not to the list being walked, and its own callback waits for the next
    // FinishAll.
    auto done = std::move(pending);
    pending.clear();
    for (auto& action : done) action();
  }
};

// Immediate sets and fades go into one list, so a test can check their order as well as their
// values.
class FakeSprites : public IEntityAnimationController {
 public:
  std::vector<std::pair<float, float>> fades;  // (alpha, duration); duration -1 for an immediate set
  void SetSpritesAlpha(float alpha) override { fades.emplace_back(alpha, -1.0f); }
  void FadeSprites(float alpha, float duration) override { fades.emplace_back(alpha, duration); }
};

}  // namespace tilvane::board::test
