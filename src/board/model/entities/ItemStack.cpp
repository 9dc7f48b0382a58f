/*
 * Keeps a stack's items in drawing order, topmost last, and answers questions about them by
 * scanning the list and reading their models' flags. Items enter through AddItem or SetItems,
 * which hand on the stack's revision and sort. Taking out the last item with RemoveItem or Pop
 * leaves the stack in its slot: CheckDestruction lets go of the slot, and after that
 * CheckObjectDestruction releases the view node. The list may hold empty entries, which the model
 * queries skip.
 */
#include "board/model/entities/ItemStack.h"

#include <algorithm>
#include <stdexcept>

#include "board/model/entities/BlockPool.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

namespace {
// Orders by drawing order; empty entries compare equal to anything.
bool DrawnBelow(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
  return a && b && a->Model()->visualSortingOrder < b->Model()->visualSortingOrder;
}

// Scans from the lowest drawn item up, so when several items match, the lowest one is returned.
template <class Pred>
Item* First(const ItemStack::ItemList& items, Pred pred) {
  for (const auto& item : items)
    if (item && pred(*item->Model())) return item.get();
  return nullptr;
}

template <class Pred>
bool Any(const ItemStack::ItemList& items, Pred pred) {
  return First(items, pred) != nullptr;
}

// True for a list without items, so AcceptsItemAddOn and CanBeRainbowTarget both hold on an empty
// stack.
template <class Pred>
bool All(const ItemStack::ItemList& items, Pred pred) {
  for (const auto& item : items)
    if (item && !pred(*item->Model())) return false;
  return true;
}
}  // namespace

ItemStack::ItemStack(Token)
    : CountOfCurrentMatchingAdjacents(FreshMatchingCounts()) {}

SideMap<std::int32_t> ItemStack::FreshMatchingCounts() {
  // Built once: match detection clears every stack of the region each frame.
  static const SideMap<std::int32_t> fresh{{Side::Top, 0}, {Side::Right, 0}, {Side::Left, 0}, {Side::Bottom, 0}};
  return fresh;
}

// Items are added only after this returns, because Item::SetParent takes the stack's
// weak_from_this, which is empty until a shared_ptr owns the stack.
std::shared_ptr<ItemStack> ItemStack::CreateItemStack() { return MakePooled<ItemStack>(Token{}); }

std::shared_ptr<ItemStack> ItemStack::CreateItemStack(const std::vector<CustomItemData>& customItemData,
                                                      std::span<const ItemModel* const> items) {
  auto stack = CreateItemStack();
  for (const ItemModel* model : items) {
    if (!model) continue;
    // The first entry of the item's type wins, and two models of one type both use that same
    // entry.
    auto data = std::find_if(customItemData.begin(), customItemData.end(),
                             [&](const CustomItemData& d) { return d.itemType == model->itemType; });
    if (data != customItemData.end())
      stack->AddItem(*model, *data);
    else
      stack->AddItem(*model);
  }
  return stack;
}

std::shared_ptr<ItemStack> ItemStack::CreateItemStack(std::span<const ItemModel* const> items) {
  auto stack = CreateItemStack();
  stack->_items.reserve(items.size());
  for (const ItemModel* model : items)
    if (model) stack->AddItem(*model);
  return stack;
}

// Shares the given items instead of copying them, and does not take them out of a stack that
// listed them before. AddItem leaves the parent of a ready-made item alone, hence the SetParent
// call for each.
std::shared_ptr<ItemStack> ItemStack::CreateItemStack(const ItemList& items) {
  auto stack = CreateItemStack();
  stack->_items.reserve(items.size());
  for (const auto& item : items) {
    stack->AddItem(item);
    if (item) item->SetParent(stack.get());
  }
  return stack;
}

std::shared_ptr<Item> ItemStack::AddItem(const ItemModel& itemModel) {
  return AddItem(itemModel, Side::Null, itemModel.layer, itemModel.secondaryLayer);
}

std::shared_ptr<Item> ItemStack::AddItem(const ItemModel& itemModel, const CustomItemData& customItemData) {
  // With a model layer of 2 and hasCustomLayer set, a custom layer of 3 gives 3, while 0 falls
  // back to 2.
  const std::int32_t layer =
      itemModel.hasCustomLayer && customItemData.layer >= 1 ? customItemData.layer : itemModel.layer;
  // The level's layer value is the secondary counter of kinds that have one; others start it at 0.
  const std::int32_t secondaryLayer = itemModel.hasSecondaryLayer ? customItemData.layer : 0;
  return AddItem(itemModel, customItemData.direction, layer, secondaryLayer);
}

