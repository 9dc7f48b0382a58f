/*
 * Shows rooms by switching their facades' game objects on and off. Inject or Setup supplies the
 * facades and configuration, Initialize picks the first room, and ChangeRoom then resolves both
 * facades before it changes any state. Facades are borrowed pointers and must outlive this
 * manager.
 */
#include "side_games/fashion/FashionRoomManager.h"

#include <stdexcept>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "side_games/fashion/FashionGeneralConfig.h"

namespace tilvane::side_games {

void FashionRoomManager::Inject(di::Injector& in) {
  in(_facades)(_config);
  in.Optional(_tutorial);
}

void FashionRoomManager::Setup(std::vector<RoomFacade*> facades, const FashionGeneralConfig& config,
                               IFashionFifthTutorial* tutorial) {
  _facades = std::move(facades);
  _config = &config;
  _tutorial = tutorial;
}

void FashionRoomManager::Initialize() {
  _currentRoom = _config != nullptr ? _config->defaultRoom : RoomType::None;
  for (RoomFacade* facade : _facades) ActivateRoom(*facade, facade->roomType == _currentRoom);
}

void FashionRoomManager::ChangeRoom(RoomType roomToGo) {
  RoomFacade* target = nullptr;
  RoomFacade* current = nullptr;
  for (RoomFacade* facade : _facades) {
    if (facade->roomType == roomToGo) {
      target = facade;
    } else if (facade->roomType == _currentRoom) {
      // Reached only for facades of other rooms, so asking for the room already shown leaves this
      // null and ends in the throw below.
      current = facade;
    }
  }
  if (target == nullptr || current == nullptr) throw std::runtime_error(RoomNotFoundMessage);
  // Updated before the transition, so the tutorial started from it already reads the new room from
  // CurrentRoom.
  _currentRoom = roomToGo;
  TransitionRoom(*target, *current);
}

void FashionRoomManager::TransitionRoom(RoomFacade& togo, RoomFacade& current) {
  // The new room is switched on before the old one goes off, so the scene is never without an
  // active room in between.
  ActivateRoom(togo, true);
  ActivateRoom(current, false);
  CheckTutorial(togo);
}

void FashionRoomManager::ActivateRoom(RoomFacade& roomFacade, bool activate) { roomFacade.gameObject().SetActive(activate); }

void FashionRoomManager::CheckTutorial(const RoomFacade& roomToGo) {
  if (roomToGo.roomType == RoomType::Home && _tutorial != nullptr) _tutorial->StartFifthTutorialIfHasCondition();
}

RoomFacade* FashionRoomManager::GetCurrentRoomFacade() const {
  for (RoomFacade* facade : _facades)
    if (facade->roomType == _currentRoom) return facade;
  // Covers a current room that has no facade, such as None before Initialize.
  return _facades.empty() ? nullptr : _facades.front();
}

}  // namespace tilvane::side_games
