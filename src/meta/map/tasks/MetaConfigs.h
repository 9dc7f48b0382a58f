// The map game's tunable records: the task player's settings, the map's interaction and camera values, and
// one record per map tutorial. Texts are string-table entries, positions and offsets 2-D vectors, angles
// degrees, delays seconds. The tutorial records live in their own namespace: several tutorials carry the
// same names as their records.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "board/model/data/AnimationConfig.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::meta {

struct TaskConfigs {
  board::AnimationConfig cameraMoveAnimation;
  float taskDialogOpenDelay = 0;
  float fastForwardTimeScale = 0;  // 0 plays fast-forward at four times the speed
  float fastForwardDelayPerDialog = 0;
  float fastForwardDelayPerDialogStep = 0;
  float fastForwardDelayPerComment = 0;
  std::vector<int> fastForwardDisabledTaskNumbers;
};

TILVANE_JSON_RECORD(TaskConfigs) {
  f("cameraMoveAnimation", r.cameraMoveAnimation);
  f("taskDialogOpenDelay", r.taskDialogOpenDelay, json::Check::NonNegative);
  f("fastForwardTimeScale", r.fastForwardTimeScale, json::Check::NonNegative);
  f("fastForwardDelayPerDialog", r.fastForwardDelayPerDialog, json::Check::NonNegative);
  f("fastForwardDelayPerDialogStep", r.fastForwardDelayPerDialogStep, json::Check::NonNegative);
  f("fastForwardDelayPerComment", r.fastForwardDelayPerComment, json::Check::NonNegative);
  f("fastForwardDisabledTaskNumbers", r.fastForwardDisabledTaskNumbers);
}

struct MetaGameConfigs {
  board::AnimationConfig clickAndHoldIndicatorFillAnimation;
  board::AnimationConfig characterCommentFadeAnimation;
  float zoomSpeed = 0;
  float cameraMoveSpeed = 0;
  int cameraMovementEase = 0;
  float objectInteractionThreshold = 0;  // seconds a press must last before it counts as a hold
  int automaticActionLimit = 0;
  int automaticActionLimitMaxPriority = 0;
};

TILVANE_JSON_RECORD(MetaGameConfigs) {
  f("clickAndHoldIndicatorFillAnimation", r.clickAndHoldIndicatorFillAnimation);
  f("characterCommentFadeAnimation", r.characterCommentFadeAnimation);
  f("zoomSpeed", r.zoomSpeed, json::Check::NonNegative);
  f("cameraMoveSpeed", r.cameraMoveSpeed, json::Check::NonNegative);
  f("cameraMovementEase", r.cameraMovementEase, json::Check::NonNegative);
  f("objectInteractionThreshold", r.objectInteractionThreshold, json::Check::NonNegative);
  f("automaticActionLimit", r.automaticActionLimit, json::Check::NonNegative);
  f("automaticActionLimitMaxPriority", r.automaticActionLimitMaxPriority);
}

