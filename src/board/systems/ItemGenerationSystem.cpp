/*
 * Decides what each empty generator slot produces and hands the new stacks on through
 * ItemGenerationData. Initialize turns the slot attachments and the level's generation rules into
 * lists for each generator, and Update then draws from those lists. A chosen entry is resolved to
 * a catalogue model, made into an item, counted by the special item tracker and noted in the
 * generator's history, which steers its later choices. Resolved models are cached, but the random
 * draws of a family are still made, so the cache does not shift the random sequence. Inject must
 * come before Initialize, and Initialize before the first Update.
 */
#include "board/systems/ItemGenerationSystem.h"

#include <algorithm>

#include "app/config/ItemGenerationConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/LogHelper.h"
#include "app/services/Utils.h"
#include "board/model/core/HitData.h"
#include "board/model/core/ItemGenerationData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/BlockPool.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/SpineAnimationNames.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/GravityEffectSystem.h"
#include "board/systems/LevelSceneManagers.h"
#include "board/systems/SpecialItemTracker.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"

namespace tilvane::board {

// Drawn from the engine's shared generator, so a game started with a fixed seed refills its boards alike.
ItemGenerationSystem::ItemGenerationSystem() : _random(core::Random::Shared().NextU64()) {}
ItemGenerationSystem::~ItemGenerationSystem() = default;

void ItemGenerationSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_entityCreationHandler)(_specialItemTracker)(_gravityEffectSystem)(_items)(_levelModel)(_layoutsConfig)(
      _ddaManager)(_seasonPassManager)(_rewardPassManager)(_coreMetaData);
}

void ItemGenerationSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _itemGenerationData = &GetFrameData<ItemGenerationData>();
  SetupGenerators();
  // A remote setting below 1 acts as 1: no immediate repeat.
  _maxNumberOfRepeatingItems = std::max(_ddaManager->GetItemGeneratorConfig().maxNumberOfRepeatingItems, 1);
}

// Turns a kind into a concrete model in up to two steps. A kind the catalogue returns as itself is
// cached and returned. For a family such as Bead the drawn member only shows that a colour is
// needed: it is replaced by the family's model in a colour drawn from the level, cached under that
// colour.
const ItemModel* ItemGenerationSystem::ResolveModel(ItemType itemType) {
  KindModels* kind = KindOf(itemType);
  // A kind that came back as itself before was looked up, not drawn: the same lookup gives the same model.
  if (const ItemModel* known = KnownModel(kind, itemType, BeadColor::None)) return known;
  const ItemModel* model = LookUpUncoloured(itemType, kind);
  if (model && model->itemType == itemType) {
    KeepModel(kind, itemType, BeadColor::None, model);
    return model;
  }
  // A family kind came back as one of its coloured members (a draw, always made): draw the colour from the level's
  // own. The member of a family in a given colour is looked up, so it is kept too.
  const bool isGeneralColoured = model && model->itemType != itemType && model->color != BeadColor::None;
  // Without level colours the member drawn from the family is used as it is. A null model also
  // leaves here.
  if (!isGeneralColoured || _levelModel->beadColors.empty()) return model;
  const BeadColor color = app::Utils::Random(_levelModel->beadColors);
  if (const ItemModel* known = KnownModel(kind, itemType, color)) return known;
  const ItemModel* coloured = _items->GetItemModelByType(itemType, 1, color);
  // A failed lookup is not kept, so the catalogue is asked again next time.
  if (coloured) KeepModel(kind, itemType, color, coloured);
  return coloured;
}

// Maps a kind's value to its table place by subtracting FirstKind: with -2 as the first and 96
// places, values -2 to 93 are covered, and value 5 lands at index 7. The 64-bit arithmetic keeps a
// value near the 32-bit maximum from overflowing before the range check.
ItemGenerationSystem::KindModels* ItemGenerationSystem::KindOf(ItemType itemType) {
  const auto index = static_cast<std::int64_t>(itemType) - FirstKind;
  if (index < 0 || index >= static_cast<std::int64_t>(_kindModels.size())) return nullptr;
  return &_kindModels[static_cast<std::size_t>(index)];
}

