// The steps of a level's in-level tutorial.
#pragma once
#include <string>
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/LevelEnums.h"
#include "board/model/data/Side.h"
#include "platform/engine/Math.h"

namespace tilvane::board {

struct TutorialSlotData {
  Int2 Coord;
  // The slot stays playable during the step; the tutorial locks every other slot.
  bool IsActive = false;
  bool operator==(const TutorialSlotData&) const = default;
};

struct TutorialHandData {
  bool HasHand = false;
  bool HasArrow = false;
  HandType Type = HandType::None;
  Side Direction = Side::Null;
  Int2 Coord;
  std::string ObjectToPointAt;
  std::string PointerAngle;
  bool operator==(const TutorialHandData&) const = default;
};

struct TutorialStep {
  std::string Description;
  std::string localizedDescriptionId;
  bool IsInteractable = false;
  TutorialHandData HandData;
  engine::Vector2 PanelPosition;
  std::vector<TutorialSlotData> SlotsToHighlight;
  std::vector<std::string> ObjectsToHighlight;
  bool IsVisual = false;
  // Resource path of the step's own display object.
  std::string VisualCanvas;
  InputCommandType allowedInputCommand = InputCommandType::None;
  bool operator==(const TutorialStep&) const = default;
};

}  // namespace tilvane::board
