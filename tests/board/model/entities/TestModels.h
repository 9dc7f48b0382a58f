// Small item and tile models for the entity tests.
#pragma once
#include <string>

#include "board/model/data/ItemModel.h"
#include "board/model/data/TileModel.h"

namespace tilvane::board::test {

// Colour and type are separate arguments and nothing checks that they agree, so the caller passes
// a matching pair. The name holds only the colour's number.
inline ItemModel Bead(BeadColor color, ItemType type, int order = 10) {
  ItemModel m;
  m.name = std::string("Bead") + std::to_string(static_cast<int>(color));
  m.itemType = type;
  m.parentItemType = ItemType::Bead;
  m.color = color;
  m.layer = 1;
  m.visualSortingOrder = order;
  m.isMatchable = m.isSwappable = m.acceptsItemAddOn = m.doesMatchWithRainbow = true;
  m.acceptsDirectHit = true;
  m.hintPoint = 1;
  return m;
}

// The kind is also its own parent kind. Matching, swapping and hit flags keep the defaults of
// ItemModel, so a test that needs one sets it on the returned copy.
inline ItemModel Plain(ItemType type, int layer = 1, int order = 10) {
  ItemModel m;
  m.name = "Item" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(layer);
  m.itemType = type;
  m.parentItemType = type;
  m.layer = layer;
  m.visualSortingOrder = order;
  return m;
}

inline TileModel TileOf(TileType type, int layer = 1, int order = 5) {
  TileModel m;
  m.name = "Tile" + std::to_string(static_cast<int>(type)) + "_" + std::to_string(layer);
  m.tileType = type;
  m.layer = layer;
  m.visualSortingOrder = order;
  return m;
}

}  // namespace tilvane::board::test
