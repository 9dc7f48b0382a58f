/*
 * Picks entries from the CoreSFX part of the sound catalogue and hands them to AudioManager. Board
 * events with a fixed sound go straight there, while hit items, tiles and slot attachments first
 * pass through a lookup that may answer null, and PlayKind drops the null. The class keeps no
 * playing state of its own, only the two injected pointers, so Inject has to run before a sound is
 * played or looked up.
 */
#include "app/audio/CoreSfxManager.h"

#include "app/audio/AudioItems.h"
#include "app/audio/AudioManager.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/data/TileType.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

// Both pointers start as null, and the lookups dereference the catalogue without a check of their
// own.
void CoreSfxManager::Inject(di::Injector& in) { in(_audioManager)(_audioItems); }

// The catalogue is read again at every call, so the entry played is the one it holds at that
// moment. These fixed events do not go through PlayKind: whatever ItemOf returns reaches
// AudioManager.
void CoreSfxManager::PlayMatchSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.match)); }
void CoreSfxManager::PlayExplosiveItemGenerationSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.explosiveItemGeneration)); }
void CoreSfxManager::PlaySwapBackSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.swapBack)); }
// Goal progress has a catalogue entry but stays silent.
void CoreSfxManager::PlayTargetProgressSfx() {}
void CoreSfxManager::PlayTargetCompleteSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.targetComplete)); }
void CoreSfxManager::PlayHammerSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.hammer)); }
void CoreSfxManager::PlayGloveSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.glove)); }
void CoreSfxManager::PlaySledgehammerSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.sledgehammer)); }
void CoreSfxManager::PlayRainbowSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.rainbow)); }
void CoreSfxManager::PlayDoubleRainbowSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.doubleRainbow)); }
void CoreSfxManager::PlayBombSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.bomb)); }
void CoreSfxManager::PlayBombBombCombinationSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.bombBombCombination)); }
void CoreSfxManager::PlayPaperPlaneTakeOffSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.paperPlaneTakeOff)); }
void CoreSfxManager::PlayPaperPlaneHitSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.paperPlaneHit)); }
void CoreSfxManager::PlayRocketSfx() { _audioManager->PlayCoreSfx(ItemOf(_audioItems->CoreSFX.rocket)); }

// Kinds without an entry (the coloured ice bombs, clocks and balloons, beads, explosives) are silent
// rather than an authoring fault.
void CoreSfxManager::PlayKind(const AudioItem* item) {
  // The null test sits here once, so the three callers below can pass on a lookup's result
  // unchecked.
  if (item != nullptr) _audioManager->PlayCoreSfx(item);
}

// Lookup and playback are separate steps, so a caller that needs the sound without starting it can
// use GetItemSFX alone.
void CoreSfxManager::PlayItemSFX(board::ItemType type) { PlayKind(GetItemSFX(type)); }
void CoreSfxManager::PlayTileSFX(board::TileType type) { PlayKind(GetTileSFX(type)); }
void CoreSfxManager::PlaySlotAttachmentSFX(board::SlotAttachmentType type) { PlayKind(GetSlotAttachmentSFX(type)); }

// Maps by explicit cases, not by the enum's number, so renumbering the item types leaves the
// sounds as they are. Several kinds may share one entry.
const AudioItem* CoreSfxManager::GetItemSFX(board::ItemType type) const {
  const CoreSfx& sfx = _audioItems->CoreSFX;
  switch (type) {
    using enum board::ItemType;
    // Both pass items share one entry, so changing that entry changes the sound of both.
    case SeasonPassItem:
    case RewardPassItem:
      return ItemOf(sfx.seasonPassCollectiveItem);
    case Hotdog:
      return ItemOf(sfx.hotdog);
    // A cookie and its box sound alike: either kind returns the cookie entry.
    case Cookie:
    case CookieBox:
      return ItemOf(sfx.cookie);
    case Pistachio:
      return ItemOf(sfx.pistachio);
    case RingBox:
      return ItemOf(sfx.ring);
    case OilJar:
      return ItemOf(sfx.oilJar);
    case CottonCandyCone:
      return ItemOf(sfx.cottonCandyCone);
    case IceBomb:
      return ItemOf(sfx.iceBomb);
    case AlarmClock:
      return ItemOf(sfx.alarmClock);
    case HotdogMaker:
      return ItemOf(sfx.hotdogMaker);
    case SurpriseBox:
      return ItemOf(sfx.surpriseBox);
    case Box:
      return ItemOf(sfx.box);
    // The entry's name differs from the kind here: Jelly plays cherryJelly, just as RingBox above
    // plays ring.
    case Jelly:
      return ItemOf(sfx.cherryJelly);
    case Rope:
      return ItemOf(sfx.rope);
    case AppleBasket:
      return ItemOf(sfx.appleBasket);
    case CottonCandy:
      return ItemOf(sfx.cottonCandy);
    case Statue:
      return ItemOf(sfx.statue);
    case CottonCandyMaker:
      return ItemOf(sfx.cottonCandyMaker);
    case RollerShutter:
      return ItemOf(sfx.rollerShutter);
    // The box, the pack and the single can all resolve to cannedFish.
    case CannedFishBox:
    case CannedFishPack:
    case CannedFish:
      return ItemOf(sfx.cannedFish);
    case ChocolateCottonCandy:
      return ItemOf(sfx.chocolateCottonCandy);
    case ChocolateBox:
      return ItemOf(sfx.chocolateBox);
    case Balloon:
      return ItemOf(sfx.balloon);
    case IceCream:
      return ItemOf(sfx.iceCream);
    case Nest:
      return ItemOf(sfx.nest);
    case CannedPineapple:
      return ItemOf(sfx.cannedPineapple);
    case Ice:
      return ItemOf(sfx.ice);
    case Butterfly:
      return ItemOf(sfx.butterfly);
    case Telephone:
      return ItemOf(sfx.telephone);
    // A newly added item type lands here and stays silent until it gets a case above.
    default:
      return nullptr;
  }
}

// Ceramic and Ivy are the tiles with a sound; for other types the result is null and PlayTileSFX
// does nothing.
const AudioItem* CoreSfxManager::GetTileSFX(board::TileType type) const {
  if (type == board::TileType::Ceramic) return ItemOf(_audioItems->CoreSFX.ceramic);
  if (type == board::TileType::Ivy) return ItemOf(_audioItems->CoreSFX.ivy);
  return nullptr;
}

// Wall is the one attachment that sounds; a further one needs its own test here.
const AudioItem* CoreSfxManager::GetSlotAttachmentSFX(board::SlotAttachmentType type) const {
  return type == board::SlotAttachmentType::Wall ? ItemOf(_audioItems->CoreSFX.wall) : nullptr;
}

}  // namespace tilvane::app
