// One level's data asset. The level scope binds it once for the whole level; board objects only read it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/EditorLevelLayout.h"
#include "board/model/data/Int2.h"
#include "board/model/data/ItemGenerationInfo.h"
#include "board/model/data/LevelEnums.h"
#include "board/model/data/Region.h"
#include "board/model/data/SlotAttachmentModel.h"
#include "board/model/data/SlotModel.h"
#include "board/model/data/TargetData.h"
#include "board/model/data/TutorialStep.h"

namespace tilvane::board {

class LevelModel {
 public:
  LevelModel();

  std::int32_t levelNumber = 0;
  // The level's number as the tutorial top-ups and the medal race read it; authored alongside levelNumber.
  std::int32_t LevelNumber = 0;
  std::int32_t moves = 0;
  std::int32_t baseReward = 0;
  LevelDifficulty difficulty = LevelDifficulty::Normal;
  // Sprite name of the board background.
  std::string backgroundPicture;
  std::int32_t boardSizeX = 0;
  std::int32_t boardSizeY = 0;
  std::vector<SlotModel> slots;
  std::vector<Region> regions;
  bool hasFullBoardGravity = false;
  std::vector<GeneratorAttachmentModel> generators;
  std::vector<WallAttachmentModel> walls;
  std::vector<TargetData> targets;
  std::vector<TargetData> nonRegionSpecificTargets;
  std::vector<ItemGenerationInfo> itemsGenerationInfo;
  std::vector<BeadColor> beadColors;
  bool hasTutorial = false;
  std::vector<TutorialStep> tutorialSteps;
  std::vector<Int2> paperPlaneTargets;
  std::int32_t minimumRequiredLevelForEvents = 0;
  // The authoring tool's layout, kept so that the file is written back whole; play never reads it.
  editor::LevelLayout editorLayout;

  // The amount of the first Hotdog goal in targets, or 0.
  std::int32_t GetDropDownsCount() const;
  // The largest slot count of any region; 0 for a level without regions.
  std::int32_t GetMaximumSlotCountInRegions() const;
  bool HasSlot(Int2 coord) const { return GetSlot(coord) != nullptr; }
  const SlotModel* GetSlot(Int2 coord) const;

  bool operator==(const LevelModel&) const = default;
};

}  // namespace tilvane::board