namespace tutorials {

struct Level1Tutorial {
  engine::Vector2 step1CameraPosition;
  float step1CameraZoom = 0;
};

TILVANE_JSON_RECORD(Level1Tutorial) {
  f("step1CameraPosition", r.step1CameraPosition);
  f("step1CameraZoom", r.step1CameraZoom);
}

struct Level2Tutorial {
  engine::Vector2 step1CameraPosition;
  std::vector<TaskDialogStep> step1Dialogs;
  float taskListArrowAngle = 0;
  engine::Vector2 taskListArrowPosition;
  app::LocalizationEntry step2TutorialText;
  engine::Vector2 step2TutorialTextPosition;
  engine::Vector2 step3TutorialTextPosition;
  app::LocalizationEntry step3TutorialText;
  float taskButtonArrowAngle = 0;
  engine::Vector2 taskListArrowOffsetRtL;
  engine::Vector2 taskListArrowOffsetLtR;
  float starAnimationDelay = 0;
  float beforeVariationsDelay = 0;
  float variationButtonArrowAngle = 0;
  engine::Vector2 variationArrowOffset;
  engine::Vector2 step4TutorialTextPosition;
  app::LocalizationEntry step4TutorialText;
  float beforeVariationsConfirmDelay = 0;
  float confirmButtonArrowAngle = 0;
  engine::Vector2 confirmButtonArrowOffset;
};

TILVANE_JSON_RECORD(Level2Tutorial) {
  f("step1CameraPosition", r.step1CameraPosition);
  f("step1Dialogs", r.step1Dialogs);
  f("taskListArrowAngle", r.taskListArrowAngle);
  f("taskListArrowPosition", r.taskListArrowPosition);
  f("step2TutorialText", r.step2TutorialText);
  f("step2TutorialTextPosition", r.step2TutorialTextPosition);
  f("step3TutorialTextPosition", r.step3TutorialTextPosition);
  f("step3TutorialText", r.step3TutorialText);
  f("taskButtonArrowAngle", r.taskButtonArrowAngle);
  f("taskListArrowOffsetRtL", r.taskListArrowOffsetRtL);
  f("taskListArrowOffsetLtR", r.taskListArrowOffsetLtR);
  f("starAnimationDelay", r.starAnimationDelay);
  f("beforeVariationsDelay", r.beforeVariationsDelay);
  f("variationButtonArrowAngle", r.variationButtonArrowAngle);
  f("variationArrowOffset", r.variationArrowOffset);
  f("step4TutorialTextPosition", r.step4TutorialTextPosition);
  f("step4TutorialText", r.step4TutorialText);
  f("beforeVariationsConfirmDelay", r.beforeVariationsConfirmDelay);
  f("confirmButtonArrowAngle", r.confirmButtonArrowAngle);
  f("confirmButtonArrowOffset", r.confirmButtonArrowOffset);
}

struct VariationTutorialConfig {
  int unlockTaskNumber = 0;
  engine::Vector2 positionToHold;
  engine::Vector2 arrowPosition;
  float arrowAngle = 0;
  app::LocalizationEntry tutorialText;
  engine::Vector2 tutorialTextPanelPosition;
  engine::Vector2 cameraPosition;
  float cameraZoom = 0;
  app::LocalizationEntry tutorialStep2Text;
  engine::Vector2 tutorialStep2TextPanelPosition;
};

TILVANE_JSON_RECORD(VariationTutorialConfig) {
  f("unlockTaskNumber", r.unlockTaskNumber);
  f("positionToHold", r.positionToHold);
  f("arrowPosition", r.arrowPosition);
  f("arrowAngle", r.arrowAngle);
  f("tutorialText", r.tutorialText);
  f("tutorialTextPanelPosition", r.tutorialTextPanelPosition);
  f("cameraPosition", r.cameraPosition);
  f("cameraZoom", r.cameraZoom);
  f("tutorialStep2Text", r.tutorialStep2Text);
  f("tutorialStep2TextPanelPosition", r.tutorialStep2TextPanelPosition);
}

struct MapsTutorialConfig {
  int unlockTaskNumber = 0;
  int scenarioNumber = 0;
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 step1ArrowAnchor;
  float step1ArrowAngle = 0;
  engine::Vector2 step1ArrowOffset;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  engine::Vector2 step2ArrowAnchor;
  engine::Vector2 step2ArrowOffset;
  float step2ArrowAngle = 0;
  int part2UnlockTaskNumber = 0;
  int part2MapIndex = 0;
  app::LocalizationEntry part2Step1Text;
  engine::Vector2 part2Step1TextPosition;
  engine::Vector2 part2PositionToTap;
  engine::Vector2 cameraPosition;
  float cameraZoom = 0;
};

TILVANE_JSON_RECORD(MapsTutorialConfig) {
  f("unlockTaskNumber", r.unlockTaskNumber);
  f("scenarioNumber", r.scenarioNumber);
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step1ArrowAnchor", r.step1ArrowAnchor);
  f("step1ArrowAngle", r.step1ArrowAngle);
  f("step1ArrowOffset", r.step1ArrowOffset);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step2ArrowAnchor", r.step2ArrowAnchor);
  f("step2ArrowOffset", r.step2ArrowOffset);
  f("step2ArrowAngle", r.step2ArrowAngle);
  f("part2UnlockTaskNumber", r.part2UnlockTaskNumber);
  f("part2MapIndex", r.part2MapIndex);
  f("part2Step1Text", r.part2Step1Text);
  f("part2Step1TextPosition", r.part2Step1TextPosition);
  f("part2PositionToTap", r.part2PositionToTap);
  f("cameraPosition", r.cameraPosition);
  f("cameraZoom", r.cameraZoom);
}

struct DoTaskButtonTutorialConfig {
  int taskNumber = 0;
  float initialDelay = 0;
  engine::Vector2 taskButtonArrowPositionRtl;
  engine::Vector2 taskButtonArrowPositionLtr;
  float taskButtonArrowAngle = 0;
};

TILVANE_JSON_RECORD(DoTaskButtonTutorialConfig) {
  f("taskNumber", r.taskNumber);
  f("initialDelay", r.initialDelay);
  f("taskButtonArrowPositionRtl", r.taskButtonArrowPositionRtl);
  f("taskButtonArrowPositionLtr", r.taskButtonArrowPositionLtr);
  f("taskButtonArrowAngle", r.taskButtonArrowAngle);
}

struct PlayButtonTutorialConfig {
  float initialDelay = 0;
  engine::Vector2 textPosition;
  app::LocalizationEntry text;
  float playButtonArrowAngle = 0;
  engine::Vector2 playButtonArrowPosition;
  float buttonBlurSize = 0;
  engine::Vector2 highlightPosition;
  engine::Vector2 highlightSize;
  engine::Vector2 highlightAnchor;
};

TILVANE_JSON_RECORD(PlayButtonTutorialConfig) {
  f("initialDelay", r.initialDelay);
  f("textPosition", r.textPosition);
  f("text", r.text);
  f("playButtonArrowAngle", r.playButtonArrowAngle);
  f("playButtonArrowPosition", r.playButtonArrowPosition);
  f("buttonBlurSize", r.buttonBlurSize);
  f("highlightPosition", r.highlightPosition);
  f("highlightSize", r.highlightSize);
  f("highlightAnchor", r.highlightAnchor);
}

struct TaskListButtonTutorialConfig {
  float initialDelay = 0;
  engine::Vector2 textPosition;
  app::LocalizationEntry text;
  float buttonArrowAngle = 0;
  engine::Vector2 buttonArrowOffset;
};

TILVANE_JSON_RECORD(TaskListButtonTutorialConfig) {
  f("initialDelay", r.initialDelay);
  f("textPosition", r.textPosition);
  f("text", r.text);
  f("buttonArrowAngle", r.buttonArrowAngle);
  f("buttonArrowOffset", r.buttonArrowOffset);
}

struct ReferralTutorialConfig {
  float initialDelay = 0;
  int minLevel = 0;
  float metaStepArrowAngle = 0;
  engine::Vector2 metaStepArrowOffset;
  engine::Vector2 metaStepPadding;
  app::LocalizationEntry metaStepText;
  engine::Vector2 metaStepTextPosition;
  float step1ArrowAngle = 0;
  engine::Vector2 step1ArrowOffset;
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  float step2ArrowAngle = 0;
  engine::Vector2 step2ArrowOffset;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  float step3ArrowAngle = 0;
  engine::Vector2 step3ArrowOffset;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
};

TILVANE_JSON_RECORD(ReferralTutorialConfig) {
  f("initialDelay", r.initialDelay);
  f("minLevel", r.minLevel);
  f("metaStepArrowAngle", r.metaStepArrowAngle);
  f("metaStepArrowOffset", r.metaStepArrowOffset);
  f("metaStepPadding", r.metaStepPadding);
  f("metaStepText", r.metaStepText);
  f("metaStepTextPosition", r.metaStepTextPosition);
  f("step1ArrowAngle", r.step1ArrowAngle);
  f("step1ArrowOffset", r.step1ArrowOffset);
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step2ArrowAngle", r.step2ArrowAngle);
  f("step2ArrowOffset", r.step2ArrowOffset);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step3ArrowAngle", r.step3ArrowAngle);
  f("step3ArrowOffset", r.step3ArrowOffset);
  f("step3Text", r.step3Text);
  f("step3TextPosition", r.step3TextPosition);
}

struct PrizeInBoxTutorialConfig {
  float initialDelay = 0;
  engine::Vector2 tutorialTextPosition;
  float step1ArrowAngle = 0;
  engine::Vector2 step1ArrowOffset;
  app::LocalizationEntry step1Text;
  float step2ArrowAngle = 0;
  engine::Vector2 step2ArrowOffset;
  app::LocalizationEntry step2Text;
  float jesterArrowAngle = 0;
  engine::Vector2 jesterArrowOffset;
  app::LocalizationEntry jesterText;
  float newStageArrowAngle = 0;
  engine::Vector2 newStageArrowOffset;
  app::LocalizationEntry newStageText;
};

TILVANE_JSON_RECORD(PrizeInBoxTutorialConfig) {
  f("initialDelay", r.initialDelay);
  f("tutorialTextPosition", r.tutorialTextPosition);
  f("step1ArrowAngle", r.step1ArrowAngle);
  f("step1ArrowOffset", r.step1ArrowOffset);
  f("step1Text", r.step1Text);
  f("step2ArrowAngle", r.step2ArrowAngle);
  f("step2ArrowOffset", r.step2ArrowOffset);
  f("step2Text", r.step2Text);
  f("jesterArrowAngle", r.jesterArrowAngle);
  f("jesterArrowOffset", r.jesterArrowOffset);
  f("jesterText", r.jesterText);
  f("newStageArrowAngle", r.newStageArrowAngle);
  f("newStageArrowOffset", r.newStageArrowOffset);
  f("newStageText", r.newStageText);
}

struct PowerUpsTutorialConfig {
  int powerUpTutorialLevelNumber = 0;
  engine::Vector2 powerUpTutorialTextPosition;
  app::LocalizationEntry usePowerUpText;
  engine::Vector2 padding;
  engine::Vector2 offset;
  float powerUpButtonArrowAngle = 0;
  engine::Vector2 targetHighlightPosition;
  engine::Vector2 targetHighlightSize;
  int bombTutorialLevelNumber = 0;
  app::LocalizationEntry bombTutorialText;
  engine::Vector2 bombButtonArrowOffset;
  int rainbowTutorialLevelNumber = 0;
  app::LocalizationEntry rainbowTutorialText;
  engine::Vector2 rainbowButtonArrowOffset;
  int doubleRocketTutorialLevelNumber = 0;
  app::LocalizationEntry doubleRocketTutorialText;
  engine::Vector2 doubleRocketButtonArrowOffset;
};

TILVANE_JSON_RECORD(PowerUpsTutorialConfig) {
  f("powerUpTutorialLevelNumber", r.powerUpTutorialLevelNumber);
  f("powerUpTutorialTextPosition", r.powerUpTutorialTextPosition);
  f("usePowerUpText", r.usePowerUpText);
  f("padding", r.padding);
  f("offset", r.offset);
  f("powerUpButtonArrowAngle", r.powerUpButtonArrowAngle);
  f("targetHighlightPosition", r.targetHighlightPosition);
  f("targetHighlightSize", r.targetHighlightSize);
  f("bombTutorialLevelNumber", r.bombTutorialLevelNumber);
  f("bombTutorialText", r.bombTutorialText);
  f("bombButtonArrowOffset", r.bombButtonArrowOffset);
  f("rainbowTutorialLevelNumber", r.rainbowTutorialLevelNumber);
  f("rainbowTutorialText", r.rainbowTutorialText);
  f("rainbowButtonArrowOffset", r.rainbowButtonArrowOffset);
  f("doubleRocketTutorialLevelNumber", r.doubleRocketTutorialLevelNumber);
  f("doubleRocketTutorialText", r.doubleRocketTutorialText);
  f("doubleRocketButtonArrowOffset", r.doubleRocketButtonArrowOffset);
}

struct CatEventTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  app::LocalizationEntry step4Text;
  engine::Vector2 step4TextPosition;
  app::LocalizationEntry step5Text;
  engine::Vector2 step5TextPosition;
  float flowersArrowAngle = 0;
  engine::Vector2 flowersArrowOffset;
};

