// The fashion scene's rooms: one is shown at a time, the configured default first. Entering the home room
// asks the tutorial for its fifth part. One object per fashion scene; main thread only.
#pragma once
#include <functional>
#include <vector>

#include "platform/di/Lifecycle.h"
#include "side_games/fashion/RoomFacade.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::side_games {

struct FashionGeneralConfig;

// What the room manager asks of the fashion tutorial.
class IFashionFifthTutorial {
 public:
  virtual ~IFashionFifthTutorial() = default;
  virtual void StartFifthTutorialIfHasCondition() = 0;
};

class FashionRoomManager : public di::IInitializable {
 public:
  static constexpr const char* RoomNotFoundMessage = "Room not found";

  void Inject(di::Injector& in);
  // The facades, in scene order, and the configuration; for a scene built without the container.
  void Setup(std::vector<RoomFacade*> facades, const FashionGeneralConfig& config, IFashionFifthTutorial* tutorial);

  // The default room is shown, every other hidden.
  void Initialize() override;
  // Shows `roomToGo` and hides the current room. The current room itself, a room without a facade, or no
  // facade of the current room raises std::runtime_error("Room not found") and changes nothing. Of several
  // facades of one room the last counts.
  void ChangeRoom(RoomType roomToGo);
  void TransitionRoom(RoomFacade& togo, RoomFacade& current);
  void ActivateRoom(RoomFacade& roomFacade, bool activate);
  void CheckTutorial(const RoomFacade& roomToGo);
  // The first facade of the current room, else the first facade; null without facades.
  RoomFacade* GetCurrentRoomFacade() const;

  RoomType CurrentRoom() const { return _currentRoom; }

 private:
  std::vector<RoomFacade*> _facades;
  const FashionGeneralConfig* _config = nullptr;
  IFashionFifthTutorial* _tutorial = nullptr;
  RoomType _currentRoom = RoomType::None;
};

}  // namespace tilvane::side_games
