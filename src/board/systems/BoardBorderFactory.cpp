/*
 * Draws the board's outline from sprite pieces placed on cell corners. Generate walks the cells,
 * SetupCell picks the sprite and rotation for a corner from which neighbours are filled, and
 * SetupBorder creates the piece and registers it with the slot container.
 */
#include "board/systems/BoardBorderFactory.h"

#include "board/model/core/SlotContainer.h"
#include "board/model/data/LayoutsConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace tilvane::board {

void BoardBorderFactory::Inject(di::Injector& in) {
  in(_slotContainer)(_layoutsConfig).Optional(_borderPieceFactory);
}

void BoardBorderFactory::Generate() {
  // In the order the cells were added.
  for (const Slot* slot : _slotContainer->GetAllSlots()) {
    auto it = _slotContainer->BoardersInfo.find(slot->Coord);
    // A cell without border info is skipped, and so is one with eight filled neighbours, since it
    // has no open edge.
    if (it != _slotContainer->BoardersInfo.end() && it->second.FillCount() < 8) SetupCell(slot->Coord, it->second);
  }
}

// Neighbouring cells share corners, so the right-hand corners carry most cases, and the left-hand
// ones are drawn only where no cell to the left can do it. A lone cell gets four outer pieces. Two
// cells side by side get six: the left one draws its outer left corners and both side pieces at
// the shared edge, the right one only its outer right corners.
void BoardBorderFactory::SetupCell(Int2 coord, const BorderInfo& info) {
  const LayoutsConfig& layout = *_layoutsConfig;
  auto has = [&info](Side side) { return info.SidesFilled.at(side); };
  const bool t = has(Side::Top), r = has(Side::Right), b = has(Side::Bottom), l = has(Side::Left);
  const bool tr = has(Side::TopRight), tl = has(Side::TopLeft), br = has(Side::BottomRight), bl = has(Side::BottomLeft);
  // The padding shifts the whole outline and does not grow with the coordinate. With a slot size
  // of 1 and padding of 0.1, cell (2, 3) has its base at (2.1, 3.1) and its top right piece at
  // (2.6, 3.6).
  const engine::Vector2 base{layout.SlotSize.x * static_cast<float>(coord.x) + layout.SlotsBorderPadding,
                             layout.SlotSize.y * static_cast<float>(coord.y) + layout.SlotsBorderPadding};
  // The x size for both axes.
  const float h = layout.SlotSize.x / 2.0f;
  const std::string& side = layout.SideBorderSpriteInfo;
  const std::string& inner = layout.InnerCornerBorderSpriteInfo;
  const std::string& outer = layout.OuterCornerBorderSpriteInfo;
  const std::string& cross = layout.CrossCornerBorderSpriteInfo;

  // Top right.
  if (t && r && !tr)
    SetupBorder(h, h, inner, 180.0f, base);
  else if (t && !r && !tr)
    SetupBorder(h, h, side, 90.0f, base);
  else if (!t && r && !tr)
    SetupBorder(h, h, side, 180.0f, base);
  else if (!t && r && tr)
    SetupBorder(h, h, inner, 270.0f, base);
  else if (!t && !r && !tr)
    SetupBorder(h, h, outer, 0.0f, base);
  else if (!t && !r && tr)
    SetupBorder(h, h, cross, 90.0f, base);
  // Top left.
  if (!l && !tl) SetupBorder(-h, h, t ? side : outer, t ? 270.0f : 90.0f, base);
  // Bottom right.
  if (b && r && !br)
    SetupBorder(h, -h, inner, 90.0f, base);
  else if (!b && r && br)
    SetupBorder(h, -h, inner, 0.0f, base);
  else if (!b && r && !br)
    SetupBorder(h, -h, side, 0.0f, base);
  else if (!b && !r && br)
    SetupBorder(h, -h, cross, 180.0f, base);
  else if (!b && !r && !br)
    SetupBorder(h, -h, outer, 270.0f, base);
  // Bottom left.
  if (!b && !l && !bl) SetupBorder(-h, -h, outer, 180.0f, base);
}

void BoardBorderFactory::SetupBorder(float xOffset, float yOffset, const std::string& sprite, float rotation,
                                     engine::Vector2 position) {
  // The piece factory is an optional dependency; without one the outline is simply not drawn.
  if (!_borderPieceFactory) return;
  engine::SpriteRenderer* piece = _borderPieceFactory->Create();
  piece->sprite = sprite;
  engine::Transform& transform = piece->transform();
  transform.SetLocalPosition({position.x + xOffset, position.y + yOffset, 0.0f});
  transform.SetLocalRotation(rotation);
  _slotContainer->AddBorder(&piece->gameObject());
}

}  // namespace tilvane::board
