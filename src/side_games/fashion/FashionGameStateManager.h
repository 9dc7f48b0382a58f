// The fashion scene's state machine: at most one of its six state objects runs. The scene's container gives
// it one state object per state, bound as `app::IStateEntity` under the state's value and visible only to
// it; the first state is always Default (Initialize).
//
// ChangeState leaves the running state first (its Dispose runs before anything else), then records the step
// (PreviousState is exactly one step back, which the shop returns to) and enters the new state. Re-entering
// the running state disposes and initialises it again; the task list rebuilds itself this way. One object
// per fashion scene; main thread only.
#pragma once
#include <array>
#include <cstdint>

#include "platform/di/Lifecycle.h"

namespace tilvane::app {
class IStateEntity;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::side_games {

// There is no state 5.
enum class FashionState : std::int32_t { None = 0, Task = 1, TaskList = 2, Default = 3, ObjectVariation = 4, Shop = 6, Offer = 7 };

class FashionGameStateManager : public di::IInitializable {
 public:
  static constexpr const char* MissingStateMessage = "GameState Not Found And This Code Should Not Be Reached There :/ !";

  virtual ~FashionGameStateManager() = default;
  void Inject(di::Injector& in);

  // Enters Default.
  void Initialize() override;
  // Leaves the running state and enters `state`. None, or a state without its object, raises
  // std::logic_error(MissingStateMessage); a value outside the enumeration raises std::out_of_range naming
  // "state". Either way the old state was left and CurrentState already holds `state`.
  virtual void ChangeState(FashionState state);

  // Whether a state object runs now.
  bool HasRunningState() const { return _running != nullptr; }

  FashionState CurrentState = FashionState::None;
  FashionState PreviousState = FashionState::None;

 private:
  static constexpr std::size_t kStateSlots = 8;
  std::array<app::IStateEntity*, kStateSlots> _states{};
  app::IStateEntity* _running = nullptr;
};

}  // namespace tilvane::side_games
