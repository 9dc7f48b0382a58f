// The application's game-state machine with states that only record being entered and left, for tests that
// need the game to be on the map or in a level without loading scenes.
#pragma once
#include <string>
#include <vector>

#include "app/services/CoreMetaData.h"
#include "app/states/CoreGameState.h"
#include "app/states/FashionGameState.h"
#include "app/states/GameStateManager.h"
#include "app/states/MapState.h"
#include "app/states/MiniGameState.h"
#include "platform/di/DiContainer.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level::testing {

class StateJournal {
 public:
  std::vector<std::string> entries;
};

template <class TState>
class RecordingState final : public TState {
 public:
  void Inject(di::Injector& in) { in(_journal); }
  void Initialize() override { _journal->entries.push_back(std::string("enter ") + Name()); }
  void Dispose() override { _journal->entries.push_back(std::string("leave ") + Name()); }

 private:
  static const char* Name() {
    if constexpr (std::is_same_v<TState, app::MapState>) return "Map";
    if constexpr (std::is_same_v<TState, app::CoreGameState>) return "CoreGame";
    if constexpr (std::is_same_v<TState, app::FashionGameState>) return "FashionGame";
    return "MiniGame";
  }
  StateJournal* _journal = nullptr;
};

// The UI event hub without the loading screen and sounds behind it: the level scene's tests need only that
// changing the game state can show and hide the loading overlay.
class SilentEventHub final : public ui::UIEventManager {
 public:
  void Inject(di::Injector&) {}
  void Initialize() override {}
  void Tick() override {}
  void StartLoading(bool, bool, float, bool, bool) override {}
  void FinishLoading(bool) override {}
};

// Binds GameStateManager, its four states, CoreMetaData and, unless the parent's real one serves (its button
// guard and click sounds), the silent UI event hub.
inline void BindApplicationStates(di::DiContainer& c, bool silentEventHub = true) {
  c.Bind<StateJournal>().AsSingle();
  c.Bind<app::CoreMetaData>().AsSingle();
  if (silentEventHub) c.Bind<ui::UIEventManager>().To<SilentEventHub>().AsSingle();
  c.Bind<app::MapState>().To<RecordingState<app::MapState>>().AsSingle();
  c.Bind<app::CoreGameState>().To<RecordingState<app::CoreGameState>>().AsSingle();
  c.Bind<app::FashionGameState>().To<RecordingState<app::FashionGameState>>().AsSingle();
  c.Bind<app::MiniGameState>().To<RecordingState<app::MiniGameState>>().AsSingle();
  c.Bind<app::GameStateManager, app::IGameStateManager>().AsSingle();
}

}  // namespace tilvane::level::testing
