/*
 * Turns the level's records into live cells in passes that build on each other. Generate registers
 * every cell through CreateSlot, then adds attachment views, items and tiles, sets up the
 * composites and hands over to FillFreeCells. That step describes the board to a FirstBoardFill
 * grid, lets it choose colours and turns the chosen ones into bead stacks. AttachmentModelFor
 * finds the model behind each attachment, and _wallModels owns the wall models made for single
 * cells.
 */
#include "board/systems/SlotFactory.h"

#include <span>
#include <stdexcept>
#include <string>

#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/FirstBoardFill.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/SlotAttachmentFactory.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board {

SlotFactory::SlotFactory() = default;
// Defined here because the header only forward-declares WallAttachmentModel, and destroying the
// unique_ptrs in _wallModels needs the complete type.
SlotFactory::~SlotFactory() = default;

void SlotFactory::Inject(di::Injector& in) {
  in(_levelModel)(_slotContainer)(_boardBlockageManager)(_layoutsConfig)(_slotAttachmentFactory)(
      _entityCreationHandler)(_itemFactory)(_items);
  // Stays null when no view factory is bound; CreateSlot then builds the cell without a facade.
  in.Optional(_slotFacadeFactory);
}

void SlotFactory::Generate() {
  std::vector<Slot*> created;
  created.reserve(_levelModel->slots.size());
  for (const SlotModel& record : _levelModel->slots) {
    created.push_back(&CreateSlot(record));
    _slotContainer->BoardersInfo[record.coord] = BorderInfo{};
  }
  // A second pass, so every cell is already registered when the first view, item or tile is made.
  for (const SlotModel& record : _levelModel->slots) {
    Slot& slot = _slotContainer->Get(record.coord);
    for (const auto& attachment : slot.Attachments) _slotAttachmentFactory->CreateAttachment(*attachment, slot);
    // A cell without item records gets no stack here, which leaves it to FillFreeCells if it is
    // open.
    if (!record.items.empty())
      _entityCreationHandler->CreateItemStackForSlot(slot, record.customItemData, record.items);
    _entityCreationHandler->CreateTileStackForSlot(record.tiles, slot);
  }
  _slotContainer->SetBoardSlots(created);
  _boardBlockageManager->Initialize();
  // Only now does every cell a composite may cover have its items.
  for (Slot* slot : _slotContainer->GetAllSlots())
    if (slot->HasAnyItem()) _itemFactory->SetupItemStackCompositionData(*slot->CurrentItemStack);
  FillFreeCells();
}

bool SlotFactory::IsFreeForFirstFill(const Slot& slot) {
  if (!slot.IsEmpty() || !slot.IsFree()) return false;
  // Only the top tile decides, and a cell without tiles is open.
  return !slot.HasAnyTile() || slot.TopTile()->Model()->canContainItem;
}

void SlotFactory::FillFreeCells() {
  const std::vector<Slot*>& slots = _slotContainer->GetAllSlots();
  FirstBoardFill fill(_slotContainer->width, _slotContainer->height);
  for (Slot* slot : slots) {
    FirstBoardFill::Cell& cell = fill.At(slot->Coord);
    cell.exists = true;
    // A level without regions opens on its whole board.
    cell.firstRegion = _levelModel->regions.empty();
    // A free cell will hold a bead, so it counts as swappable; its colour is left for the fill to
    // choose.
    if (IsFreeForFirstFill(*slot)) {
      cell.free = cell.swappable = true;
      continue;
    }
    // A piece that is blocked from matching is entered without a colour, so the fill does not see
    // it as part of a match.
    const BeadColor colour = slot->IsMatchingBlocked() ? BeadColor::None : slot->GetMatchableItemColor();
    cell.colour = colour == BeadColor::None ? FirstBoardFill::NoColour : static_cast<int>(colour);
    // For an occupied cell the tiles must both admit pieces and leave swapping unblocked.
    const bool openTile = !slot->HasAnyTile() ||
                          (slot->TopTile()->Model()->canContainItem && !slot->IsSwappingBlockedByTiles());
    const ItemStack* stack = slot->CurrentItemStack.get();
    // A depleted stack counts as no piece, which also makes the cell unswappable.
    const Item* top = stack && !stack->IsDepleted() ? stack->TopNonAddOn() : nullptr;
    cell.swappable = slot->IsFree() && openTile && top && top->Model()->isSwappable;
    cell.explosive = cell.swappable && slot->HasExplosive();
  }
  // Only the first listed region is marked, and its coordinates are range-checked before they
  // index the grid.
  if (!_levelModel->regions.empty())
    for (const Int2& coord : _levelModel->regions.front().slotsCoord)
      if (_slotContainer->IsInRange(coord)) fill.At(coord).firstRegion = true;

  // Only colours that have a bead model are offered, which is why the model looked up for a chosen
  // colour can be dereferenced below. With no colours at all, the free cells stay empty.
  std::vector<int> colours;
  for (BeadColor colour : _levelModel->beadColors)
    if (colour != BeadColor::None && _items->GetBeadItemByColor(colour)) colours.push_back(static_cast<int>(colour));
  if (colours.empty()) return;
  // Takes one number from the shared generator, however many the fill itself draws, so the shared
  // sequence moves on by the same amount for every board filled.
  core::RandomGenerator random(core::Random::Shared().NextU64());
  fill.Fill(colours, random);
  for (Slot* slot : slots) {
    const FirstBoardFill::Cell& cell = fill.At(slot->Coord);
    // Occupied cells carry colours too, so the free flag is what keeps their stacks from being
    // replaced. A free cell the fill gave no colour stays empty.
    if (!cell.free || cell.colour == FirstBoardFill::NoColour) continue;
    const ItemModel* bead = _items->GetBeadItemByColor(static_cast<BeadColor>(cell.colour));
    _entityCreationHandler->CreateItemStackForSlot(*slot, std::span<const ItemModel* const>(&bead, 1));
  }
}