const ItemModel* ItemGenerationSystem::LookUpUncoloured(ItemType itemType, KindModels* kind) {
  // The family is examined once per kind. A kind outside the table has nowhere to keep the result
  // and goes to the catalogue each time.
  if (kind && !kind->familyChecked) {
    kind->familyChecked = true;
    // The catalogue answers such a family with one draw from the shared numbers over the members, and each member is
    // a coloured kind other than the family: the same draw here gives the same member.
    const std::vector<const ItemModel*>* family = _items->FamilyOf(itemType);
    const bool eachColoured = family && !family->empty() &&
                              std::all_of(family->begin(), family->end(), [itemType](const ItemModel* member) {
                                return member && member->itemType != itemType && member->color != BeadColor::None;
                              });
    if (eachColoured) {
      kind->family = family;
      kind->familySize = family->size();
    }
  }
  // The size is compared again so that a family list that has grown or shrunk since it was checked
  // is left to the catalogue.
  if (kind && kind->family && kind->family->size() == kind->familySize) {
    return (*kind->family)[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(kind->familySize)))];
  }
  return _items->GetItemModelByType(itemType, 1, BeadColor::None);
}

const ItemModel* ItemGenerationSystem::KnownModel(KindModels* kind, ItemType itemType, BeadColor color) const {
  // A negative colour value becomes a huge unsigned one, fails the bound check and is served by
  // the list instead of the array.
  const auto shade = static_cast<std::size_t>(static_cast<std::int32_t>(color));
  // A null here means not known yet, and the list is not searched as well. That holds because
  // KeepModel chooses between table and list by the same condition, so the two must change
  // together.
  if (kind && shade < kind->byColor.size()) return kind->byColor[shade];
  return KnownModel(itemType, color);
}

// Appends to the list without looking for a duplicate, since ResolveModel calls it only after
// KnownModel found nothing.
void ItemGenerationSystem::KeepModel(KindModels* kind, ItemType itemType, BeadColor color, const ItemModel* model) {
  const auto shade = static_cast<std::size_t>(static_cast<std::int32_t>(color));
  if (kind && shade < kind->byColor.size())
    kind->byColor[shade] = model;
  else
    _knownModels.push_back({itemType, color, model});
}

const ItemModel* ItemGenerationSystem::KnownModel(ItemType itemType, BeadColor color) const {
  for (const KnownItemModel& known : _knownModels)
    if (known.itemType == itemType && known.color == color) return known.model;
  return nullptr;
}

// Builds the lists for each slot with a generator attachment. It only appends, so it is meant to
// run once per instance.
void ItemGenerationSystem::SetupGenerators() {
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    const auto* model = slot->GetAttachmentModel<GeneratorAttachmentModel>(SlotAttachmentType::Generator);
    if (!model) continue;
    // The address of this entry is kept in _generatorSlots. An unordered_map keeps its elements in
    // place when it grows, so the pointer stays valid as long as the entry is not erased.
    GeneratorSlotItems& generator = _generators[slot];
    generator.model = model;
    _generatorSlots.push_back({slot, &generator});
    // A copy, because the counts are used up during play while the attachment's model stays
    // unchanged.
    generator.initialItems = model->initialItems;
    for (const GeneratorItem& entry : model->generatorItems) AddGeneratorItemData(generator, entry);
    for (const ItemGenerationInfo& info : _levelModel->itemsGenerationInfo) {
      if (info.maximumConcurrent < 1) continue;
      const auto& ignored = model->itemsToIgnoreImplicitItemGeneration;
      if (std::find(ignored.begin(), ignored.end(), info.itemType) != ignored.end()) continue;
      // The same kind on another layer is a separate entry. Where kind and layer both match, the
      // entry already present wins and keeps its own weight.
      auto sameEntry = [&](const GeneratorItem& e) { return e.itemType == info.itemType && e.layer == info.layer; };
      if (std::any_of(generator.specialItems.begin(), generator.specialItems.end(), sameEntry) ||
          std::any_of(generator.defaultItems.begin(), generator.defaultItems.end(), sameEntry))
        continue;
      AddGeneratorItemData(generator, GeneratorItem(info.itemType, info.generationWeight, info.layer));
    }
  }
  // Every generator cell must follow the board's count for the count to tell that none was emptied.
  const BoardRevision* board = &SlotContainer->Revision();
  // The slots must share the very same revision object. If one does not, the pointer stays null
  // and Update looks at every generator each time.
  const bool follow = std::all_of(_generatorSlots.begin(), _generatorSlots.end(),
                                  [board](const GeneratorSlot& generator) { return generator.slot->Revision() == board; });
  _boardRevision = follow ? board : nullptr;
  // The fallback for generators without default items holds one entry per level colour. The count
  // of 0 is not used as a weight there, and layer -1 makes AddItemToGenerate take the model's own
  // layer.
  for (BeadColor color : _levelModel->beadColors)
    _levelDefaultBeadsGeneratorItems.emplace_back(Items::GetColoredItemType(ItemType::Bead, color), 0, -1);
}

