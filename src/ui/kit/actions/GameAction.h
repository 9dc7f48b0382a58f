// A view action that designers attach to template objects and nest: awaited with Act(), started
// fire-and-forget with StartActing(), stopped with StopActing().
//
// Runs are cancelled by tokens. Every run holds a token of the pair (concrete action type, target object): a
// newer run of the same type on the same object, StopActing(), a scene change or the end of play outdates it,
// and the run then ends quietly at its next Yield or Await. Work between two such steps still happens. A run
// of an action that has been destroyed also ends at its next step, so no run outlives its component.
//
// Children started by a composite are runs of their own: stopping the composite does not stop them.
// Main thread only; the process-wide registries are not locked.
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/kit/actions/AnimationToken.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::ui::GameActions {

class GameAction : public engine::Component {
 public:
  // Raised by Yield and Await when the run's token has been outdated; it ends the run normally.
  class ActionTerminationException : public std::exception {};

  struct ActParameters {
    engine::GameObject* Object = nullptr;
    // Waits one frame, then ends the run when its token is no longer valid.
    std::function<async::Task<>()> Yield;
    // Waits for the given run, then ends this run when its token is no longer valid.
    std::function<async::Task<>(async::Task<>)> Await;
  };

  ~GameAction() override;

  // The object the action works on: its own view object, unless a subclass names another.
  virtual engine::GameObject* GetObject();

  // One run. Completes when the run ends, normally or outdated; any other failure faults it. An action that
  // is not active and enabled completes at once.
  async::Task<> Act();
  // Act() without waiting; a failure is logged while play goes on in the same scene, else dropped.
  void StartActing();
  // Outdates every run in progress of this action type on its target object.
  void StopActing();

  // The token shared by every action of this concrete type on this target object.
  std::shared_ptr<Utilities::AnimationToken> AnimationToken();

  // The action components of each direct child of `object`, child by child, each in component order.
  static std::vector<GameAction*> Actions(engine::GameObject& object);

  // For tests: how many (type, object) pairs hold a token.
  static std::size_t RegisteredTokenCount();

 protected:
  virtual async::Task<> Act(ActParameters parameters) = 0;
  void OnDestroy() override;

 private:
  using Key = std::pair<std::type_index, std::uint64_t>;
  static std::map<std::type_index, std::vector<std::uint64_t>>& GameActionObjects();
  static std::map<Key, std::shared_ptr<Utilities::AnimationToken>>& AnimationTokens();

  static async::Task<> Run(engine::Ref<GameAction> self);

  std::shared_ptr<Utilities::AnimationToken> _animationToken;
};

}  // namespace tilvane::ui::GameActions
