// What the mechanics (src/board/mechanics) ask of the presentation: one handler per mechanic that has views,
// and the records a mechanic and its presentation share (a lamp chunk, a wool and its basket; the vacuum
// cleaner's route is in VacuumCleanerItemData.h). The level scene's views implement the handlers
// (src/board_view) and the level's installers bind them; a test binds its own recording handlers. Every
// completion callback runs exactly once, as each implementation says.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/LevelEnums.h"
#include "board/model/data/MechanicRecords.h"
#include "board/model/data/Side.h"
#include "platform/core/Event.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Component;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::live_events {
class RocketCannonManager;
}

namespace tilvane::board {

class Item;
class ItemModel;
class ItemStack;
class Slot;
class TargetTracker;
struct CombinationExplosionProcessingData;
struct VacuumCleanerDestinationData;
struct VacuumCleanerItemData;

// --- Records shared by a mechanic and its presentation ---

class ILampView;

// One lamp chunk: a set of lamp hubs with the row of lamps drawn out from its key hub, one lit at a time.
struct LampHubChunkData {
  LampChunkData Data;
  std::vector<Item*> Hubs;
  // In lighting order once the board is made; an entry is none when its view could not be made.
  std::vector<ILampView*> Lamps;
  std::int32_t CurrentLampIndex = 0;
  Side AlternateSide = Side::Right;
};

// What a lamp's view is made from.
struct LampData {
  BeadColor Color = BeadColor::None;
  LampHubChunkData* HubChunkData = nullptr;
};

// One lamp of a chunk.
class ILampView {
 public:
  virtual ~ILampView() = default;
  // Where the lamp stands, in world units.
  virtual engine::Vector3 Position() const = 0;
  virtual void Setup(engine::Vector3 position) = 0;
  virtual void SetSkin(const std::string& skin) = 0;
  virtual void SetSortingOrder(std::int32_t offset) = 0;
  virtual void SetParent(engine::Transform* parent) = 0;
  // Flies to the goal; `onComplete` runs once when the flight has played, and the lamp is hidden.
  virtual void HitLamp(std::function<void()> onComplete) = 0;
};

struct WoolItemData {
  std::shared_ptr<Item> WoolItem;
  std::shared_ptr<Item> BasketItem;
  // The cells still ahead: the rest of the path, then the basket's cell.
  std::vector<Slot*> PathSlots;
  std::int32_t NumberOfHits = 0;
};

struct WoolBasketItemData {
  std::shared_ptr<Item> BasketItem;
  std::int32_t TotalWools = 0;
  std::int32_t RemainingWools = 0;
  std::vector<std::shared_ptr<Item>> Wools;
};

// One strand piece on a wool's path; the wool mechanic lights the piece of the next cell.
class IWoolPathObject {
 public:
  virtual ~IWoolPathObject() = default;
  virtual void PlayGlowAnimation() = 0;
  virtual void StopGlowAnimation() = 0;
  // The wool has passed the piece's cell.
  virtual void Destroy() = 0;
};

// Where the wool's views register the path pieces they make (the wool mechanic keeps them by cell). A piece
// that is not an IWoolPathObject is kept as none.
class IWoolPathRegistry {
 public:
  virtual ~IWoolPathRegistry() = default;
  virtual void AddPathObjectController(Int2 coord, engine::Component* controller) = 0;
};

// An alarm clock's own view, as its item's strategy: it rings while the clock is about to go off.
class IAlarmClockView {
 public:
  virtual ~IAlarmClockView() = default;
  virtual void PlayAlarmAnimation() = 0;
  virtual void StopAlarmAnimation(const ItemModel& itemModel) = 0;
};

// The rocket cannon event's cannon on the level's heads-up display: it charges from the sparkles of exploded
// pieces and says when it is ready to fire.
class IRocketCannonHud {
 public:
  virtual ~IRocketCannonHud() = default;
  virtual void Setup(const live_events::RocketCannonManager* manager) = 0;
  // An explosive's sparkle has reached the cannon.
  virtual void OnExplosiveItemHit(int explosionType) = 0;
  // The cannon has fired: it empties.
  virtual void OnExplode() = 0;
  // Raised when the cannon is ready.
  virtual core::Event<>& OnRocketCannonReady() = 0;
};

// The highlight on a vacuum cleaner's next destination.
class IVacuumCleanerTargetEffect {
 public:
  virtual ~IVacuumCleanerTargetEffect() = default;
  virtual void Destroy() = 0;
};

// --- The handlers ---

class IBlanketPresentationHandler {
 public:
  virtual ~IBlanketPresentationHandler() = default;
  virtual void PlayDestructionAnimation(Item& piece) = 0;
};

class IBookshelfPresentationHandler {
 public:
  virtual ~IBookshelfPresentationHandler() = default;
  virtual void SetupShelf(Item& item) = 0;
  virtual void ChangeItemLayer(Item& item, std::int32_t layer) = 0;
  virtual void MoveBookFromShelfToSlot(Item& bookshelf, Slot& targetSlot, BeadColor bookColor,
                                       std::function<void()> onComplete) = 0;
  virtual void SetupBookSkin(Item& item) = 0;
};

class IBreadBasketPresentationHandler {
 public:
  virtual ~IBreadBasketPresentationHandler() = default;
  virtual void ChangeItemLayer(Item& item, std::int32_t layer) = 0;
  virtual void SetTimeScale(Item& item) = 0;
  virtual void HitBreadBasket(Item& item, const TargetTracker* tracker, std::function<void()> onComplete) = 0;
};

class IButterflyPresentationHandler {
 public:
  virtual ~IButterflyPresentationHandler() = default;
  virtual void ResetGramaphoneLayerAnimation(Item& gramophone) = 0;
  virtual void CreateButterfly(Slot& targetSlot, engine::Vector2 gramaphonePos, std::function<void()> action) = 0;
  virtual void PlayButterflyAnimationOnBead(Slot& targetSlot) = 0;
  virtual void PlayBeadColorChangeAnimation(Slot& targetSlot) = 0;
};

class ICannedFishPresentationHandler {
 public:
  virtual ~ICannedFishPresentationHandler() = default;
  virtual void MoveCannedFishItems(Item& mainItem, Slot* targetSlot1, Slot* targetSlot2,
                                   std::function<void()> onComplete) = 0;
};

class ICannedPineapplePresentationHandler {
 public:
  virtual ~ICannedPineapplePresentationHandler() = default;
  virtual void SetupPineapplesAnimation(Item& item, std::int32_t remainingCount) = 0;
  virtual void ChangeItemLayer(Item& item, std::int32_t layer) = 0;
  virtual void HitPineapple(Item& item, const TargetTracker* tracker, std::int32_t remainingCount,
                            std::function<void()> onComplete) = 0;
};

class ICarpetRollPresentationHandler {
 public:
  virtual ~ICarpetRollPresentationHandler() = default;
  virtual void CreateRollInASide(engine::Vector3 initialPosition, engine::Vector3 destinationPosition, Side side,
                                 std::int32_t distance) = 0;
};

class ICatHousePresentationHandler {
 public:
  virtual ~ICatHousePresentationHandler() = default;
  virtual void ShowComeOutCat(const Item& item) = 0;
  virtual void ShowGoInCat(const Item& item) = 0;
  virtual void HideAndAppearInSamePlaceAnim(const Item& item) = 0;
  virtual void StopCatAnimation(const Item& item) = 0;
  virtual void SetTarget(const Item& item, const TargetTracker* targetTracker) = 0;
  virtual void PlayToTargetAnimation(const Item& item, std::function<void()> onComplete,
                                     const TargetTracker* targetTracker) = 0;
};

class IChocolatePresentationHandler {
 public:
  virtual ~IChocolatePresentationHandler() = default;
  virtual void CreateChocolate(const Slot& targetSlot, engine::Vector3 chocolatePosition, const std::string& skin,
                               std::function<void()> onArrival) = 0;
  virtual void SetFullAnimation(const Item& box, const ItemModel& chocolate) = 0;
  // The border view, kept by the chocolate mechanic so that two boxes share the border between them; none
  // when it could not be made.
  virtual engine::Component* CreateBorder(const Item& box, Side side, bool isInteriorBorder) = 0;
  virtual void SetBoxTimeScale(const Item& box, float timeScale) = 0;
};

class IClownPresentationHandler {
 public:
  virtual ~IClownPresentationHandler() = default;
  virtual void ChangeItemLayer(const Item& item, std::int32_t beforeLayer, std::int32_t afterLayer) = 0;
  virtual void PlayToTargetAnimation(const Item& item, const TargetTracker* targetTracker,
                                     std::function<void()> onComplete) = 0;
};

class ICompassPresentationHandler {
 public:
  virtual ~ICompassPresentationHandler() = default;
  virtual void PlayIdleCompassAnimation(Item& item, std::int32_t layer) = 0;
  virtual void PlayIdleHandAnimation(Item& item, std::int32_t layer, Side toSide) = 0;
  virtual void PlayRotateAnimation(Item& item, Side fromSide) = 0;
  virtual void PlayToTargetAnimation(Item& item, std::function<void()> onComplete, const TargetTracker* tracker) = 0;
};

class ICookiePresentationHandler {
 public:
  virtual ~ICookiePresentationHandler() = default;
  virtual void CreateCookie(const Slot& targetSlot, engine::Vector3 cookieBoxPosition,
                            std::function<void()> onArrival) = 0;
};

class ICottonCandyConePresentationHandler {
 public:
  virtual ~ICottonCandyConePresentationHandler() = default;
  virtual void CreateConeInASide(engine::Vector3 initialPosition, engine::Vector3 destinationPosition, Side side,
                                 std::int32_t counter) = 0;
};

class ICreepingIvyPresentationHandler {
 public:
  virtual ~ICreepingIvyPresentationHandler() = default;
  virtual void SetupPot(const Item& pot, std::int32_t animNumber) = 0;
  virtual void UpdatePotAnimation(const Item& pot, std::size_t tailCount) = 0;
  virtual void PlayHitEffect(const Item& tail) = 0;
};

class ICrownBoxPresentationHandler {
 public:
  virtual ~ICrownBoxPresentationHandler() = default;
  virtual void SetupSkin(Item& item, CrownPinColor color) = 0;
  virtual void SetupCrownInitialState(Item& item, CrownPinColor color) = 0;
  virtual void EmptyCrownBox(Item& item, std::function<void()> onComplete) = 0;
  virtual void UpdateCrownAnimation(Item& item, std::int32_t count) = 0;
  virtual void MovePinsFromCrownToSlots(Item& crownBox, Slot& targetSlot, CrownPinColor color,
                                        std::function<void()> onComplete) = 0;
  virtual void MovePinToCrown(Item& pin, Slot& crownSlot, CrownPinColor color, std::function<void()> onComplete) = 0;
};

class IFlowerPotPresentationHandler {
 public:
  virtual ~IFlowerPotPresentationHandler() = default;
  virtual void SetupItemBackground(const Slot& slot) = 0;
  virtual void DestroyItemBackground(const Item& pot) = 0;
};

class IHotdogPresentationHandler {
 public:
  virtual ~IHotdogPresentationHandler() = default;
  virtual void MoveHotdogFromHotdogMaker(const Item& maker, const Slot& targetSlot,
                                         std::function<void()> onComplete) = 0;
  virtual void ResetHotdogMakerLayerAnimation(const Item& maker, std::function<void()> onComplete) = 0;
  virtual void ResetHotDogAnimations(const Item& hotdog) = 0;
};

class IIceCreamPresentationHandler {
 public:
  virtual ~IIceCreamPresentationHandler() = default;
  virtual void PlayEndAnimation(Item& item) = 0;
};

class IJamJarPresentationHandler {
 public:
  virtual ~IJamJarPresentationHandler() = default;
  virtual void PlayFirstMatchAnimation(const Item& jamJar, BeadColor color) = 0;
  virtual void PlayTargetAnimation(const Item& jamJar, const TargetTracker* targetTracker, const ItemModel* itemModel,
                                   BeadColor color, std::function<void()> onComplete) = 0;
};

class ILampPresentationHandler {
 public:
  virtual ~ILampPresentationHandler() = default;
  virtual void SetupChunks(std::vector<LampHubChunkData*>& chunks) = 0;
  virtual void SortChunkLayers(std::vector<LampHubChunkData*>& chunks) = 0;
  virtual void LightUpLamp(LampHubChunkData& chunk, std::int32_t index) = 0;
  virtual void SetHubsSkin(LampHubChunkData& chunk, std::string_view skinName) = 0;
  // `onComplete` runs once the lit lamp has reached the goal; at once when it has no view.
  virtual void HitLampInChunk(LampHubChunkData& chunk, std::function<void()> onComplete) = 0;
  virtual void PlayLampHubExplosionAnimation(Item& hub) = 0;
};

class ILollipopPresentationHandler {
 public:
  virtual ~ILollipopPresentationHandler() = default;
  virtual void Setup(const std::map<const Item*, std::vector<BeadColor>>& lollipops) = 0;
  virtual void SetTargetBones(const TargetTracker& targetTracker) = 0;
  virtual void PlayTargetAnimation(const Item& piece, BeadColor color, std::function<void()> onComplete) = 0;
  virtual void PlayMatchAnimation(const Item& piece, BeadColor color) = 0;
  virtual void ResetLayer(const Item& piece) = 0;
};

class IMagicHatPresentationHandler {
 public:
  virtual ~IMagicHatPresentationHandler() = default;
  virtual void SetupItemCanvas(const Item& hat, const MagicHatData& data) = 0;
  virtual void UpdateItemValue(const Item& hat, const MagicHatData& data) = 0;
  virtual void PlayItemCollectTrail(const Item& destroyedItem, const Item& hat, std::function<void()> onComplete) = 0;
  virtual void PlayActionAnimation(const Item& hat, std::function<void()> onComplete) = 0;
};

class INestPresentationHandler {
 public:
  virtual ~INestPresentationHandler() = default;
  virtual void CreateBirds(const Item& nest, engine::Vector3 targetPosition, std::function<void()> onComplete) = 0;
  virtual void ResetNestLayerAnimation(const Item& nest) = 0;
};

class IPailOfWaterPresentationHandler {
 public:
  virtual ~IPailOfWaterPresentationHandler() = default;
  virtual void PlayHitAnimation(const Item& pailOfWater, std::function<void()> onComplete) = 0;
};

class IRocketCannonPresentationHandler {
 public:
  virtual ~IRocketCannonPresentationHandler() = default;
  // The event's heads-up piece over the board; none when the level scene shows none.
  virtual IRocketCannonHud* CreateHudController() = 0;
  virtual void SetHUDController(IRocketCannonHud* controller) = 0;
  virtual void HandlePaperPlaneCreation(const Slot& slot, std::function<void()> createPaperPlaneAction) = 0;
  virtual void HandleItemExplosion(const Slot& slot, ItemType explosiveItemType,
                                   std::function<void()> onExplosiveItemHit) = 0;
};

class ISuperBallPresentationHandler {
 public:
  virtual ~ISuperBallPresentationHandler() = default;
  virtual void PlayEffect(const CombinationExplosionProcessingData& explosionData, bool isFirstExplosion) = 0;
};

class ITelephonePresentationHandler {
 public:
  virtual ~ITelephonePresentationHandler() = default;
  virtual void PlayRingingAnimation1(const Item& telephone) = 0;
  virtual void PlayRingingAnimation2(const Item& telephone) = 0;
  virtual void StopRingingAnimation(const Item& telephone) = 0;
};

class IVacuumCleanerPresentationHandler {
 public:
  virtual ~IVacuumCleanerPresentationHandler() = default;
  virtual void SetupCleanerAnimation(const VacuumCleanerItemData& cleaner) = 0;
  virtual void SetupCleanerPresentation(const VacuumCleanerItemData& cleaner) = 0;
  virtual void UpdateFillAmount(const VacuumCleanerItemData& cleaner) = 0;
  virtual void ShowCollectItemEffect(const Item& destroyed, std::shared_ptr<VacuumCleanerItemData> cleaner,
                                     std::function<void(std::shared_ptr<VacuumCleanerItemData>)> onComplete) = 0;
  virtual void MoveCleanerToDestination(
      std::shared_ptr<VacuumCleanerDestinationData> data,
      std::function<void(std::shared_ptr<VacuumCleanerDestinationData>)> onComplete) = 0;
  // The highlight, which the mechanic ends when the cleaner has driven there; none without a view.
  virtual IVacuumCleanerTargetEffect* HighlightDestination(Slot& slot, std::function<void()> onComplete) = 0;
  virtual void OnItemDestruction(const VacuumCleanerItemData& cleaner) = 0;
};

class IWoolPresentationHandler {
 public:
  using MoveCallback = std::function<void(std::shared_ptr<WoolItemData>, Slot*)>;

  virtual ~IWoolPresentationHandler() = default;
  virtual void MoveWoolToSlot(std::shared_ptr<WoolItemData> wool, Slot* pathSlot, Slot* nextPathSlot,
                              MoveCallback onWoolArrivedToSlot, MoveCallback onWoolMovementComplete) = 0;
  virtual void SetWoolItemStackPositionUpdateFlag(ItemStack* itemStack, bool isActive) = 0;
  virtual void SetupBasketAnimation(const WoolBasketItemData& basket) = 0;
  virtual void PlayWoolInBasketBasketAnimation(const Item& basketItem, const Item& woolItem) = 0;
  virtual void PlayWoolHitAnimation(const Item& woolItem) = 0;
  virtual void PlayWoolMovingAnimation(const Item& woolItem) = 0;
  virtual void StopWoolMovingAnimation(const Item& woolItem) = 0;
};

}  // namespace tilvane::board
