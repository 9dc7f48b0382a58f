// Draws the frame around the board's cells: pieces at the corners of every cell that is not surrounded on all
// eight sides, chosen from which neighbours exist, so every corner point touched by one to three cells gets
// exactly one piece. Without the level scene's border-piece factory nothing is drawn.
#pragma once
#include <string>

#include "board/model/data/Int2.h"
#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class BorderInfo;
class SlotContainer;
struct LayoutsConfig;

class BoardBorderFactory {
 public:
  void Inject(di::Injector& in);

  void Generate();
  // Places one piece at the position moved by the offsets.
  void SetupBorder(float xOffset, float yOffset, const std::string& sprite, float rotation, engine::Vector2 position);

 private:
  void SetupCell(Int2 coord, const BorderInfo& info);

  SlotContainer* _slotContainer = nullptr;
  LayoutsConfig* _layoutsConfig = nullptr;
  BorderPieceFactory* _borderPieceFactory = nullptr;
};

}  // namespace tilvane::board
