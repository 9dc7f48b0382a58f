// The map game's tunable records: the task player's settings, the map's interaction and camera values, and
// one record per map tutorial. Texts are string-table entries, positions and offsets 2-D vectors, angles
// degrees, delays seconds. A record whose fields all go by their names lists them with TILVANE_JSON_FIELDS.
// The tutorial records live in their own namespace: several tutorials carry the same names as their records.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizationEntry.h"
#include "board/model/data/AnimationConfig.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::meta {

// MetaConfigsInstaller binds this record along with MetaGameConfigs and TutorialConfigs. The file
// path is built from the type's name, so renaming the struct also changes which file is loaded.
struct TaskConfigs {
  board::AnimationConfig cameraMoveAnimation;
  float taskDialogOpenDelay = 0;
  float fastForwardTimeScale = 0;  // 0 plays fast-forward at four times the speed
  float fastForwardDelayPerDialog = 0;
  float fastForwardDelayPerDialogStep = 0;
  float fastForwardDelayPerComment = 0;
  // Holds task numbers, not positions in a list; an empty list names no task.
  std::vector<int> fastForwardDisabledTaskNumbers;
};

// The long form spells out each key and can attach a check to a field. The key is separate from
// the member here, so a member can be renamed without touching the authored file.
TILVANE_JSON_RECORD(TaskConfigs) {
  f("cameraMoveAnimation", r.cameraMoveAnimation);
  f("taskDialogOpenDelay", r.taskDialogOpenDelay, json::Check::NonNegative);
  // Zero has to pass because it selects the built-in speed, so the check refuses negative values
  // only.
  f("fastForwardTimeScale", r.fastForwardTimeScale, json::Check::NonNegative);
  f("fastForwardDelayPerDialog", r.fastForwardDelayPerDialog, json::Check::NonNegative);
  f("fastForwardDelayPerDialogStep", r.fastForwardDelayPerDialogStep, json::Check::NonNegative);
  f("fastForwardDelayPerComment", r.fastForwardDelayPerComment, json::Check::NonNegative);
  // No check is attached here, so the range rules above do not extend to the numbers in this list.
  f("fastForwardDisabledTaskNumbers", r.fastForwardDisabledTaskNumbers);
}

// Interaction and camera values for the map, loaded from a file of their own and separate from the
// task player's settings.
struct MetaGameConfigs {
  board::AnimationConfig clickAndHoldIndicatorFillAnimation;
  board::AnimationConfig characterCommentFadeAnimation;
  float zoomSpeed = 0;
  float cameraMoveSpeed = 0;
  // The ease is kept as a plain integer. This record tests its sign, not whether the number stands
  // for a known ease.
  int cameraMovementEase = 0;
  float objectInteractionThreshold = 0;  // seconds a press must last before it counts as a hold
  int automaticActionLimit = 0;
  // The one plain number in this record without a lower bound: -1 is accepted here, while
  // automaticActionLimit refuses it.
  int automaticActionLimitMaxPriority = 0;
};

// The two animation entries are records in their own right, so their inner fields follow the rules
// of AnimationConfig rather than a check given here.
TILVANE_JSON_RECORD(MetaGameConfigs) {
  f("clickAndHoldIndicatorFillAnimation", r.clickAndHoldIndicatorFillAnimation);
  f("characterCommentFadeAnimation", r.characterCommentFadeAnimation);
  f("zoomSpeed", r.zoomSpeed, json::Check::NonNegative);
  f("cameraMoveSpeed", r.cameraMoveSpeed, json::Check::NonNegative);
  f("cameraMovementEase", r.cameraMovementEase, json::Check::NonNegative);
  // With a threshold of 0.5, a press let go after 0.3 seconds is not a hold, while one kept for
  // 0.7 seconds is.
  f("objectInteractionThreshold", r.objectInteractionThreshold, json::Check::NonNegative);
  f("automaticActionLimit", r.automaticActionLimit, json::Check::NonNegative);
  f("automaticActionLimitMaxPriority", r.automaticActionLimitMaxPriority);
}

