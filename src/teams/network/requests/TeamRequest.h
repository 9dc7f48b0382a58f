// What every team request class shares: the request sender, the loading pairs of the team panel, and a life
// token. A request keeps the callbacks of its latest call in its own fields and hands them to the sender as
// its own handlers; a handler, or a loading step, that arrives after the request object is gone (the map scene
// was unloaded while a call was out) does nothing.
#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "server/BackendRequestSender.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamRPCIDs.h"
#include "teams/network/TeamWireJson.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class TeamLoadingManager;

class TeamRequest {
 public:
  using Loading = server::BackendRequestSender::Loading;

 protected:
  TeamRequest() = default;
  ~TeamRequest() = default;
  TeamRequest(const TeamRequest&) = delete;
  TeamRequest& operator=(const TeamRequest&) = delete;

  // A callable that runs `f` only while this object lives.
  template <class F>
  auto Guarded(F f) const {
    return [alive = std::weak_ptr<const bool>(_alive), f = std::move(f)](auto&&... args) {
      if (alive.lock()) f(std::forward<decltype(args)>(args)...);
    };
  }
  // The full-screen overlay pair and the panel's own loading mark, guarded.
  Loading ScreenStart() const;
  Loading ScreenFinish() const;
  Loading PopupStart() const;
  Loading PopupFinish() const;

  // Whether the reply's JSON object has the key (any letter case) with a value other than null.
  static bool HasField(std::string_view payload, std::string_view key);

  // For a handler that waits again: whether this object still lives after the wait.
  std::weak_ptr<const bool> Alive() const { return _alive; }

  void InjectBase(di::Injector& in);
  server::BackendRequestSender* _nakamaRequestSender = nullptr;
  TeamLoadingManager* _teamLoadingManager = nullptr;

 private:
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace tilvane::teams