void ItemGenerationSystem::AddGeneratorItemData(GeneratorSlotItems& generator, const GeneratorItem& entry) {
  // A kind the catalogue lacks was logged there; the generator goes on without it.
  const ItemModel* model = _items->GetItemModelByType(entry.itemType, 1, BeadColor::None);
  if (!model) return;
  if (model->hasGenerationPriority) {
    generator.specialItems.push_back(entry);
    return;
  }
  generator.defaultItems.push_back(entry);
  // The weight must remain the sum of the default entries' counts, since the weighted pick walks
  // through them. Priority entries stay out of it.
  generator.weight += entry.count;
}

void ItemGenerationSystem::Update(float) {
  // Removals are reported before anything is generated, so the tracker's answers in this step
  // already take them into account.
  if (!_hitData->DestroyedItems.empty()) _specialItemTracker->UpdateRemovals(_hitData->DestroyedItems);
  // The shuffle comes before the early return, so it draws its random numbers on a full board too.
  // Moving it below would change the sequence a given seed produces.
  _random.Shuffle(_generatorSlots.data(), static_cast<int>(_generatorSlots.size()));
  // A generator whose slot still holds a stack makes nothing; most are full in most steps. Once all were, they stay
  // so while the board's count stands still, since emptying a cell moves it on.
  const std::uint64_t revision = _boardRevision ? _boardRevision->Value() : 0;
  if (_boardRevision && revision == _allFullAt) return;
  bool allFull = true;
  for (const GeneratorSlot& generator : _generatorSlots) {
    if (generator.slot->HasItemStack()) continue;
    allFull = false;
    TryGenerateItem(*generator.slot, *generator.generator);
  }
  // A slot filled in this pass still counts as having been empty, so the shortcut starts only
  // after a later pass finds every generator holding a stack.
  _allFullAt = allFull ? revision : NotAllFull;
}

// The slot must be empty and free. A tile on it must either be able to contain an item or let the
// stack fall through.
bool ItemGenerationSystem::CanGenerationHappenIn(const Slot& slot) const {
  if (slot.HasItemStack() || !slot.IsFree()) return false;
  if (!slot.HasAnyTile()) return true;
  return slot.TopTile()->Model()->canContainItem || _gravityEffectSystem->CalculateCanTileStackFallThrough(slot);
}

// Tries the sources in order until one reports that the stack is complete. A special add-on is put
// in the list but reported as incomplete, so a default item joins it and the stack gets two items.
void ItemGenerationSystem::TryGenerateItem(Slot& slot, GeneratorSlotItems& generator) {
  if (!CanGenerationHappenIn(slot)) return;
  // Kept from step to step, and let go at the end as a list of the step's own would be.
  ItemList& items = _generatedItems;
  items.clear();
  // The lists that are mostly empty are looked at here, so an ordinary refill calls only what it uses.
  if ((generator.initialItems.empty() || !TryGenerateInitialItem(generator, items)) &&
      (generator.specialItems.empty() || !TryGenerateSpecialItem(generator, items)))
    TryGenerateDefaultItem(generator, items);
  if (items.size() > 1) CheckGeneratedItems(items);
  // With no items no stack is made, and the slot is tried again in a later update.
  if (!items.empty()) GenerateItems(slot, items);
  if (generator.model && generator.model->hasVisual) HandleVisualGenerator(slot, generator);
  items.clear();
}

bool ItemGenerationSystem::TryGenerateInitialItem(GeneratorSlotItems& generator, ItemList& items) {
  if (generator.initialItems.empty()) return false;
  // Copied before the countdown, because erasing the front entry would leave a reference to it
  // dangling. A count of 3 serves three stacks and goes with the third, and a count of 0 or 1
  // serves one.
  GeneratorItem entry = generator.initialItems.front();
  if (--generator.initialItems.front().count <= 0) generator.initialItems.erase(generator.initialItems.begin());
  AddItemToGenerate(generator, entry, items);
  return true;
}