namespace tutorials {

// A camera framing and nothing else. Position and zoom describe one view, so they are best tuned
// together.
struct Level1Tutorial {
  engine::Vector2 step1CameraPosition;
  float step1CameraZoom = 0;
};

// In this short form the member names are also the JSON keys, so renaming a member means renaming
// the key in the authored file too.
TILVANE_JSON_FIELDS(Level1Tutorial, step1CameraPosition, step1CameraZoom)

struct Level2Tutorial {
  // The members run roughly in the order of the steps: the opening view and dialogs, the task
  // list, the task button, the variations and the confirm button.
  engine::Vector2 step1CameraPosition;
  // These are the same dialog steps that tasks use, from TaskModel.h, so a change to that record's
  // format also changes what this tutorial's entry must contain.
  std::vector<TaskDialogStep> step1Dialogs;
  float taskListArrowAngle = 0;
  engine::Vector2 taskListArrowPosition;
  app::LocalizationEntry step2TutorialText;
  engine::Vector2 step2TutorialTextPosition;
  // Position comes before text here, the reverse of step 2. The order has no meaning, since values
  // are matched by key.
  engine::Vector2 step3TutorialTextPosition;
  app::LocalizationEntry step3TutorialText;
  float taskButtonArrowAngle = 0;
  // One offset for each text direction. The record has no such pair for its arrow angles, so an
  // angle has to suit both layouts.
  engine::Vector2 taskListArrowOffsetRtL;
  engine::Vector2 taskListArrowOffsetLtR;
  float starAnimationDelay = 0;
  float beforeVariationsDelay = 0;
  float variationButtonArrowAngle = 0;
  engine::Vector2 variationArrowOffset;
  engine::Vector2 step4TutorialTextPosition;
  app::LocalizationEntry step4TutorialText;
  // Separate from beforeVariationsDelay: one value belongs before the variations and the other
  // before their confirmation, so each can be retimed alone.
  float beforeVariationsConfirmDelay = 0;
  float confirmButtonArrowAngle = 0;
  engine::Vector2 confirmButtonArrowOffset;
};

// A member has to appear in this list to be read. One added to the struct but left out here would
// compile and keep its default whatever the file says.
TILVANE_JSON_FIELDS(Level2Tutorial, step1CameraPosition, step1Dialogs, taskListArrowAngle, taskListArrowPosition,
                    step2TutorialText, step2TutorialTextPosition, step3TutorialTextPosition, step3TutorialText,
                    taskButtonArrowAngle, taskListArrowOffsetRtL, taskListArrowOffsetLtR, starAnimationDelay,
                    beforeVariationsDelay, variationButtonArrowAngle, variationArrowOffset, step4TutorialTextPosition,
                    step4TutorialText, beforeVariationsConfirmDelay, confirmButtonArrowAngle, confirmButtonArrowOffset)

struct VariationTutorialConfig {
  // TutorialConfigs holds two entries of this type, the second for the foreign variant, so a
  // member added or renamed here changes both parts of the authored file.
  int unlockTaskNumber = 0;
  engine::Vector2 positionToHold;
  // Stored as a position of its own and not as an offset from positionToHold, so moving the spot
  // to hold means adjusting the arrow as well.
  engine::Vector2 arrowPosition;
  float arrowAngle = 0;
  app::LocalizationEntry tutorialText;
  engine::Vector2 tutorialTextPanelPosition;
  engine::Vector2 cameraPosition;
  float cameraZoom = 0;
  // The second step brings a text and a panel position but no arrow or camera values of its own.
  app::LocalizationEntry tutorialStep2Text;
  engine::Vector2 tutorialStep2TextPanelPosition;
};

TILVANE_JSON_FIELDS(VariationTutorialConfig, unlockTaskNumber, positionToHold, arrowPosition, arrowAngle, tutorialText,
                    tutorialTextPanelPosition, cameraPosition, cameraZoom, tutorialStep2Text,
                    tutorialStep2TextPanelPosition)

struct MapsTutorialConfig {
  // The tutorial has two parts with separate unlock tasks: this number belongs to the first and
  // part2UnlockTaskNumber to the second.
  int unlockTaskNumber = 0;
  int scenarioNumber = 0;
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  // The arrow is described by an anchor, an angle and an offset together, so an offset tuned for
  // one anchor does not carry over to another.
  engine::Vector2 step1ArrowAnchor;
  float step1ArrowAngle = 0;
  engine::Vector2 step1ArrowOffset;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  engine::Vector2 step2ArrowAnchor;
  engine::Vector2 step2ArrowOffset;
  float step2ArrowAngle = 0;
  int part2UnlockTaskNumber = 0;
  // An index, unlike the task and scenario numbers in this record, so the two kinds of value
  // should not be mixed.
  int part2MapIndex = 0;
  app::LocalizationEntry part2Step1Text;
  engine::Vector2 part2Step1TextPosition;
  // Part 2 gives a place to tap but no arrow values, unlike the two steps of part 1.
  engine::Vector2 part2PositionToTap;
  engine::Vector2 cameraPosition;
  float cameraZoom = 0;
};

TILVANE_JSON_FIELDS(MapsTutorialConfig, unlockTaskNumber, scenarioNumber, step1Text, step1TextPosition,
                    step1ArrowAnchor, step1ArrowAngle, step1ArrowOffset, step2Text, step2TextPosition, step2ArrowAnchor,
                    step2ArrowOffset, step2ArrowAngle, part2UnlockTaskNumber, part2MapIndex, part2Step1Text,
                    part2Step1TextPosition, part2PositionToTap, cameraPosition, cameraZoom)

struct DoTaskButtonTutorialConfig {
  // Ties the tutorial to one task by its number.
  int taskNumber = 0;
  float initialDelay = 0;
  // The arrow has a full position for each text direction but shares one angle, so a new angle
  // must be checked in both layouts.
  engine::Vector2 taskButtonArrowPositionRtl;
  engine::Vector2 taskButtonArrowPositionLtr;
  float taskButtonArrowAngle = 0;
};

TILVANE_JSON_FIELDS(DoTaskButtonTutorialConfig, taskNumber, initialDelay, taskButtonArrowPositionRtl,
                    taskButtonArrowPositionLtr, taskButtonArrowAngle)

struct PlayButtonTutorialConfig {
  float initialDelay = 0;
  engine::Vector2 textPosition;
  app::LocalizationEntry text;
  float playButtonArrowAngle = 0;
  // A position, where TaskListButtonTutorialConfig gives its arrow an offset; the numbers cannot
  // be copied from one record to the other.
  engine::Vector2 playButtonArrowPosition;
  float buttonBlurSize = 0;
  // Position, size and anchor describe one highlighted area, so changing the anchor alone calls
  // for a new look at the position.
  engine::Vector2 highlightPosition;
  engine::Vector2 highlightSize;
  engine::Vector2 highlightAnchor;
};

TILVANE_JSON_FIELDS(PlayButtonTutorialConfig, initialDelay, textPosition, text, playButtonArrowAngle,
                    playButtonArrowPosition, buttonBlurSize, highlightPosition, highlightSize, highlightAnchor)

struct TaskListButtonTutorialConfig {
  // Much like the play button's record but without blur or highlight values.
  float initialDelay = 0;
  engine::Vector2 textPosition;
  app::LocalizationEntry text;
  float buttonArrowAngle = 0;
  engine::Vector2 buttonArrowOffset;
};

TILVANE_JSON_FIELDS(TaskListButtonTutorialConfig, initialDelay, textPosition, text, buttonArrowAngle, buttonArrowOffset)

struct ReferralTutorialConfig {
  float initialDelay = 0;
  // A level, not a task number: this record has no unlock task, unlike the variation and maps
  // tutorials.
  int minLevel = 0;
  float metaStepArrowAngle = 0;
  engine::Vector2 metaStepArrowOffset;
  // Padding exists for the meta step alone; the three numbered steps have an arrow, a text and a
  // text position.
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

// The meta step's keys carry their own prefix, so they stay apart from those of the numbered
// steps.
TILVANE_JSON_FIELDS(ReferralTutorialConfig, initialDelay, minLevel, metaStepArrowAngle, metaStepArrowOffset,
                    metaStepPadding, metaStepText, metaStepTextPosition, step1ArrowAngle, step1ArrowOffset, step1Text,
                    step1TextPosition, step2ArrowAngle, step2ArrowOffset, step2Text, step2TextPosition, step3ArrowAngle,
                    step3ArrowOffset, step3Text, step3TextPosition)

struct PrizeInBoxTutorialConfig {
  float initialDelay = 0;
  // One position serves the whole record: the texts of step 1, step 2, the jester and the new
  // stage have none of their own, so moving it has to suit all four.
  engine::Vector2 tutorialTextPosition;
  float step1ArrowAngle = 0;
  engine::Vector2 step1ArrowOffset;
  app::LocalizationEntry step1Text;
  float step2ArrowAngle = 0;
  engine::Vector2 step2ArrowOffset;
  app::LocalizationEntry step2Text;
  // The jester and new stage entries are named for their subject instead of a step number, but
  // have the same arrow angle, offset and text as the numbered steps.
  float jesterArrowAngle = 0;
  engine::Vector2 jesterArrowOffset;
  app::LocalizationEntry jesterText;
  float newStageArrowAngle = 0;
  engine::Vector2 newStageArrowOffset;
  app::LocalizationEntry newStageText;
};

TILVANE_JSON_FIELDS(PrizeInBoxTutorialConfig, initialDelay, tutorialTextPosition, step1ArrowAngle, step1ArrowOffset,
                    step1Text, step2ArrowAngle, step2ArrowOffset, step2Text, jesterArrowAngle, jesterArrowOffset,
                    jesterText, newStageArrowAngle, newStageArrowOffset, newStageText)

struct PowerUpsTutorialConfig {
  // Four level numbers choose where the general, bomb, rainbow and double rocket tutorials belong.
  // They are independent values, so moving one tutorial to another level leaves the others in
  // place.
  int powerUpTutorialLevelNumber = 0;
  engine::Vector2 powerUpTutorialTextPosition;
  app::LocalizationEntry usePowerUpText;
  engine::Vector2 padding;
  engine::Vector2 offset;
  // The record's single arrow angle. The bomb, rainbow and double rocket entries add a text and an
  // arrow offset each, but no angle or text position.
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

TILVANE_JSON_FIELDS(PowerUpsTutorialConfig, powerUpTutorialLevelNumber, powerUpTutorialTextPosition, usePowerUpText,
                    padding, offset, powerUpButtonArrowAngle, targetHighlightPosition, targetHighlightSize,
                    bombTutorialLevelNumber, bombTutorialText, bombButtonArrowOffset, rainbowTutorialLevelNumber,
                    rainbowTutorialText, rainbowButtonArrowOffset, doubleRocketTutorialLevelNumber,
                    doubleRocketTutorialText, doubleRocketButtonArrowOffset)

struct CatEventTutorialConfig {
  // Five text and position pairs; the flowers arrow is named for its target and not for a step.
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

TILVANE_JSON_FIELDS(CatEventTutorialConfig, step1Text, step1TextPosition, step2Text, step2TextPosition, step3Text,
                    step3TextPosition, step4Text, step4TextPosition, step5Text, step5TextPosition, flowersArrowAngle,
                    flowersArrowOffset)

struct ParrotEventTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  float step1ArrowAngle = 0;
  engine::Vector2 step1ArrowOffset;
  engine::Vector2 step1Padding;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  // The one delay in this record; the other steps have no timing value here.
  float step2Delay = 0;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  // Refers to an object by its name, so renaming that object means changing this value too.
  std::string parrotPopupObjectName;
  float step3JarArrowAngle = 0;
  engine::Vector2 step3JarArrowOffset;
  // A second arrow offset for step 3. Both jar offsets sit beside a single angle,
  // step3JarArrowAngle.
  engine::Vector2 step3Jar1ArrowOffset;
  app::LocalizationEntry step4Text;
  engine::Vector2 step4TextPosition;
  app::LocalizationEntry step5Text;
  engine::Vector2 step5TextPosition;
};

TILVANE_JSON_FIELDS(ParrotEventTutorialConfig, step1Text, step1TextPosition, step1ArrowAngle, step1ArrowOffset,
                    step1Padding, step2Text, step2TextPosition, step2Delay, step3Text, step3TextPosition,
                    parrotPopupObjectName, step3JarArrowAngle, step3JarArrowOffset, step3Jar1ArrowOffset, step4Text,
                    step4TextPosition, step5Text, step5TextPosition)

struct SeasonPassTutorialConfig {
  // Covers seven steps and a second part. The steps do not share one shape, so look at the members
  // of a step before assuming it has a text position, a card index or an arrow.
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
  // Step 4 has a text and a card index but no text position, unlike the steps around it.
  int step4RewardCardIndex = 0;
  app::LocalizationEntry step5Text;
  engine::Vector2 step5TextPosition;
  int step5RewardCardIndex = 0;
  app::LocalizationEntry step6Text;
  engine::Vector2 step6TextPosition;
  // Named step6CardIndex, without the word Reward that the other card indexes carry. The key in
  // the file must follow this spelling.
  int step6CardIndex = 0;
  engine::Vector2 step6Position;
  engine::Vector2 step6Padding;
  app::LocalizationEntry step7Text;
  engine::Vector2 step7TextPosition;
  float step7ArrowAngle = 0;
  engine::Vector2 step7ArrowPosition;
  // The second part has its own delay, card and blur offset, apart from the values of the numbered
  // steps.
  engine::Vector2 part2Step1TextPosition;
  float part2Step1Delay = 0;
  app::LocalizationEntry part2Step1Text;
  int part2Step1RewardCardIndex = 0;
  engine::Vector2 part2Step1BlurOffset;
  // These last two carry no step number, so they are not to be confused with step6Position and
  // step6Padding.
  engine::Vector2 stepPosition;
  engine::Vector2 stepPadding;
};

TILVANE_JSON_FIELDS(SeasonPassTutorialConfig, step1Text, step1TextPosition, step1RewardCardIndex, step2Text,
                    step2TextPosition, step2RewardCardIndex, step3Text, step3TextPosition, step3RewardCardIndex,
                    step4Text, step4RewardCardIndex, step5Text, step5TextPosition, step5RewardCardIndex, step6Text,
                    step6TextPosition, step6CardIndex, step6Position, step6Padding, step7Text, step7TextPosition,
                    step7ArrowAngle, step7ArrowPosition, part2Step1TextPosition, part2Step1Delay, part2Step1Text,
                    part2Step1RewardCardIndex, part2Step1BlurOffset, stepPosition, stepPadding)

struct RewardPassTutorialConfig {
  // Close to SeasonPassTutorialConfig in its key names but a separate type, so a change to one
  // format leaves the other as it is.
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  int step1RewardCardIndex = 0;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  // A single horizontal coordinate, not a 2-D vector, so the file gives one number here.
  float step2XPos = 0;
  int step2RewardCardIndex = 0;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  // Step 3 has an arrow instead of a reward card index; steps 1, 2 and 4 each have an index.
  float step3ArrowAngle = 0;
  engine::Vector2 step3ArrowPosition;
  app::LocalizationEntry step4Text;
  engine::Vector2 step4TextPosition;
  int step4RewardCardIndex = 0;
  engine::Vector2 step4BlurOffset;
  float step4Delay = 0;
};

TILVANE_JSON_FIELDS(RewardPassTutorialConfig, step1Text, step1TextPosition, step1RewardCardIndex, step2Text,
                    step2TextPosition, step2XPos, step2RewardCardIndex, step3Text, step3TextPosition, step3ArrowAngle,
                    step3ArrowPosition, step4Text, step4TextPosition, step4RewardCardIndex, step4BlurOffset, step4Delay)

struct NLTutorialConfig {
  // Eight text and position pairs come first, followed by the arrows, which exist for steps 4, 5,
  // 7 and 8.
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
  // Steps 4 and 5 have a second offset for the foreign variant but keep one angle each; steps 7
  // and 8 have a single offset.
  engine::Vector2 step4ArrowOffsetForeign;
  float step5ArrowAngle = 0;
  engine::Vector2 step5ArrowOffset;
  engine::Vector2 step5ArrowOffsetForeign;
  float step7ArrowAngle = 0;
  engine::Vector2 step7ArrowOffset;
  float step8ArrowAngle = 0;
  engine::Vector2 step8ArrowOffset;
};

TILVANE_JSON_FIELDS(NLTutorialConfig, step1Text, step1TextPosition, step2Text, step2TextPosition, step3Text,
                    step3TextPosition, step4Text, step4TextPosition, step5Text, step5TextPosition, step6Text,
                    step6TextPosition, step7Text, step7TextPosition, step8Text, step8TextPosition, step4ArrowAngle,
                    step4ArrowOffset, step4ArrowOffsetForeign, step5ArrowAngle, step5ArrowOffset,
                    step5ArrowOffsetForeign, step7ArrowAngle, step7ArrowOffset, step8ArrowAngle, step8ArrowOffset)

struct LuckyWheelTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
  // The numbering goes from step 3 to step 5. The names are the file's keys, so closing the gap
  // would mean changing the authored file as well.
  app::LocalizationEntry step5Text;
  engine::Vector2 step5TextPosition;
};

TILVANE_JSON_FIELDS(LuckyWheelTutorialConfig, step1Text, step1TextPosition, step2Text, step2TextPosition, step3Text,
                    step3TextPosition, step5Text, step5TextPosition)

struct ClanHelpTeammateTutorialConfig {
  // Plain text and not a string-table entry, so the same name is used in each language.
  std::string tutorialFakeName;
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 step1ArrowOffset;
  // One horizontal anchor for each text direction, while the arrow offset above is shared by both.
  float step1RtlAnchorX = 0;
  float step1LtrAnchorX = 0;
  // The arrow angle is keyed to step 4 although the offset is keyed to step 1; both spellings are
  // part of the file format.
  float step4ArrowAngle = 0;
};

TILVANE_JSON_FIELDS(ClanHelpTeammateTutorialConfig, tutorialFakeName, step1Text, step1TextPosition, step1ArrowOffset,
                    step1RtlAnchorX, step1LtrAnchorX, step4ArrowAngle)

struct ClanTournamentTutorialConfig {
  // The text keys here end in LocalizedText, where other tutorials use a plain Text ending, so an
  // entry copied from another record needs its keys renamed.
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

TILVANE_JSON_FIELDS(ClanTournamentTutorialConfig, step1LocalizedText, step1TextPosition, step2LocalizedText,
                    step2TextPosition, step3LocalizedText, step3TextPosition, step4LocalizedText, step4TextPosition,
                    step5LocalizedText, step5TextPosition)

struct FashionGameMetaTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 fashionGameButtonArrowOffset;
  float fashionGameButtonArrowAngle = 0;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  // Step 2 places its arrow by position, while step 1 uses an offset for the fashion game button.
  engine::Vector2 playButtonArrowPos;
  float playButtonArrowAngle = 0;
};

TILVANE_JSON_FIELDS(FashionGameMetaTutorialConfig, step1Text, step1TextPosition, fashionGameButtonArrowOffset,
                    fashionGameButtonArrowAngle, step2Text, step2TextPosition, playButtonArrowPos, playButtonArrowAngle)

struct WardrobeTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 step1ArrowOffset;
  float step1ArrowAngle = 0;
  // The keys pass from step 1 to step 3, and step 3 has a text and position without an arrow.
  app::LocalizationEntry step3Text;
  engine::Vector2 step3TextPosition;
};

TILVANE_JSON_FIELDS(WardrobeTutorialConfig, step1Text, step1TextPosition, step1ArrowOffset, step1ArrowAngle, step3Text,
                    step3TextPosition)

struct WardrobePreActivationTutorialConfig {
  // Kept apart from WardrobeTutorialConfig: here both steps have a delay, and the second step is
  // numbered 2.
  float step1Delay = 0;
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  engine::Vector2 step1ArrowOffset;
  float step1ArrowAngle = 0;
  float step2Delay = 0;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
};

TILVANE_JSON_FIELDS(WardrobePreActivationTutorialConfig, step1Delay, step1Text, step1TextPosition, step1ArrowOffset,
                    step1ArrowAngle, step2Delay, step2Text, step2TextPosition)

struct InstantShowDownTutorialConfig {
  app::LocalizationEntry step1Text;
  engine::Vector2 step1TextPosition;
  app::LocalizationEntry step2Text;
  engine::Vector2 step2TextPosition;
  engine::Vector2 step2TargetPadding;
  // The arrow is given by an anchor alone, with no angle or offset in this record.
  engine::Vector2 step2ArrowAnchor;
};

TILVANE_JSON_FIELDS(InstantShowDownTutorialConfig, step1Text, step1TextPosition, step2Text, step2TextPosition,
                    step2TargetPadding, step2ArrowAnchor)

struct LavaQuestTutorialConfig {
  // An arrow and no text, so this entry has nothing to translate.
  engine::Vector2 arrowPosition;
  float arrowAngle = 0;
};

TILVANE_JSON_FIELDS(LavaQuestTutorialConfig, arrowPosition, arrowAngle)
}  // namespace tutorials

