/*
 * Binds the level's shelf records to the items on the board and turns hits into lost layers and,
 * at the end, flying books. OnBoardCreationComplete lists the records by region, and
 * OnRegionChange moves them to _bookshelfItemToData as it finds their shelves, so that SpreadBooks
 * can look them up by item. A book's target cell is chosen and locked at launch, then filled and
 * unlocked in the callback given to the presentation.
 */
#include "board/mechanics/BookshelfSystem.h"

#include <algorithm>

#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

namespace {

Item* BookshelfOn(const Slot& slot) {
  return slot.CurrentItemStack ? slot.CurrentItemStack->GetItem(ItemType::Bookshelf) : nullptr;
}

// A shelf over several cells is judged by its master, which holds its layer and its record.
std::shared_ptr<Item> MasterOf(Item& item) {
  if (std::shared_ptr<Item> master = item.CompositionData().Master.lock()) return master;
  return item.shared_from_this();
}

}  // namespace

void BookshelfSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_mechanicHitActivationSystem)(_randomSlotSelectionHandler)(_items)(_entityCreationHandler)(
      _levelModel);
}

void BookshelfSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void BookshelfSystem::OnBoardCreationComplete() {
  for (const Region& region : _levelModel->regions) {
    for (const BookshelfData& data : region.bookshelfData) {
      Slot* slot = (*SlotContainer)[data.coord];
      if (Item* bookshelf = slot ? BookshelfOn(*slot) : nullptr) _presentationHandler->SetupShelf(*bookshelf);
      // The key is the region's address inside the level model, so OnRegionChange must be given
      // that same object.
      _regionToBookshelfData[&region].push_back(data);
    }
  }
}

void BookshelfSystem::OnRegionChange(const Region* region) {
  auto listed = _regionToBookshelfData.find(region);
  if (listed == _regionToBookshelfData.end()) return;
  std::vector<BookshelfData>& unbound = listed->second;
  for (Slot* slot : *Slots) {
    Item* bookshelf = BookshelfOn(*slot);
    if (!bookshelf) continue;
    auto data = std::find_if(unbound.begin(), unbound.end(),
                             [slot](const BookshelfData& d) { return d.coord == slot->Coord; });
    if (data == unbound.end()) continue;
    // The record is bound to the item on its own cell, while SpreadBooks looks up the master, so a
    // shelf over several cells needs its record on the master's cell. Erasing it from the list
    // keeps a later region change from binding it again.
    _bookshelfItemToData[bookshelf] = *data;
    unbound.erase(data);
  }
}

void BookshelfSystem::Update(float) {
  const auto& started = _hitData->ItemsStartedBeingHit;
  for (std::size_t i = 0; i < started.size(); ++i) {
    const std::shared_ptr<ItemHitData> hit = started[i];
    if (hit && hit->Item && hit->Item->Model()->itemType == ItemType::Bookshelf) HandleBookshelfHit(*hit);
  }
}

void BookshelfSystem::HandleBookshelfHit(const ItemHitData& hit) {
  if (hit.HitCause == HitCause::Match) return;
  const std::shared_ptr<Item> bookshelf = MasterOf(*hit.Item);
  // Already finished and waiting for its own hit: nothing more to take.
  if (bookshelf->Layer() < 1) return;
  // From layer 3, two hits leave 2 and 1, and the third opens the shelf.
  if (bookshelf->Layer() > 1)
    DecrementBookshelfLayer(*bookshelf);
  else
    OpenBookshelf(*bookshelf);
}

void BookshelfSystem::DecrementBookshelfLayer(Item& bookshelf) {
  bookshelf.ImplicitChangeLayer(bookshelf.Layer() - 1);
  if (bookshelf.Layer() != 0) _presentationHandler->ChangeItemLayer(bookshelf, bookshelf.Layer());
}

void BookshelfSystem::OpenBookshelf(Item& bookshelf) {
  DecrementBookshelfLayer(bookshelf);
  // The layer is already 0 here, so if this hit comes back through Update, HandleBookshelfHit
  // ignores it.
  if (bookshelf.Layer() < 1)
    if (ItemStack* stack = bookshelf.Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  SpreadBooks(bookshelf);
}

void BookshelfSystem::SpreadBooks(Item& bookshelf) {
  // The set is never cleared, so a shelf throws its books at most once.
  if (!_alreadyHitBookshelves.insert(&bookshelf).second) return;
  auto found = _bookshelfItemToData.find(&bookshelf);
  if (found == _bookshelfItemToData.end()) return;
  for (const BookData& book : found->second.bookDatas) {
    Slot* target = GetTargetSlot(book.targetCoord);
    // Nowhere to land: the book is dropped, nothing is locked.
    if (!target) continue;
    // Locked inside the loop so that the search for the next book's cell finds this one taken.
    target->FullyLock(LockCause::Bookshelf);
    // Copied by value because the callback can run after this loop has ended.
    const BeadColor color = book.color;
    _presentationHandler->MoveBookFromShelfToSlot(bookshelf, *target, color,
                                                  [this, target, color] { CreateBook(*target, color); });
  }
}

Slot* BookshelfSystem::GetTargetSlot(Int2 coord) {
  if (coord != Int2::invalid) {
    Slot* listed = (*SlotContainer)[coord];
    if (IsValidSlot(listed)) return listed;
  }
  // Reached when the record names no cell or the named one cannot take a book now.
  return _randomSlotSelectionHandler->ChooseOne([](Slot* slot) { return IsValidSlot(slot); });
}

bool BookshelfSystem::IsValidSlot(const Slot* slot) {
  if (!slot || !slot->IsFullyFree() || slot->LandingType != LandingType::None) return false;
  // An empty cell or a depleted stack will do as well as a replaceable coloured piece.
  return !slot->CurrentItemStack || slot->CurrentItemStack->IsDepleted() ||
         slot->CurrentItemStack->CanReplaceColoredItem();
}

void BookshelfSystem::CreateBook(Slot& target, BeadColor color) {
  const ItemModel* model = _items->GetItemModelByType(ItemType::Book, 1, color);
  std::shared_ptr<Item> book = model ? _entityCreationHandler->AddItemOrReplaceWithColoredItemInSlot(target, *model)
                                     : nullptr;
  // Unlocked even when no book could be made; otherwise the cell would stay locked.
  target.FullyUnlock();
  if (book) _presentationHandler->SetupBookSkin(*book);
}

}  // namespace tilvane::board