// The first entry that passes both checks is taken, so the order of the list decides between
// several that are due.
bool ItemGenerationSystem::TryGenerateSpecialItem(GeneratorSlotItems& generator, ItemList& items) {
  for (const GeneratorItem& entry : generator.specialItems) {
    if (!_specialItemTracker->DoesItemTypeNeedGeneration(entry.itemType)) continue;
    if (!IsGenerationConditionSatisfied(generator, entry.itemType)) continue;
    // The entry's own kind goes into the history instead of the resolved model's, because
    // IsNotGeneratedLately searches for the entry's kind. A family recorded as its coloured member
    // would not be found.
    AddItemToGenerate(generator, entry, items, entry.itemType);
    // An add-on needs a default item beneath it.
    const ItemModel* model = _items->GetItemModelByType(entry.itemType, 1, BeadColor::None);
    return !(model && model->isItemAddOn);
  }
  return false;
}

bool ItemGenerationSystem::IsGenerationConditionSatisfied(const GeneratorSlotItems& generator, ItemType itemType) {
  // Drawn before the event checks, so each call uses the generator once whatever those checks
  // answer.
  const std::int32_t offset = _random.Range(1, 3);
  if (itemType == ItemType::RewardPassItem && !IsRewardPassActiveInLevel()) return false;
  if (itemType == ItemType::SeasonPassItem && !IsSeasonPassActiveInLevel()) return false;
  return IsNotGeneratedLately(generator, itemType, offset);
}

// The position in the history, newest at 0, must be at least the offset: with offset 2 a kind made
// last or second to last is refused. A kind not found takes the history's length as its position,
// so a generator that has made nothing yet refuses as well, since 0 is below 1.
bool ItemGenerationSystem::IsNotGeneratedLately(const GeneratorSlotItems& generator, ItemType itemType,
                                                std::int32_t offset) {
  const auto it = std::find(generator.history.begin(), generator.history.end(), itemType);
  return static_cast<std::int32_t>(it - generator.history.begin()) >= offset;
}

// Counts how often the kind stands in an unbroken run at the newest end. With a limit of 2, a
// history of red, red, blue refuses red and allows blue. The history holds nine kinds, so a limit
// of 10 or more refuses nothing.
bool ItemGenerationSystem::IsNotGeneratedRedundant(const GeneratorSlotItems& generator, ItemType itemType) const {
  std::int32_t run = 0;
  for (ItemType generated : generator.history) {
    if (generated != itemType) break;
    ++run;
  }
  return run < _maxNumberOfRepeatingItems;
}

const GeneratorItem& ItemGenerationSystem::GetGeneratorItemConsideringRedundancy(
    const GeneratorSlotItems& generator, const std::vector<GeneratorItem>& entries) const {
  std::vector<GeneratorItem>& available = _availableItems;
  available.clear();
  for (const GeneratorItem& entry : entries)
    if (IsNotGeneratedRedundant(generator, entry.itemType)) available.push_back(entry);
  // With each candidate at its limit, the pick is made from the whole list. The list must not be
  // empty, which TryGenerateDefaultItem checks first.
  if (available.empty()) return app::Utils::Random(entries);
  const GeneratorItem& chosen = app::Utils::Random(available);
  // The choice is traced back to the caller's list, because the scratch list it came from is
  // cleared by the next call and a reference into it would not last.
  for (const GeneratorItem& entry : entries)
    if (entry == chosen) return entry;
  return entries.front();
}

void ItemGenerationSystem::TryGenerateDefaultItem(GeneratorSlotItems& generator, ItemList& items) {
  const std::vector<GeneratorItem>& defaults =
      generator.defaultItems.empty() ? _levelDefaultBeadsGeneratorItems : generator.defaultItems;
  if (defaults.empty()) return;
  // A zero weight would leave the weighted draw an empty range, so such lists use the unweighted
  // pick.
  if (generator.defaultItems.empty() || generator.weight == 0) {
    AddItemToGenerate(generator, GetGeneratorItemConsideringRedundancy(generator, defaults), items);
    return;
  }
  // Each entry owns a stretch as long as its count. With counts 5, 3 and 2 the weight is 10, and a
  // draw of 6 passes the first entry, leaves 1 and takes the second.
  std::int32_t r = _random.Range(0, generator.weight);
  const GeneratorItem* taken = nullptr;
  for (const GeneratorItem& entry : defaults) {
    if (entry.count > r) {
      taken = &entry;
      break;
    }
    r -= entry.count;
  }
  // A weighted choice that would make the run too long is dropped, and the replacement below is
  // picked without weights.
  if (taken && IsNotGeneratedRedundant(generator, taken->itemType)) {
    AddItemToGenerate(generator, *taken, items);
    return;
  }
  AddItemToGenerate(generator, GetGeneratorItemConsideringRedundancy(generator, defaults), items);
}

