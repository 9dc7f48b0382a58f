// The fashion scene's own configuration: its default room, when the other rooms open, the tutorial's texts
// and places, and the camera's zoom speed during a task. Read through the generic record loader.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"
#include "side_games/fashion/RoomFacade.h"

namespace tilvane::side_games {

struct FashionRoomUnlock {
  RoomType roomType = RoomType::None;
  // The fashion task number after which the room is open.
  int unlockAfterTask = 0;
};

TILVANE_JSON_FIELDS(FashionRoomUnlock, roomType, unlockAfterTask)

// The fashion tutorial's steps: texts are localisation keys, positions and offsets in canvas units, angles
// in degrees, waits in seconds.
struct TutorialConfig {
  int step0TaskNumber = 0;
  std::string step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 taskListButtonArrowOffset;
  float taskListButtonArrowAngle = 0.0f;
  float waitForTaskButtonTime = 0.0f;
  std::string step2Text;
  engine::Vector2 step2TextPosition;
  engine::Vector2 taskListEntityArrowOffset;
  float taskListEntityArrowAngle = 0.0f;
  std::string step5Text;
  engine::Vector2 step5TextPosition;
  engine::Vector2 cashBarArrowOffset;
  float cashBarArrowAngle = 0.0f;
  float waitForCashBarTime = 0.0f;
  std::string step6Text;
  engine::Vector2 step6TextPosition;
  engine::Vector2 backButtonArrowOffset;
  float backButtonArrowAngle = 0.0f;
  std::string step7Text;
  engine::Vector2 step7TextPosition;
  std::string step9Text;
  engine::Vector2 step9TextPosition;
  float variationButtonArrowAngle = 0.0f;
  engine::Vector2 variationArrowOffset;
  float beforeVariationsConfirmDelay = 0.0f;
  float confirmButtonArrowAngle = 0.0f;
  engine::Vector2 confirmButtonArrowOffset;
  float starAnimationDelay = 0.0f;
  float beforeVariationsDelay = 0.0f;
  std::string step10Text;
  engine::Vector2 step10TextPosition;
  engine::Vector2 makeUpRoomIconArrowOffset;
  float makeUpRoomIconArrowAngle = 0.0f;
};

TILVANE_JSON_FIELDS(TutorialConfig, step0TaskNumber, step1Text, step1TextPosition, taskListButtonArrowOffset,
                    taskListButtonArrowAngle, waitForTaskButtonTime, step2Text, step2TextPosition,
                    taskListEntityArrowOffset, taskListEntityArrowAngle, step5Text, step5TextPosition,
                    cashBarArrowOffset, cashBarArrowAngle, waitForCashBarTime, step6Text, step6TextPosition,
                    backButtonArrowOffset, backButtonArrowAngle, step7Text, step7TextPosition, step9Text,
                    step9TextPosition, variationButtonArrowAngle, variationArrowOffset, beforeVariationsConfirmDelay,
                    confirmButtonArrowAngle, confirmButtonArrowOffset, starAnimationDelay, beforeVariationsDelay,
                    step10Text, step10TextPosition, makeUpRoomIconArrowOffset, makeUpRoomIconArrowAngle)

struct FashionGeneralConfig {
  RoomType defaultRoom = RoomType::Home;
  std::vector<FashionRoomUnlock> fashionRoomUnlocks;
  TutorialConfig fashionTutorialConfig;
  float fashionSceneCameraZoomSpeed = 1.0f;
};

TILVANE_JSON_RECORD(FashionGeneralConfig) {
  f("defaultRoom", r.defaultRoom);
  f("fashionRoomUnlocks", r.fashionRoomUnlocks);
  f("fashionTutorialConfig", r.fashionTutorialConfig);
  f("fashionSceneCameraZoomSpeed", r.fashionSceneCameraZoomSpeed, json::Check::Positive);
}

}  // namespace tilvane::side_games
