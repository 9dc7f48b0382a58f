/*
 * Keeps a colour list per lollipops piece and turns each departure into a numbered animation.
 * Setup fills the lists, and SetTargetBones then walks them, so it has to come later. The target
 * and match animations both go through Take, which empties the lollipop's position, and play on
 * the piece's skeletal controller if it has one.
 */
#include "board_view/LollipopPresentationHandler.h"

#include <stdexcept>
#include <utility>

#include "board/model/core/TargetTracker.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"

namespace tilvane::board_view {
namespace {

// Null when the piece has no view or its view has no skeletal controller; callers check for it.
board::IEntitySpineAnimationController* PlayerOf(const board::Item& item) {
  board::EntityFacade* facade = item.GetEntityFacade();
  return facade ? facade->entitySpineAnimationController : nullptr;
}

}  // namespace

// The names are lookup keys into the skeleton, so their spelling, with a single l in the middle,
// has to stay as it is.
std::string LollipopPresentationHandler::GetColorAttachmentName(board::BeadColor color) {
  switch (color) {
    case board::BeadColor::Blue: return "Lolipop Blue";
    case board::BeadColor::Red: return "Lolipop Red";
    case board::BeadColor::Green: return "Lolipop Green";
    case board::BeadColor::Yellow: return "Lolipop Yellow";
    case board::BeadColor::Cyan: return "Lolipop Cyan";
    case board::BeadColor::Pink: return "Lolipop Pink";
    default: throw std::out_of_range("color: a lollipop is blue, red, green, yellow, cyan or pink");
  }
}

void LollipopPresentationHandler::Setup(const std::map<const board::Item*, std::vector<board::BeadColor>>& lollipops) {
  // Replaces all earlier lists with a copy. The keys are plain pointers that SetTargetBones
  // follows, so the pieces must still be alive then.
  _lollipops = lollipops;
}

void LollipopPresentationHandler::SetTargetBones(const board::TargetTracker& targetTracker) {
  for (const auto& [piece, colors] : _lollipops) {
    board::EntityFacade* facade = piece->GetEntityFacade();
    if (facade && facade->entitySpineAnimationController)
      facade->entitySpineAnimationController->SetupTargetBone(*facade, targetTracker.Type);
  }
}

int LollipopPresentationHandler::PositionOf(const board::Item& piece, board::BeadColor color) const {
  auto found = _lollipops.find(&piece);
  if (found == _lollipops.end()) return -1;
  // The first match wins, so equal colours leave in list order.
  for (std::size_t i = 0; i < found->second.size(); ++i)
    if (found->second[i] == color) return static_cast<int>(i);
  return -1;
}

int LollipopPresentationHandler::Take(const board::Item& piece, board::BeadColor color) {
  const int position = PositionOf(piece, color);
  // Writes None instead of erasing. From Red, Blue, Red, the first Red leaves position 0 and the
  // next is found at 2, so it plays "to_target_3". The lookup has already shown that the piece has
  // an entry, so the index operator adds none.
  if (position >= 0) _lollipops[&piece][static_cast<std::size_t>(position)] = board::BeadColor::None;
  return position;
}

void LollipopPresentationHandler::PlayTargetAnimation(const board::Item& piece, board::BeadColor color,
                                                      std::function<void()> onComplete) {
  const int position = Take(piece, color);
  // With no lollipop of that colour left, nothing plays and `onComplete` is not run.
  if (position < 0) return;
  board::IEntitySpineAnimationController* player = PlayerOf(piece);
  // Without a player there is no flight to wait for, so completion is reported at once.
  if (!player) {
    if (onComplete) onComplete();
    return;
  }
  player->ChangeSortingLayerAndOrder(FlyingSortingLayer, FlyingSortingOrder);
  player->TryPlay("to_target_" + std::to_string(position + 1), std::move(onComplete), false, position + 1);
}

void LollipopPresentationHandler::PlayMatchAnimation(const board::Item& piece, board::BeadColor color) {
  // The position is emptied even when the piece has no player, so the list stays right without a
  // view.
  const int position = Take(piece, color);
  if (position < 0) return;
  if (board::IEntitySpineAnimationController* player = PlayerOf(piece))
    player->TryPlay("matched_" + std::to_string(position + 1), {}, false, position + 1);
}

void LollipopPresentationHandler::ResetLayer(const board::Item& piece) {
  // A piece without a model goes back with order 0.
  if (board::IEntitySpineAnimationController* player = PlayerOf(piece))
    player->ChangeSortingLayerAndOrder(BoardSortingLayer, piece.Model() ? piece.Model()->visualSortingOrder : 0);
}

}  // namespace tilvane::board_view