std::shared_ptr<Item> ItemStack::AddItem(const ItemModel& itemModel, Side direction, std::int32_t layer,
                                         std::int32_t secondaryLayer) {
  auto item = MakePooled<Item>(this, itemModel, nullptr, CompositionData{}, direction, layer, secondaryLayer);
  AddItem(item);
  return item;
}

// Accepts an empty pointer, which is stored as an empty entry. The item's parent is not set here.
void ItemStack::AddItem(std::shared_ptr<Item> item) {
  if (item) item->TrackRevision(_revision);
  _items.push_back(std::move(item));
  Sort();
}

// Makes a slave that shares the master's facade and refers back to it weakly, so the master must
// already be owned by a shared_ptr. Layers come from the model, not from the master's present
// state: a master worn from 3 to 1 still gets a slave with 3. The new item is not entered in the
// master's Slaves; that is left to the caller.
std::shared_ptr<Item> ItemStack::AddSlaveItem(Item& masterItem) {
  CompositionData data;
  data.IsComposite = true;
  data.IsSlave = true;
  data.Master = masterItem.weak_from_this();
  const ItemModel& model = *masterItem.Model();
  auto item = MakePooled<Item>(this, model, masterItem.Facade, std::move(data), Side::Null, model.layer,
                               model.secondaryLayer);
  AddItem(item);
  return item;
}

// The removed item keeps its parent link, so a later Item::Dispose can still reach this stack and
// have it check itself.
void ItemStack::RemoveItem(const Item* item) {
  auto it = std::find_if(_items.begin(), _items.end(), [&](const auto& i) { return i.get() == item; });
  if (it == _items.end()) return;
  _items.erase(it);
  Sort();
}

void ItemStack::RemoveItemImplicitly(ItemType itemType) {
  auto it = std::find_if(_items.begin(), _items.end(),
                         [&](const auto& i) { return i && i->Model()->itemType == itemType; });
  if (it != _items.end()) {
    _items.erase(it);
    Sort();
  }
  // Runs even when no item of the type was found, so a stack that was already depleted leaves its
  // slot here too.
  CheckDestruction();
}

std::shared_ptr<Item> ItemStack::Pop() {
  if (IsDepleted()) throw std::logic_error("ItemStack::Pop: the stack is empty");
  // Empty entries must go first, or back() could be one of them.
  TryClearNullItems();
  std::shared_ptr<Item> top = std::move(_items.back());
  _items.pop_back();
  // Taking the last entry keeps the rest in order, so Sort is skipped and the change has to be
  // marked here.
  MarkChanged();
  return top;
}

// Replaces the whole list. Unlike the CreateItemStack that takes a list, it leaves the items'
// parent links as they were.
void ItemStack::SetItems(ItemList items) {
  _items = std::move(items);
  for (const auto& item : _items)
    if (item) item->TrackRevision(_revision);
  Sort();
}

void ItemStack::TryClearNullItems() {
  if (std::erase_if(_items, [](const auto& i) { return !i; }) != 0) MarkChanged();
}

std::size_t ItemStack::CountItems() const {
  std::size_t n = 0;
  for (const auto& i : _items) n += i != nullptr;
  return n;
}

// Items with equal drawing order are never swapped, so they keep the order in which they were
// added: 5, 2, 2 becomes 2, 2, 5 with the two 2s as they stood.
void ItemStack::Sort() {
  // Every change of the list ends here.
  MarkChanged();
  // Insertion sort: the lists hold a handful of items, and it needs no buffer.
  for (std::size_t i = 1; i < _items.size(); ++i)
    for (std::size_t j = i; j > 0 && DrawnBelow(_items[j], _items[j - 1]); --j) std::swap(_items[j], _items[j - 1]);
}

Item* ItemStack::Top() const {
  for (auto it = _items.rbegin(); it != _items.rend(); ++it)
    if (*it) return it->get();
  throw std::logic_error("ItemStack::Top: the stack is empty");
}