// Gathers the tutorials into one record read from one file. They are held by value, so each type
// has to be fully defined above this point, and a bad value in one tutorial stops the whole record
// from loading.
struct TutorialConfigs {
  tutorials::Level1Tutorial level1Tutorial;
  tutorials::Level2Tutorial level2Tutorial;
  // The power-up, cat and parrot entries are spelled with Tutorials in the plural, unlike their
  // types. The file uses the member's spelling.
  tutorials::PowerUpsTutorialConfig powerUpTutorialsConfig;
  tutorials::VariationTutorialConfig variationTutorialConfig;
  // Same layout as the entry above with its own values, including its own unlock task.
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

// A new tutorial needs three additions: its record with a field list, a member in the struct and
// its name here.
TILVANE_JSON_FIELDS(TutorialConfigs, level1Tutorial, level2Tutorial, powerUpTutorialsConfig, variationTutorialConfig,
                    foreignVariationTutorialConfig, mapsTutorialConfig, doTaskButtonTutorialConfig,
                    playButtonTutorialConfig, taskListButtonTutorialConfig, catEventTutorialsConfig,
                    parrotEventTutorialsConfig, seasonPassTutorialConfig, rewardPassTutorialConfig, nlTutorialConfig,
                    luckyWheelTutorialConfig, clanHelpTeammateTutorialConfig, clanTournamentTutorialConfig,
                    fashionGameMetaTutorialConfig, referralTutorialConfig, prizeInBoxTutorialConfig,
                    wardrobeTutorialConfig, wardrobePreActivationTutorialConfig, instantShowDownTutorialConfig,
                    lavaQuestTutorialConfig)

struct SupportLink {
  app::LocalizationEntry text;
  // The target is a string-table entry like the label, so a link can lead to a different place in
  // each language.
  app::LocalizationEntry realLink;
};

TILVANE_JSON_FIELDS(SupportLink, text, realLink)

struct SupportImage {
  // The image itself is one plain string for all languages; only the caption goes through the
  // string table.
  std::string image;
  app::LocalizationEntry caption;
  engine::Vector2 size;
};

TILVANE_JSON_FIELDS(SupportImage, image, caption, size)

struct SupportQuestion {
  app::LocalizationEntry title;
  app::LocalizationEntry body;
  // Both lists may be empty, which leaves an answer made of its title and body.
  std::vector<SupportLink> links;
  std::vector<SupportImage> images;
  std::string customField;  // an extra screen's template, when the answer needs one
};

TILVANE_JSON_FIELDS(SupportQuestion, title, body, links, images, customField)

struct SupportCategory {
  app::LocalizationEntry categoryName;
  // Categories hold questions and questions hold links and images, all by value, so copying a
  // category copies everything below it.
  std::vector<SupportQuestion> supportQuestions;
};

TILVANE_JSON_FIELDS(SupportCategory, categoryName, supportQuestions)

struct SupportQuestionsContainer {
  // The list is wrapped in a record because a config file's root must be a JSON object; a bare
  // array of categories would be refused by MetaConfigAssets::Parse.
  std::vector<SupportCategory> supportCategories;
};

// The inner records are listed before this one, from links and images up to categories, in step
// with the nesting of the file.
TILVANE_JSON_FIELDS(SupportQuestionsContainer, supportCategories)

}  // namespace tilvane::meta