Slot& SlotFactory::CreateSlot(const SlotModel& record) {
  Slot& slot = _slotContainer->Add(record.coord, std::make_unique<Slot>(record.coord));
  slot.IncomingGravityDirection = record.incomingGravityDirection;
  slot.OutgoingGravityDirection = record.outgoingGravityDirection;
  slot.LandingType = record.landingType;
  const LayoutsConfig& layout = *_layoutsConfig;
  // For example, with an offset of 1, a slot size of 2 and padding of 0.5, column 3 lies at 1 +
  // 2.5 * 3 = 8.5.
  const engine::Vector2 local{
      layout.BorderOffset + (layout.SlotSize.x + layout.SlotsPadding) * static_cast<float>(record.coord.x),
      layout.BorderOffset + (layout.SlotSize.y + layout.SlotsPadding) * static_cast<float>(record.coord.y)};
  slot.Position = local;
  if (_slotFacadeFactory) {
    engine::Component* facade = _slotFacadeFactory->Create(&slot);
    slot.Facade = facade;
    facade->gameObject().SetName("Slot(" + std::to_string(record.coord.x) + "," + std::to_string(record.coord.y) + ")");
    engine::Transform& transform = facade->transform();
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
    // Read back after the local position is set, so that slot.Position includes the parent's
    // transform; without a facade it stays the local layout position.
    const engine::Vector3 world = transform.Position();
    slot.Position = {world.x, world.y};
  }
  for (const SlotAttachmentModel& entry : record.attachments)
    slot.Attach(std::make_shared<SlotAttachment>(AttachmentModelFor(record, entry)));
  return slot;
}

// Portals use the cell's own entry, walls are looked up by id and generators by the cell's
// coordinate. The result refers to level data or to an element of _wallModels, not to a temporary.
const SlotAttachmentModel& SlotFactory::AttachmentModelFor(const SlotModel& record, const SlotAttachmentModel& entry) {
  switch (entry.type) {
    case SlotAttachmentType::ExitPortal:
    case SlotAttachmentType::EntrancePortal:
      return entry;
    case SlotAttachmentType::Wall: {
      for (const WallAttachmentModel& wall : _levelModel->walls) {
        if (wall.id != entry.id) continue;
        auto model = std::make_unique<WallAttachmentModel>();
        model->type = SlotAttachmentType::Wall;
        model->layer = 1;
        model->id = wall.id;
        model->isStatic = wall.isStatic;
        model->slot1Coord = wall.slot1Coord;
        model->slot1Side = wall.slot1Side;
        model->slot2Coord = wall.slot2Coord;
        model->slot2Side = wall.slot2Side;
        // For a wall between (2,3) Right and (3,3) Left, cell (2,3) gets Right and cell (3,3) gets
        // Left.
        model->placementSide = record.coord == wall.slot1Coord ? wall.slot1Side : wall.slot2Side;
        // Held by pointer so that growth of the vector does not move models whose references were
        // already returned.
        _wallModels.push_back(std::move(model));
        return *_wallModels.back();
      }
      throw std::invalid_argument("Cell " + record.coord.ToString() + " names wall " + std::to_string(entry.id) +
                                  ", which the level does not list");
    }
    case SlotAttachmentType::Generator:
      for (const GeneratorAttachmentModel& generator : _levelModel->generators)
        if (generator.coord == record.coord) return generator;
      throw std::invalid_argument("Cell " + record.coord.ToString() + " has a generator the level does not list");
    default:
      throw std::out_of_range("Cell " + record.coord.ToString() + " has an attachment of kind " +
                              EnumToString(entry.type));
  }
}

}  // namespace tilvane::board