// Looks past one add-on at most. A bead under an add-on gives the bead, two add-ons on a bead give
// the lower add-on, and a lone add-on is its own answer. Throws through Top when there is no item.
Item* ItemStack::TopNonAddOn() const {
  // Most stacks hold one piece: gravity and matching ask this of every stack each frame.
  if (_items.size() == 1 && _items.front()) return _items.front().get();
  Item* top = Top();
  if (CountItems() < 2 || !top->Model()->isItemAddOn) return top;
  bool passedTop = false;
  for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
    if (!*it) continue;
    if (passedTop) return it->get();
    passedTop = true;
  }
  return top;
}

Item* ItemStack::ItemBelowOf(const Item& item) {
  ItemStack* stack = item.Parent();
  if (!stack) throw std::logic_error("ItemStack::ItemBelowOf: the item is in no stack");
  const auto& items = stack->_items;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].get() == &item) return i + 1 < items.size() ? items[i + 1].get() : nullptr;
  return nullptr;
}

Item* ItemStack::GetItem(ItemType itemType) const {
  return First(_items, [itemType](const ItemModel& m) { return m.itemType == itemType; });
}

Item* ItemStack::GetItemOfParentType(ItemType itemType) const {
  return First(_items, [itemType](const ItemModel& m) { return m.parentItemType == itemType; });
}

bool ItemStack::HasItemOfParentType(std::span<const ItemType> types) const {
  return Any(_items, [types](const ItemModel& m) {
    return std::find(types.begin(), types.end(), m.parentItemType) != types.end();
  });
}

// The depleted test has to come first, since TopNonAddOn throws on an empty stack. An explosive
// directly under an add-on counts, whereas HasAnyExplosive finds one at any depth.
bool ItemStack::IsExplosive() const { return !IsDepleted() && TopNonAddOn()->Model()->isExplosive; }

bool ItemStack::HasAnyExplosive() const {
  return Any(_items, [](const ItemModel& m) { return m.isExplosive; });
}

Item* ItemStack::GetExplosiveItem() const {
  return First(_items, [](const ItemModel& m) { return m.isExplosive; });
}

bool ItemStack::IsMatchingBlocked() const {
  return Any(_items, [](const ItemModel& m) { return m.doesBlockMatching; });
}

bool ItemStack::IsSwappingBlocked() const {
  return Any(_items, [](const ItemModel& m) { return !m.isSwappable; });
}

std::int32_t ItemStack::GetHintPoint() const {
  std::int32_t sum = 0;
  for (const auto& i : _items)
    if (i) sum += i->Model()->hintPoint;
  return sum;
}

// Needs one replaceable item and no blocker anywhere: a replaceable bead that shares the stack
// with a blocking item gives false.
bool ItemStack::CanReplaceColoredItem() const {
  return Any(_items, [](const ItemModel& m) { return m.canReplaceByOtherItems; }) &&
         !Any(_items, [](const ItemModel& m) { return m.blocksReplacingAnyItemInItemStack; });
}

// Ignores blockers, so a result here does not mean that CanReplaceColoredItem is true.
Item* ItemStack::GetItemToReplace() const {
  return First(_items, [](const ItemModel& m) { return m.canReplaceByOtherItems; });
}

Item* ItemStack::GetColoredItem() const {
  return First(_items, [](const ItemModel& m) { return m.color != BeadColor::None; });
}

bool ItemStack::AcceptsItemAddOn() const {
  return All(_items, [](const ItemModel& m) { return m.acceptsItemAddOn; });
}

// Allows one add-on per stack: an existing one refuses the next, whatever the other items accept.
bool ItemStack::DoesAcceptItemAddOn() const { return !HasAnyItemAddOn() && AcceptsItemAddOn(); }

bool ItemStack::HasAnyItemAddOn() const {
  return Any(_items, [](const ItemModel& m) { return m.isItemAddOn; });
}

Item* ItemStack::GetIgnoreOtherPaperPlaneScoresItem() const {
  return First(_items, [](const ItemModel& m) { return m.ignoreOtherPaperPlaneScores; });
}

bool ItemStack::BlockHitPropagationToSlot() const {
  return Any(_items, [](const ItemModel& m) { return m.blockHitPropagationToSlot; });
}

// An equal order blocks as well: a blocking item of order 5 stops a hit for sortingOrder 5 but not
// for 6.
bool ItemStack::BlockHitPropagationToSlotWithHigherSortingOrder(std::int32_t sortingOrder) const {
  return Any(_items, [sortingOrder](const ItemModel& m) {
    return m.blockHitPropagationToSlot && m.visualSortingOrder >= sortingOrder;
  });
}

