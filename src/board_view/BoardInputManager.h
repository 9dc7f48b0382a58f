// Turns the player's touches on slot views into board commands. A drag that leaves its slot past the threshold
// becomes one Swap (a Glove move while the glove is chosen) toward that side; a tap selects a piece (its slot's
// frame shows), swaps it with a tapped straight neighbour, activates it when tapped again, or applies the chosen
// hammer or sledgehammer. Every command goes through the command factory to the board step's input, unless the
// slot's input is locked, the slot is outside the current region, a Swap meets a chosen booster, or a tutorial
// step allows another kind of command only. A move that a shown tutorial step refuses (on or toward a cell the
// step does not highlight, or of another kind than the step's) makes the step point at its own move again.
#pragma once
#include <any>
#include <string>
#include <unordered_map>

#include "board/model/data/LevelEnums.h"
#include "board/model/data/Side.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {
class CommandFactory;
class IInputCommandReceiver;
class ItemStack;
class SessionBoosterData;
class SessionDataContainer;
class SessionInputData;
class Slot;
class SlotContainer;
}  // namespace tilvane::board

namespace tilvane::board_view {

class TutorialPresentationHandler;

class BoardInputManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  void OnBeginDragging(board::Slot& slot) { (void)slot; }
  void OnEndDragging() { _isSwapDone = false; }
  // One drag sends at most one command, toward the first side past the threshold that has a slot.
  void OnPointerExitSlot(board::Slot& slot, board::Side side);
  void OnPointerClickSlot(board::Slot& slot);

  board::Slot* SelectedSlot() const { return _selectedSlot; }
  bool IsSwapDone() const { return _isSwapDone; }

 private:
  using Parameters = std::unordered_map<std::string, std::any>;

  void OnDraggingDone(board::Slot& slot, board::Side side);
  void TrySetSelectedItemStack(board::Slot& slot);
  void ClearSelectedSlot();
  void ActivateItemStack(board::Slot& slot);
  static bool IsNotSwappable(const board::ItemStack* itemStack);
  static bool HasSingleTapActivation(const board::ItemStack* itemStack);
  void CreateSwapCommand(board::Slot& slot, board::Side side);
  void CreateGloveCommand(board::Slot& slot, board::Side side);
  void CreateTapCommand(board::Slot& slot);
  void CreateHammerCommand(board::Slot& slot);
  void CreateSledgehammerCommand(board::Slot& slot);
  void ApplyCommand(board::Slot& slot, board::InputCommandType inputCommandType, Parameters parameters);
  bool IsCommandBlocked(board::InputCommandType inputCommandType, const board::Slot& slot) const;
  static void ShowFrame(board::Slot& slot, bool show);
  // Whether a shown tutorial step refuses the command on the slot (toward `side`, for a move).
  bool IsRefusedByTutorial(board::InputCommandType inputCommandType, const board::Slot& slot, board::Side side) const;
  void RemindTutorial();

  board::Slot* _selectedSlot = nullptr;
  bool _isSwapDone = false;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::SessionBoosterData* _sessionBoosterData = nullptr;
  board::SessionInputData* _sessionInputData = nullptr;
  board::IInputCommandReceiver* _inputSystem = nullptr;
  board::CommandFactory* _commandFactory = nullptr;
  board::SlotContainer* _slotContainer = nullptr;
  TutorialPresentationHandler* _tutorialPresentation = nullptr;
};

}  // namespace tilvane::board_view