TILVANE_JSON_RECORD(CatEventTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step3Text", r.step3Text);
  f("step3TextPosition", r.step3TextPosition);
  f("step4Text", r.step4Text);
  f("step4TextPosition", r.step4TextPosition);
  f("step5Text", r.step5Text);
  f("step5TextPosition", r.step5TextPosition);
  f("flowersArrowAngle", r.flowersArrowAngle);
  f("flowersArrowOffset", r.flowersArrowOffset);
}

struct ParrotEventTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  float step1ArrowAngle = 0;
  engine::Vector2 step1ArrowOffset;
  engine::Vector2 step1Padding;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  float step2Delay = 0;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  std::string parrotPopupObjectName;
  float step3JarArrowAngle = 0;
  engine::Vector2 step3JarArrowOffset;
  engine::Vector2 step3Jar1ArrowOffset;
  app::LocalizationEntry step4Text;
  engine::Vector2 step4TextPosition;
  app::LocalizationEntry step5Text;
  engine::Vector2 step5TextPosition;
};

TILVANE_JSON_RECORD(ParrotEventTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step1ArrowAngle", r.step1ArrowAngle);
  f("step1ArrowOffset", r.step1ArrowOffset);
  f("step1Padding", r.step1Padding);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step2Delay", r.step2Delay);
  f("step3Text", r.step3Text);
  f("step3TextPosition", r.step3TextPosition);
  f("parrotPopupObjectName", r.parrotPopupObjectName);
  f("step3JarArrowAngle", r.step3JarArrowAngle);
  f("step3JarArrowOffset", r.step3JarArrowOffset);
  f("step3Jar1ArrowOffset", r.step3Jar1ArrowOffset);
  f("step4Text", r.step4Text);
  f("step4TextPosition", r.step4TextPosition);
  f("step5Text", r.step5Text);
  f("step5TextPosition", r.step5TextPosition);
}

