// Shows the lollipops of a lollipops piece: one numbered skeletal slot, track and pair of animations per lollipop
// ("To Target {n}", "to_target_{n}", "matched_{n}", counted from 1), so several can leave at once. A taken lollipop's
// position is kept empty, so the others keep their numbers. A flying lollipop raises the piece over the game's UI;
// its arrival puts it back among the board's pieces.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
class TargetTracker;
}  // namespace tilvane::board

namespace tilvane::board_view {

class LollipopPresentationHandler : public board::ILollipopPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ILollipopPresentationHandler>;

  static constexpr const char* FlyingSortingLayer = "CoreOverGameUI";
  static constexpr int FlyingSortingOrder = 1000;
  static constexpr const char* BoardSortingLayer = "CoreBoard Items";

  virtual ~LollipopPresentationHandler() = default;

  // The skeleton attachment of a lollipop's colour; std::out_of_range naming "color" for a non-bead colour.
  static std::string GetColorAttachmentName(board::BeadColor color);

  void Setup(const std::map<const board::Item*, std::vector<board::BeadColor>>& lollipops) override;
  void SetTargetBones(const board::TargetTracker& targetTracker) override;
  // `onComplete` runs when the lollipop reaches the goal.
  void PlayTargetAnimation(const board::Item& piece, board::BeadColor color, std::function<void()> onComplete) override;
  void PlayMatchAnimation(const board::Item& piece, board::BeadColor color) override;
  void ResetLayer(const board::Item& piece) override;

  // The position (from 0) the next lollipop of that colour leaves from, or -1.
  int PositionOf(const board::Item& piece, board::BeadColor color) const;

 private:
  // Clears the position and returns it, or -1.
  int Take(const board::Item& piece, board::BeadColor color);

  std::map<const board::Item*, std::vector<board::BeadColor>> _lollipops;
};

}  // namespace tilvane::board_view
