// Plays the board's sounds through AudioManager at once: one operation per board event, and lookups from
// the kind of a hit item, tile or slot attachment; a kind without a sound plays nothing.
#pragma once
#include <cstdint>

namespace tilvane::board {
enum class ItemType : std::int32_t;
enum class TileType : std::int32_t;
enum class SlotAttachmentType : std::int32_t;
}  // namespace tilvane::board

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class AudioManager;
struct AudioItem;
struct AudioItems;

class CoreSfxManager {
 public:
  virtual ~CoreSfxManager() = default;
  void Inject(di::Injector& in);

  void PlayMatchSfx();
  void PlayExplosiveItemGenerationSfx();
  void PlaySwapBackSfx();
  void PlayTargetProgressSfx();
  void PlayTargetCompleteSfx();
  void PlayHammerSfx();
  void PlayGloveSfx();
  void PlaySledgehammerSfx();
  void PlayRainbowSfx();
  void PlayDoubleRainbowSfx();
  void PlayBombSfx();
  void PlayBombBombCombinationSfx();
  void PlayPaperPlaneTakeOffSfx();
  void PlayPaperPlaneHitSfx();
  void PlayRocketSfx();

  void PlayItemSFX(board::ItemType type);
  void PlayTileSFX(board::TileType type);
  void PlaySlotAttachmentSFX(board::SlotAttachmentType type);
  // The kind's sound, or null when it has none.
  const AudioItem* GetItemSFX(board::ItemType type) const;
  const AudioItem* GetTileSFX(board::TileType type) const;
  const AudioItem* GetSlotAttachmentSFX(board::SlotAttachmentType type) const;

 private:
  void PlayKind(const AudioItem* item);

  AudioManager* _audioManager = nullptr;
  AudioItems* _audioItems = nullptr;
};

}  // namespace tilvane::app