struct SeasonPassTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  int step1RewardCardIndex = 0;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  int step2RewardCardIndex = 0;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  int step3RewardCardIndex = 0;
  app::LocalizationEntry step4Text;
  int step4RewardCardIndex = 0;
  app::LocalizationEntry step5Text;
  engine::Vector2 step5TextPosition;
  int step5RewardCardIndex = 0;
  app::LocalizationEntry step6Text;
  engine::Vector2 step6TextPosition;
  int step6CardIndex = 0;
  engine::Vector2 step6Position;
  engine::Vector2 step6Padding;
  app::LocalizationEntry step7Text;
  engine::Vector2 step7TextPosition;
  float step7ArrowAngle = 0;
  engine::Vector2 step7ArrowPosition;
  engine::Vector2 part2Step1TextPosition;
  float part2Step1Delay = 0;
  app::LocalizationEntry part2Step1Text;
  int part2Step1RewardCardIndex = 0;
  engine::Vector2 part2Step1BlurOffset;
  engine::Vector2 stepPosition;
  engine::Vector2 stepPadding;
};

TILVANE_JSON_RECORD(SeasonPassTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step1RewardCardIndex", r.step1RewardCardIndex);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step2RewardCardIndex", r.step2RewardCardIndex);
  f("step3Text", r.step3Text);
  f("step3TextPosition", r.step3TextPosition);
  f("step3RewardCardIndex", r.step3RewardCardIndex);
  f("step4Text", r.step4Text);
  f("step4RewardCardIndex", r.step4RewardCardIndex);
  f("step5Text", r.step5Text);
  f("step5TextPosition", r.step5TextPosition);
  f("step5RewardCardIndex", r.step5RewardCardIndex);
  f("step6Text", r.step6Text);
  f("step6TextPosition", r.step6TextPosition);
  f("step6CardIndex", r.step6CardIndex);
  f("step6Position", r.step6Position);
  f("step6Padding", r.step6Padding);
  f("step7Text", r.step7Text);
  f("step7TextPosition", r.step7TextPosition);
  f("step7ArrowAngle", r.step7ArrowAngle);
  f("step7ArrowPosition", r.step7ArrowPosition);
  f("part2Step1TextPosition", r.part2Step1TextPosition);
  f("part2Step1Delay", r.part2Step1Delay);
  f("part2Step1Text", r.part2Step1Text);
  f("part2Step1RewardCardIndex", r.part2Step1RewardCardIndex);
  f("part2Step1BlurOffset", r.part2Step1BlurOffset);
  f("stepPosition", r.stepPosition);
  f("stepPadding", r.stepPadding);
}

