// Takes a destroyed entity when it accepts it: lets a goal piece fly to its goal, or removes it plainly. The
// destruction system asks the handlers in binding order and gives each entity to the first that accepts it.
// Every completion given to Destroy runs exactly once.
#pragma once
#include <functional>
#include <memory>

namespace tilvane::board {

class Item;
class SlotAttachment;
class Tile;
struct ItemDestructionData;

using ItemDestroyedCallback = std::function<void(const std::shared_ptr<Item>&)>;
using TileDestroyedCallback = std::function<void(const std::shared_ptr<Tile>&)>;
using SlotAttachmentDestroyedCallback = std::function<void(const std::shared_ptr<SlotAttachment>&)>;

class IDestructionHandler {
 public:
  virtual ~IDestructionHandler() = default;

  // Once, when the destruction system starts.
  virtual void Initialize() = 0;
  virtual bool DoesAccept(const Item& item) = 0;
  virtual bool DoesAccept(const Tile& tile) = 0;
  virtual bool DoesAccept(const SlotAttachment& slotAttachment) = 0;
  virtual void Destroy(const ItemDestructionData& itemDestructionData, ItemDestroyedCallback onComplete) = 0;
  virtual void Destroy(const std::shared_ptr<Tile>& tile, TileDestroyedCallback onComplete) = 0;
  virtual void Destroy(const std::shared_ptr<SlotAttachment>& slotAttachment,
                       SlotAttachmentDestroyedCallback onComplete) = 0;
  // At the start of every destruction pass that has something to destroy.
  virtual void Clear() = 0;
};

}  // namespace tilvane::board
