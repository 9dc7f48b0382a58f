// Lifts a slot view, with everything drawn on it, to the tutorial's highlight drawing layer and puts it back.
// The background takes the highlight layer at order 1; pieces, tiles, attachments (and the walls of neighbouring
// cells that lie on this cell's sides) and the cell view's own parts take the layer's name, their orders
// unchanged. Objects tagged "no_highlight_tutorial" never change layer. Only how the cell is drawn changes.
#pragma once
#include <string_view>

#include "board/model/data/GeneralConfig.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Slot;
}
namespace tilvane::engine {
class GameObject;
class SpriteRenderer;
}  // namespace tilvane::engine

namespace tilvane::board_view {

class HighlightController final : public engine::Component {
 public:
  static constexpr std::string_view NoHighlightTutorial = "no_highlight_tutorial";

  board::Slot* slot = nullptr;
  const board::GeneralConfig* generalConfig = nullptr;
  engine::SpriteRenderer* backgroundSprite = nullptr;

  // The argument is kept for the tutorial presentation's calls; every highlighted cell is lifted alike.
  void HighlightSlot(bool isActive);
  void ResetSlot();

  // One sprite to a layer; an order of -1 takes the layer's own order.
  static void SetSpriteLayer(engine::SpriteRenderer& sprite, const board::SortingLayerData& layer, int order = -1);
  // Every canvas under the cell view to a layer, the same way.
  void SetCanvasesLayer(const board::SortingLayerData& layer, int order = -1);

 private:
  void MoveCellTo(const std::string& layerName);
  static void MoveObjectTo(engine::GameObject& object, const std::string& layerName);
  template <class TEntity>
  static void MoveEntityTo(const TEntity& entity, const std::string& layerName);

  board::SortingLayerData _currentLayer;
  board::SortingLayerData _backgroundSavedLayer;
  board::SortingLayerData _canvasSavedLayer;
  bool _hasSavedCanvas = false;
};

}  // namespace tilvane::board_view