struct RewardPassTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  int step1RewardCardIndex = 0;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  float step2XPos = 0;
  int step2RewardCardIndex = 0;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  float step3ArrowAngle = 0;
  engine::Vector2 step3ArrowPosition;
  app::LocalizationEntry step4Text;
  engine::Vector2 step4TextPosition;
  int step4RewardCardIndex = 0;
  engine::Vector2 step4BlurOffset;
  float step4Delay = 0;
};

TILVANE_JSON_RECORD(RewardPassTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step1RewardCardIndex", r.step1RewardCardIndex);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step2XPos", r.step2XPos);
  f("step2RewardCardIndex", r.step2RewardCardIndex);
  f("step3Text", r.step3Text);
  f("step3TextPosition", r.step3TextPosition);
  f("step3ArrowAngle", r.step3ArrowAngle);
  f("step3ArrowPosition", r.step3ArrowPosition);
  f("step4Text", r.step4Text);
  f("step4TextPosition", r.step4TextPosition);
  f("step4RewardCardIndex", r.step4RewardCardIndex);
  f("step4BlurOffset", r.step4BlurOffset);
  f("step4Delay", r.step4Delay);
}

struct NLTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  app::LocalizationEntry step4Text;
  engine::Vector2 step4TextPosition;
  app::LocalizationEntry step5Text;
  engine::Vector2 step5TextPosition;
  app::LocalizationEntry step6Text;
  engine::Vector2 step6TextPosition;
  app::LocalizationEntry step7Text;
  engine::Vector2 step7TextPosition;
  app::LocalizationEntry step8Text;
  engine::Vector2 step8TextPosition;
  float step4ArrowAngle = 0;
  engine::Vector2 step4ArrowOffset;
  engine::Vector2 step4ArrowOffsetForeign;
  float step5ArrowAngle = 0;
  engine::Vector2 step5ArrowOffset;
  engine::Vector2 step5ArrowOffsetForeign;
  float step7ArrowAngle = 0;
  engine::Vector2 step7ArrowOffset;
  float step8ArrowAngle = 0;
  engine::Vector2 step8ArrowOffset;
};

