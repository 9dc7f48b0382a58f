// Builds the level's cells from the level asset: each cell with its gravity, landing type, attachments, view and
// position, registered in the slot container with its border record; then their attachment views, items and
// tiles, the board list, the neighbour links, and last the multi-cell items (once every cell has its items).
// Views are made only when the level scene's view factories are bound. Last, the cells the level leaves empty get
// their first pieces (see FirstBoardFill), drawn from a generator seeded from the engine's shared one, so a game
// seed makes the same first board.
#pragma once
#include <memory>
#include <vector>

#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class BoardBlockageManager;
class EntityCreationHandler;
class ItemFactory;
class Items;
class LevelModel;
class Slot;
class SlotAttachmentFactory;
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
  // a wall or generator the level does not list) throw and stop the construction; the level loader reports
  // them with the file and the field before a level gets this far.
  void Generate();

 private:
  Slot& CreateSlot(const SlotModel& record);
  const SlotAttachmentModel& AttachmentModelFor(const SlotModel& record, const SlotAttachmentModel& entry);
  // A cell that holds no piece, that pieces may enter, and that is open (not under a lock or a tile that keeps
  // pieces out).
  static bool IsFreeForFirstFill(const Slot& slot);
  void FillFreeCells();

  LevelModel* _levelModel = nullptr;
  SlotContainer* _slotContainer = nullptr;
  BoardBlockageManager* _boardBlockageManager = nullptr;
  LayoutsConfig* _layoutsConfig = nullptr;
  SlotAttachmentFactory* _slotAttachmentFactory = nullptr;
  EntityCreationHandler* _entityCreationHandler = nullptr;
  ItemFactory* _itemFactory = nullptr;
  Items* _items = nullptr;
  SlotViewFactory* _slotFacadeFactory = nullptr;
  // Each cell of a wall holds its own model, with the side as seen from that cell.
  std::vector<std::unique_ptr<WallAttachmentModel>> _wallModels;
};

}  // namespace tilvane::board
