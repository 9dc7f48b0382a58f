// Builds the level's cells from the level asset: each cell with its gravity, landing type and attachments,
// registered in the slot container with its border record; then the board list and the neighbour links.
// The cells' views, items and tiles are added by the board's construction once its view factories exist.
#pragma once
#include <memory>
#include <vector>

#include "platform/di/Injector.h"

namespace tilvane::board {

class BoardBlockageManager;
class LevelModel;
class Slot;
class SlotAttachmentModel;
class SlotContainer;
class SlotModel;
class WallAttachmentModel;
struct LayoutsConfig;

class SlotFactory {
 public:
  SlotFactory();
  ~SlotFactory();

  void Inject(di::Injector& in);

  // Level-data errors (two records of one cell, a cell outside the board, an attachment of an unknown kind,
  // a wall or generator the level does not list) throw and stop the construction.
  void Generate();

 private:
  std::unique_ptr<Slot> CreateSlot(const SlotModel& record);
  const SlotAttachmentModel& AttachmentModelFor(const SlotModel& record, const SlotAttachmentModel& entry);

  LevelModel* _levelModel = nullptr;
  SlotContainer* _slotContainer = nullptr;
  BoardBlockageManager* _boardBlockageManager = nullptr;
  LayoutsConfig* _layoutsConfig = nullptr;
  // Each cell of a wall holds its own model, with the side as seen from that cell.
  std::vector<std::unique_ptr<WallAttachmentModel>> _wallModels;
};

}  // namespace tilvane::board