TILVANE_JSON_RECORD(NLTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step3Text", r.step3Text);
  f("step3TextPosition", r.step3TextPosition);
  f("step4Text", r.step4Text);
  f("step4TextPosition", r.step4TextPosition);
  f("step5Text", r.step5Text);
  f("step5TextPosition", r.step5TextPosition);
  f("step6Text", r.step6Text);
  f("step6TextPosition", r.step6TextPosition);
  f("step7Text", r.step7Text);
  f("step7TextPosition", r.step7TextPosition);
  f("step8Text", r.step8Text);
  f("step8TextPosition", r.step8TextPosition);
  f("step4ArrowAngle", r.step4ArrowAngle);
  f("step4ArrowOffset", r.step4ArrowOffset);
  f("step4ArrowOffsetForeign", r.step4ArrowOffsetForeign);
  f("step5ArrowAngle", r.step5ArrowAngle);
  f("step5ArrowOffset", r.step5ArrowOffset);
  f("step5ArrowOffsetForeign", r.step5ArrowOffsetForeign);
  f("step7ArrowAngle", r.step7ArrowAngle);
  f("step7ArrowOffset", r.step7ArrowOffset);
  f("step8ArrowAngle", r.step8ArrowAngle);
  f("step8ArrowOffset", r.step8ArrowOffset);
}

struct LuckyWheelTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  app::LocalizationEntry step5Text;
  engine::Vector2 step5TextPosition;
};

TILVANE_JSON_RECORD(LuckyWheelTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step3Text", r.step3Text);
  f("step3TextPosition", r.step3TextPosition);
  f("step5Text", r.step5Text);
  f("step5TextPosition", r.step5TextPosition);
}

struct ClanHelpTeammateTutorialConfig {
  std::string tutorialFakeName;
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 step1ArrowOffset;
  float step1RtlAnchorX = 0;
  float step1LtrAnchorX = 0;
  float step4ArrowAngle = 0;
};

TILVANE_JSON_RECORD(ClanHelpTeammateTutorialConfig) {
  f("tutorialFakeName", r.tutorialFakeName);
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step1ArrowOffset", r.step1ArrowOffset);
  f("step1RtlAnchorX", r.step1RtlAnchorX);
  f("step1LtrAnchorX", r.step1LtrAnchorX);
  f("step4ArrowAngle", r.step4ArrowAngle);
}

struct ClanTournamentTutorialConfig {
  app::LocalizationEntry step1LocalizedText;
  engine::Vector2 step1TextPosition;
  app::LocalizationEntry step2LocalizedText;
  engine::Vector2 step2TextPosition;
  app::LocalizationEntry step3LocalizedText;
  engine::Vector2 step3TextPosition;
  app::LocalizationEntry step4LocalizedText;
  engine::Vector2 step4TextPosition;
  app::LocalizationEntry step5LocalizedText;
  engine::Vector2 step5TextPosition;
};

