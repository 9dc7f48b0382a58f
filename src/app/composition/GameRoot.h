// The game's application-wide context, as the game's main starts it:
//
//   app::GameRoot root(engine);
//   root.Start();   // compose, initialise in binding order (which enters the map), then tick every frame
//   ... engine.Frame(dt) ...
//   root.Shutdown(); // or the destructor: disposal in reverse order; must happen before the engine ends
//
// The configuration installers run first (build configuration, design-asset container, project and
// catalogue records), then the code installers: ProjectInstaller, LocalizationInstaller, UIInstaller and
// the edition installer.
#pragma once
#include <memory>
#include <optional>

#include "platform/backend/ServerAddress.h"

#include "app/services/GameState.h"

namespace tilvane::di {
class Context;
class DiContainer;
}  // namespace tilvane::di
namespace tilvane::engine {
class Engine;
class GameObject;
}  // namespace tilvane::engine

namespace tilvane::app {

class GameStateManager;

class GameRoot {
 public:
  static constexpr const char* ObjectName = "ProjectContext";

  // With a server address the game talks to that backend over the wire; without, to its embedded one.
  explicit GameRoot(engine::Engine& engine, std::optional<backend::ServerAddress> server = std::nullopt);
  ~GameRoot();
  GameRoot(const GameRoot&) = delete;
  GameRoot& operator=(const GameRoot&) = delete;

  // Builds and initialises the context. Throws when it cannot be built (a broken configuration, a build
  // whose market and payment method the edition does not sell through); nothing is left running then.
  void Start();
  // Ends the objects kept across scene loads (they were made from the context's services) and the main
  // thread's pending routines (Scheduler::Reset: the application's objects are their owners), then disposes
  // the context's objects in reverse binding order and removes the context's object. Once; never from inside
  // a routine.
  void Shutdown();

  bool IsStarted() const;
  // The object that carries the context's components; removed by Shutdown.
  engine::GameObject* RootObject() const { return _root; }
  di::DiContainer& Container();
  // The context itself, the parent of the scenes' contexts.
  di::Context& RootContext();
  GameStateManager& StateManager();
  // For the scripted driver's state answer.
  GameState CurrentState();
  GameState PreviousState();

  // The object templates the shell itself provides (audio player, purchase manager).
  static void RegisterTemplates();
  // The session's objects under `root`, injected from the started context: the session figures, and a
  // level left mid-play settled as lost. They start with the first frame.
  static void AddSessionObjects(engine::Engine& engine, engine::GameObject& root, di::DiContainer& container);

 private:
  class Ticker;

  void BuildContextObject();
  // The start-up of the outside analytics and push services, under the context's object.
  void AddOutsideServiceObjects();
  void DestroyObjectsKeptAcrossScenes();

  engine::Engine& _engine;
  std::optional<backend::ServerAddress> _server;
  engine::GameObject* _root = nullptr;
  std::unique_ptr<di::Context> _context;
  bool _shutDown = false;
};

}  // namespace tilvane::app
