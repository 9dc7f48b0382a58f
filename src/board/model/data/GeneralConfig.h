// The board's input threshold and drawing layers.
#pragma once
#include <cstdint>
#include <string>

namespace tilvane::board {

struct SortingLayerData {
  std::string Name;
  std::int32_t Order = 0;
  bool operator==(const SortingLayerData&) const = default;
};

struct GeneralConfig {
  // How far a touch must move before it counts as a swipe.
  float DragThreshold = 0.0f;
  SortingLayerData UnderBoardUISortingLayer;
  SortingLayerData InGameUISortingLayer;
  SortingLayerData OverUISortingLayer;
  SortingLayerData TutorialHighlightSortingLayer;
  SortingLayerData entitiesSortingLayer;
  SortingLayerData slotSortingLayer;
  bool operator==(const GeneralConfig&) const = default;
};

}  // namespace tilvane::board