TILVANE_JSON_RECORD(ClanTournamentTutorialConfig) {
  f("step1LocalizedText", r.step1LocalizedText);
  f("step1TextPosition", r.step1TextPosition);
  f("step2LocalizedText", r.step2LocalizedText);
  f("step2TextPosition", r.step2TextPosition);
  f("step3LocalizedText", r.step3LocalizedText);
  f("step3TextPosition", r.step3TextPosition);
  f("step4LocalizedText", r.step4LocalizedText);
  f("step4TextPosition", r.step4TextPosition);
  f("step5LocalizedText", r.step5LocalizedText);
  f("step5TextPosition", r.step5TextPosition);
}

struct FashionGameMetaTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 fashionGameButtonArrowOffset;
  float fashionGameButtonArrowAngle = 0;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  engine::Vector2 playButtonArrowPos;
  float playButtonArrowAngle = 0;
};

TILVANE_JSON_RECORD(FashionGameMetaTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("fashionGameButtonArrowOffset", r.fashionGameButtonArrowOffset);
  f("fashionGameButtonArrowAngle", r.fashionGameButtonArrowAngle);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("playButtonArrowPos", r.playButtonArrowPos);
  f("playButtonArrowAngle", r.playButtonArrowAngle);
}

struct WardrobeTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 step1ArrowOffset;
  float step1ArrowAngle = 0;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
};

TILVANE_JSON_RECORD(WardrobeTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step1ArrowOffset", r.step1ArrowOffset);
  f("step1ArrowAngle", r.step1ArrowAngle);
  f("step3Text", r.step3Text);
  f("step3TextPosition", r.step3TextPosition);
}

struct WardrobePreActivationTutorialConfig {
  float step1Delay = 0;
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 step1ArrowOffset;
  float step1ArrowAngle = 0;
  float step2Delay = 0;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
};

TILVANE_JSON_RECORD(WardrobePreActivationTutorialConfig) {
  f("step1Delay", r.step1Delay);
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step1ArrowOffset", r.step1ArrowOffset);
  f("step1ArrowAngle", r.step1ArrowAngle);
  f("step2Delay", r.step2Delay);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
}

struct InstantShowDownTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  engine::Vector2 step2TargetPadding;
  engine::Vector2 step2ArrowAnchor;
};

TILVANE_JSON_RECORD(InstantShowDownTutorialConfig) {
  f("step1Text", r.step1Text);
  f("step1TextPosition", r.step1TextPosition);
  f("step2Text", r.step2Text);
  f("step2TextPosition", r.step2TextPosition);
  f("step2TargetPadding", r.step2TargetPadding);
  f("step2ArrowAnchor", r.step2ArrowAnchor);
}

struct LavaQuestTutorialConfig {
  engine::Vector2 arrowPosition;
  float arrowAngle = 0;
};

TILVANE_JSON_RECORD(LavaQuestTutorialConfig) {
  f("arrowPosition", r.arrowPosition);
  f("arrowAngle", r.arrowAngle);
}
}  // namespace tutorials

struct TutorialConfigs {
  tutorials::Level1Tutorial level1Tutorial;
  tutorials::Level2Tutorial level2Tutorial;
  tutorials::PowerUpsTutorialConfig powerUpTutorialsConfig;
  tutorials::VariationTutorialConfig variationTutorialConfig;
  tutorials::VariationTutorialConfig foreignVariationTutorialConfig;
  tutorials::MapsTutorialConfig mapsTutorialConfig;
  tutorials::DoTaskButtonTutorialConfig doTaskButtonTutorialConfig;
  tutorials::PlayButtonTutorialConfig playButtonTutorialConfig;
  tutorials::TaskListButtonTutorialConfig taskListButtonTutorialConfig;
  tutorials::CatEventTutorialConfig catEventTutorialsConfig;
  tutorials::ParrotEventTutorialConfig parrotEventTutorialsConfig;
  tutorials::SeasonPassTutorialConfig seasonPassTutorialConfig;
  tutorials::RewardPassTutorialConfig rewardPassTutorialConfig;
  tutorials::NLTutorialConfig nlTutorialConfig;
  tutorials::LuckyWheelTutorialConfig luckyWheelTutorialConfig;
  tutorials::ClanHelpTeammateTutorialConfig clanHelpTeammateTutorialConfig;
  tutorials::ClanTournamentTutorialConfig clanTournamentTutorialConfig;
  tutorials::FashionGameMetaTutorialConfig fashionGameMetaTutorialConfig;
  tutorials::ReferralTutorialConfig referralTutorialConfig;
  tutorials::PrizeInBoxTutorialConfig prizeInBoxTutorialConfig;
  tutorials::WardrobeTutorialConfig wardrobeTutorialConfig;
  tutorials::WardrobePreActivationTutorialConfig wardrobePreActivationTutorialConfig;
  tutorials::InstantShowDownTutorialConfig instantShowDownTutorialConfig;
  tutorials::LavaQuestTutorialConfig lavaQuestTutorialConfig;
};

