// The five input commands: each reads its payload and records one request in this step's frame records.
#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/GloveInputCommand.h"
#include "board/model/core/HammerInputCommand.h"
#include "board/model/core/SledgehammerInputCommand.h"
#include "board/model/core/SwapInputCommand.h"
#include "board/model/core/TapInputCommand.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/BlockPool.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

void SwapInputCommand::Initialize() {
  // The shared pointer keeps the stack alive from here until Execute has read it, even if the
  // board lets go of it in between.
  _itemStack = GetProperty<std::shared_ptr<ItemStack>>(Keys::ItemStack);
  _direction = GetProperty<Side>(Keys::Direction);
}

void SwapInputCommand::Execute() {
  if (!_itemStack) return;
  _frameDataContainer->GetData<UserActionData>().RequestedSwaps.push_back(
      MakePooled<RequestedSwapData>(_itemStack, _direction));
}

void GloveInputCommand::Initialize() {
  _itemStack = GetProperty<std::shared_ptr<ItemStack>>(Keys::ItemStack);
  _direction = GetProperty<Side>(Keys::Direction);
}

void GloveInputCommand::Execute() {
  if (!_itemStack) return;
  // A glove request uses the same record type as a swap but goes to the booster targets, so it
  // never shows up in RequestedSwaps.
  _frameDataContainer->GetData<FrameBoosterData>().GloveTargets.push_back(
      MakePooled<RequestedSwapData>(_itemStack, _direction));
}

void TapInputCommand::Initialize() { _itemStack = GetProperty<std::shared_ptr<ItemStack>>(Keys::ItemStack); }

void TapInputCommand::Execute() {
  // The null test has to come first because the other two dereference the stack. Both read its
  // state at execution, so a stack that was depleted or stopped being free after Initialize is
  // dropped.
  if (!_itemStack || _itemStack->IsDepleted() || !_itemStack->IsFree()) return;
  _frameDataContainer->GetData<UserActionData>().RequestedTaps.push_back(_itemStack);
}

void HammerInputCommand::Initialize() { _slot = GetProperty<Slot*>(Keys::Slot); }

void HammerInputCommand::Execute() {
  // Only null is refused here: an empty cell is still recorded as a hammer target, unlike with the
  // sledgehammer.
  if (_slot) _frameDataContainer->GetData<FrameBoosterData>().HammerTargets.push_back(_slot);
}

// A plain pointer that owns nothing: the cell must still exist when Execute runs.
void SledgehammerInputCommand::Initialize() { _slot = GetProperty<Slot*>(Keys::Slot); }

void SledgehammerInputCommand::Execute() {
  if (_slot && _slot->HasAnyItem()) _frameDataContainer->GetData<FrameBoosterData>().SledgehammerTargets.push_back(_slot);
}

}  // namespace tilvane::board