bool ItemStack::BlocksCreepingIvyPropagation() const {
  return Any(_items, [](const ItemModel& m) { return m.blocksCreepingIvyPropagation; });
}

bool ItemStack::CanBeRainbowTarget() const {
  return All(_items, [](const ItemModel& m) { return m.doesMatchWithRainbow || m.allowRainbowHitInStack; });
}

bool ItemStack::CanSpreadOil() const {
  return !Any(_items, [](const ItemModel& m) { return m.blocksOilSpread; });
}

// Both locks must be free, the stack's and its slot's; a stack without a slot is never fully free.
bool ItemStack::IsFullyFree() const { return LockState.IsFree() && _parentSlot && _parentSlot->LockState.IsFree(); }

// Sets the stack's side of the link only; the slot's CurrentItemStack is not assigned here.
void ItemStack::SetParentSlot(Slot* slot) {
  // A stack handed straight to another slot changes the slot it leaves too, which may still hold it: whoever
  // follows that cell learns that the stack there is now another slot's.
  if (slot && _parentSlot && _parentSlot != slot) _parentSlot->MarkChanged();
  // Tracked before MarkChanged, so that entering a cell is marked on that cell's revision. When
  // the slot is null the former revision stays, and leaving is marked there.
  if (slot) TrackRevision(slot->CellRevisionToTrack());
  _parentSlot = slot;
  MarkChanged();
  // Raised last, so listeners already find the new parent slot, and raised even when the slot is
  // the same as before.
  OnParentChanged.Invoke(this);
}

// Moves the stack, its lock state and its items to one revision together. A null revision clears
// the stack's own, but the items keep theirs, since Entity::TrackRevision ignores null.
void ItemStack::Retrack(BoardRevision* revision) {
  _revision = revision;
  LockState.TrackRevision(revision);
  for (const auto& item : _items)
    if (item) item->TrackRevision(revision);
}

void ItemStack::Destroy() {
  // Letting go of the slot may drop the last owner of this stack: hold it until the end.
  std::shared_ptr<ItemStack> self = weak_from_this().lock();
  // The slot may already hold another stack, and detaching without this comparison would drop that
  // one instead. The view node is not released in Destroy.
  if (_parentSlot && _parentSlot->CurrentItemStack.get() == this) _parentSlot->DetachItemStack();
  SetParentSlot(nullptr);
  ClearMatchingData();
}

void ItemStack::CheckDestruction() {
  if (IsDepleted() && _parentSlot) Destroy();
}

// The counterpart of CheckDestruction, which acts only while the stack has a slot; this one acts
// only once it has none. Item::Dispose calls it after the item's view is gone.
void ItemStack::CheckObjectDestruction() {
  if (IsDepleted() && !_parentSlot) DestroyItemStackObject();
}

// Covers stacks dropped without a check. If the view node was released earlier, the second call
// finds no controller and does nothing.
ItemStack::~ItemStack() {
  DestroyItemStackObject();
}

// The pointer is cleared before the call, so a nested call during DisposeItemStack cannot dispose
// the node twice.
void ItemStack::DestroyItemStackObject() {
  // The view node removes itself once empty; the stack must not point at it afterwards.
  if (IItemStackController* controller = std::exchange(ItemStackController, nullptr)) controller->DisposeItemStack();
}

void ItemStack::ClearMatchingData() {
  // Match detection clears every stack of the region each frame and only ever sets the four straight sides:
  // while those are the keys, zeroing them in place leaves the same map.
  SideMap<std::int32_t>::Entry* entries = CountOfCurrentMatchingAdjacents.begin();
  // The count is tested first, so four entries exist before they are read. The keys are compared
  // in the order FreshMatchingCounts lists them; if that order changes, change it here too, or
  // each clear takes the slower copy below.
  if (CountOfCurrentMatchingAdjacents.Count() == 4 && entries[0].key == Side::Top && entries[1].key == Side::Right &&
      entries[2].key == Side::Left && entries[3].key == Side::Bottom)
    entries[0].value = entries[1].value = entries[2].value = entries[3].value = 0;
  else
    CountOfCurrentMatchingAdjacents = FreshMatchingCounts();
}

}  // namespace tilvane::board