TILVANE_JSON_RECORD(TutorialConfigs) {
  f("level1Tutorial", r.level1Tutorial);
  f("level2Tutorial", r.level2Tutorial);
  f("powerUpTutorialsConfig", r.powerUpTutorialsConfig);
  f("variationTutorialConfig", r.variationTutorialConfig);
  f("foreignVariationTutorialConfig", r.foreignVariationTutorialConfig);
  f("mapsTutorialConfig", r.mapsTutorialConfig);
  f("doTaskButtonTutorialConfig", r.doTaskButtonTutorialConfig);
  f("playButtonTutorialConfig", r.playButtonTutorialConfig);
  f("taskListButtonTutorialConfig", r.taskListButtonTutorialConfig);
  f("catEventTutorialsConfig", r.catEventTutorialsConfig);
  f("parrotEventTutorialsConfig", r.parrotEventTutorialsConfig);
  f("seasonPassTutorialConfig", r.seasonPassTutorialConfig);
  f("rewardPassTutorialConfig", r.rewardPassTutorialConfig);
  f("nlTutorialConfig", r.nlTutorialConfig);
  f("luckyWheelTutorialConfig", r.luckyWheelTutorialConfig);
  f("clanHelpTeammateTutorialConfig", r.clanHelpTeammateTutorialConfig);
  f("clanTournamentTutorialConfig", r.clanTournamentTutorialConfig);
  f("fashionGameMetaTutorialConfig", r.fashionGameMetaTutorialConfig);
  f("referralTutorialConfig", r.referralTutorialConfig);
  f("prizeInBoxTutorialConfig", r.prizeInBoxTutorialConfig);
  f("wardrobeTutorialConfig", r.wardrobeTutorialConfig);
  f("wardrobePreActivationTutorialConfig", r.wardrobePreActivationTutorialConfig);
  f("instantShowDownTutorialConfig", r.instantShowDownTutorialConfig);
  f("lavaQuestTutorialConfig", r.lavaQuestTutorialConfig);
}

struct SupportLink {
  app::LocalizationEntry text;
  app::LocalizationEntry realLink;
};

TILVANE_JSON_RECORD(SupportLink) {
  f("text", r.text);
  f("realLink", r.realLink);
}

struct SupportImage {
  std::string image;
  app::LocalizationEntry caption;
  engine::Vector2 size;
};

TILVANE_JSON_RECORD(SupportImage) {
  f("image", r.image);
  f("caption", r.caption);
  f("size", r.size);
}

struct SupportQuestion {
  app::LocalizationEntry title;
  app::LocalizationEntry body;
  std::vector<SupportLink> links;
  std::vector<SupportImage> images;
  std::string customField;  // an extra screen's template, when the answer needs one
};

TILVANE_JSON_RECORD(SupportQuestion) {
  f("title", r.title);
  f("body", r.body);
  f("links", r.links);
  f("images", r.images);
  f("customField", r.customField);
}

struct SupportCategory {
  app::LocalizationEntry categoryName;
  std::vector<SupportQuestion> supportQuestions;
};

TILVANE_JSON_RECORD(SupportCategory) {
  f("categoryName", r.categoryName);
  f("supportQuestions", r.supportQuestions);
}

struct SupportQuestionsContainer {
  std::vector<SupportCategory> supportCategories;
};

TILVANE_JSON_RECORD(SupportQuestionsContainer) {
  f("supportCategories", r.supportCategories);
}

}  // namespace tilvane::meta