void ItemGenerationSystem::AddItemToGenerate(GeneratorSlotItems& generator, const GeneratorItem& entry,
                                             ItemList& items, ItemType customItemTypeForHistory) {
  const ItemModel* model = ResolveModel(entry.itemType);
  // Without a model nothing is added, counted or remembered.
  if (!model) return;
  // The entry's layer goes to one of two places. Layer 2 on a plain model becomes the item's
  // layer, while on a model with a secondary layer it becomes that one and the model's own layer
  // is kept. A layer below 1 on a plain model falls back to the model's.
  const std::int32_t layer = entry.layer < 1 || model->hasSecondaryLayer ? model->layer : entry.layer;
  const std::int32_t secondaryLayer = model->hasSecondaryLayer ? entry.layer : model->layer;
  items.push_back(MakePooled<Item>(*model, layer, secondaryLayer));
  _specialItemTracker->TryIncrementItemAmount(model->parentItemType);
  UpdateSlotHistory(generator, customItemTypeForHistory == ItemType::None ? model->itemType : customItemTypeForHistory);
}

void ItemGenerationSystem::UpdateSlotHistory(GeneratorSlotItems& generator, ItemType itemType) {
  generator.history.Add(itemType);
}

void ItemGenerationSystem::CheckGeneratedItems(ItemList& items) {
  auto isAddOn = [](const std::shared_ptr<Item>& item) { return item->Model()->isItemAddOn; };
  const bool hasAddOn = std::any_of(items.begin(), items.end(), isAddOn);
  const bool hasRefusingItem = std::any_of(items.begin(), items.end(), [](const std::shared_ptr<Item>& item) {
    return !item->Model()->isItemAddOn && !item->Model()->acceptsItemAddOn;
  });
  // Only add-ons are erased, and the item that refuses them stays, so the list cannot end up
  // empty.
  if (hasAddOn && hasRefusingItem) std::erase_if(items, isAddOn);
}

engine::Vector2 ItemGenerationSystem::GetItemStackPositionOffset(Side outgoingSide) const {
  const float size = _layoutsConfig->SlotSize.x;
  switch (SideUtil::GravityStraightSideOf(outgoingSide)) {
    case Side::Right: return {-size, 0.0f};
    case Side::Top: return {0.0f, -size};
    case Side::Left: return {size, 0.0f};
    case Side::Bottom: return {0.0f, size};
    // An unexpected side is logged and gives a zero offset, so generation goes on without the
    // shift.
    default:
      app::LogHelper::WriteError("[ItemGenerationSystem]: no stack offset for side " +
                                 std::to_string(static_cast<int>(outgoingSide)));
      return {};
  }
}

// Expects a list that is not empty and has already been through CheckGeneratedItems.
void ItemGenerationSystem::GenerateItems(Slot& slot, const ItemList& items) {
  const engine::Vector2 offset = GetItemStackPositionOffset(slot.GetOutgoingSide());
  _itemGenerationData->GeneratedItemStacks.push_back(_entityCreationHandler->CreateItemStackForSlot(slot, items, offset));
}

void ItemGenerationSystem::HandleVisualGenerator(const Slot& slot, const GeneratorSlotItems& generator) {
  // The slot was empty when TryGenerateItem began, so a stack found here was made in this step.
  // Without one the animation is not played.
  if (!generator.model || !generator.model->hasVisual || !slot.HasItemStack()) return;
  SlotAttachment* attachment = slot.GetAttachment(SlotAttachmentType::Generator);
  EntityFacade* view = attachment ? attachment->GetEntityFacade() : nullptr;
  if (view && view->entitySpineAnimationController)
    view->entitySpineAnimationController->TryPlay(board::SpineAnimationNames::Export, {}, false, 3);
}

// Asked anew on each call and not kept, so a change in the manager's answer takes effect at the
// next attempt.
bool ItemGenerationSystem::IsSeasonPassActiveInLevel() const {
  return _seasonPassManager->IsEventActiveInContext(_coreMetaData->CoreLevelContext);
}

bool ItemGenerationSystem::IsRewardPassActiveInLevel() const {
  return _rewardPassManager->IsEventActiveInContext(_coreMetaData->CoreLevelContext);
}

}  // namespace tilvane::board
