// The views the board's systems and mechanics make as they build and play the board: the cells' view objects,
// the frame pieces, the stack, item, tile and attachment views, the effect views of explosions, and the views
// of a mechanic's own pieces (a blanket's stitches, a chunk's lamps). Each factory is bound by the level
// scene's view installers (src/board_view) with the view that implements its product; a board played without
// views binds none of them, and its systems then make no view (see TryCreateEffect in EffectViews.h).
#pragma once
#include <functional>
#include <string>

#include "board/model/data/MechanicRecords.h"
#include "board/presentation/EffectData.h"
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Component;
class SpriteRenderer;
}  // namespace tilvane::engine

namespace tilvane::board {

class IItemSpawner;
class IItemStackController;
class Item;
class ItemStack;
class Slot;
class SlotAttachment;
class Tile;

// --- Cells, frame, stacks and entities ---

// The view object of one cell; the cell's tile and attachment views are placed under it.
class SlotViewFactory : public di::PlaceholderFactory<engine::Component*, Slot*> {};

// One piece of the frame around the board's cells; the piece shows its sprite.
class BorderPieceFactory : public di::PlaceholderFactory<engine::SpriteRenderer*> {};

// The view node of a stack; its item views become its children.
class ItemStackViewFactory : public di::PlaceholderFactory<IItemStackController*, ItemStack*> {};

// The two pools of item views (beads and explosives), by id; disposing the item returns its view.
class PooledItemViewFactory : public di::PlaceholderFactory<IItemSpawner*, Item*> {
 public:
  static constexpr const char* BeadPool = "BeadItemPool";
  static constexpr const char* ExplosivePool = "ExplosiveItemPool";
};

// A view made from its kind's own template (the resource path Create receives), set up for its entity.
class IItemView {
 public:
  virtual ~IItemView() = default;
  virtual void Setup(Item& item) = 0;
};
class ITileView {
 public:
  virtual ~ITileView() = default;
  virtual void Setup(Tile& tile) = 0;
};
class ISlotAttachmentView {
 public:
  virtual ~ISlotAttachmentView() = default;
  virtual void Setup(SlotAttachment& attachment) = 0;
};
class ItemViewFactory : public di::PlaceholderFactory<IItemView*, std::string> {};
class TileViewFactory : public di::PlaceholderFactory<ITileView*, std::string> {};
class SlotAttachmentViewFactory : public di::PlaceholderFactory<ISlotAttachmentView*, std::string> {};

// --- Effects that only show what the board does ---

class BombEffectFactory : public di::PlaceholderFactory<engine::Component*, BombEffectData> {};
class RocketEffectFactory : public di::PlaceholderFactory<engine::Component*, RocketEffectData> {};
class PaperPlaneEffectFactory : public di::PlaceholderFactory<engine::Component*, PaperPlaneEffectData> {};

// --- A mechanic's own pieces ---

// One stitch of a blanket, on one side of a blanket piece, showing the stitch's remaining layers.
class IStitchView {
 public:
  virtual ~IStitchView() = default;
  // Places the stitch on its piece at position (the piece's slot), towards its side.
  virtual void Setup(engine::Vector3 position) = 0;
  // stitch: the record with its layer already lowered by the blanket; `onComplete` runs once.
  virtual void HitStitch(const BlanketStitchesData& stitch, std::function<void()> onComplete) = 0;
  virtual void RemoveStitch(std::function<void()> onComplete) = 0;
  virtual void Destroy() = 0;
};
class StitchViewFactory : public di::PlaceholderFactory<IStitchView*, BlanketStitchesData> {};

class LampViewFactory : public di::PlaceholderFactory<ILampView*, LampData> {};

}  // namespace tilvane::board
