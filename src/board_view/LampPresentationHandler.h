// Shows lamp chunks: where each chunk's lamps stand (lamp 0 on the key hub, the others spread evenly along the
// hubs' arms), which shape each hub plays, the lit lamp's colour on the lamps and hubs, the lamp that flies to
// the goal, and the hubs' explosion. It keeps no state: all of it lives in the chunk records.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/presentation/MechanicPresentation.h"
#include "board_view/LampController.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class LampPresentationHandler : public board::ILampPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ILampPresentationHandler>;

  virtual ~LampPresentationHandler() = default;

  void SetupChunks(std::vector<board::LampHubChunkData*>& chunks) override;
  void SortChunkLayers(std::vector<board::LampHubChunkData*>& chunks) override;
  void LightUpLamp(board::LampHubChunkData& chunk, std::int32_t index) override;
  void SetHubsSkin(board::LampHubChunkData& chunk, std::string_view skinName) override;
  // `onComplete` runs once the lit lamp has reached the goal; at once when it has no view.
  void HitLampInChunk(board::LampHubChunkData& chunk, std::function<void()> onComplete) override;
  void PlayLampHubExplosionAnimation(board::Item& hub) override;

  // The shape a hub plays from the straight sides on which the chunk's hubs neighbour it.
  static std::string_view HubShape(bool right, bool top, bool left, bool bottom);
  // The skin of a bead colour; throws std::out_of_range naming "color" for any other value.
  static std::string GetSkinName(board::BeadColor color);
  // Places the chunk's lamps and sets its AlternateSide; the positions of the lamps, in creation order.
  static std::vector<engine::Vector3> LampPositions(board::LampHubChunkData& chunk, engine::Vector3 keyPosition,
                                                    const std::vector<board::Int2>& coords);

 private:
  void SetupChunk(board::LampHubChunkData& chunk);
};

}  // namespace tilvane::board_view
