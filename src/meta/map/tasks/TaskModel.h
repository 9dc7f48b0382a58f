// One renovation task and its script, as authored: a numbered task of one context, played on one map, in one
// or two parts bought with stars (cash on the fashion side) and played as lists of steps. Every field has
// the default the task files rely on when they leave it out; lists start empty.
#pragma once
#include <string>
#include <vector>

#include "app/audio/MetaEditorSfxType.h"
#include "app/config/CharacterType.h"
#include "app/config/LocalizationEntry.h"
#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::meta {

// Who a task belongs to. A task number is unique across every context; the context is a check on it.
enum class TaskContext {
  MetaGameStory = 0,
  SeasonPass = 1,
  FourFlowers = 2,
  ProgressiveOffer = 3,
  Scenario = 4,
  FashionGame = 5,
  LiveOps = 6,
  ReferralScenario = 7,
  ChainOffer = 8,
  MissionLiveOps = 9,
  Instagram = 10,
  DecorativeOffer = 11,
};

// The kinds of task step. The numbers are part of the authored task format.
enum class TaskStepType {
  None = 0,
  CameraSetup = 1,
  BlackScreen = 2,
  Delay = 3,
  ShowTaskCard = 4,
  ObjectTransformation = 5,
  Dialog = 6,
  CharacterPlacement = 7,
  CharacterMovement = 8,
  CharacterAnimation = 9,
  CharacterComment = 10,
  NamePopup = 11,
  CharacterUnplacement = 12,
  CharacterRotation = 13,
  CatNamePopup = 14,
  SoundEffect = 15,
  Instagram = 16,
  NewDay = 17,
  MapAreaUnlock = 18,
  SwitchMap = 19,
  OpenUrl = 20,
};

// A position in the map's world; characters stand at depth -25 unless told otherwise.
struct TaskWorldPoint {
  float x = 0;
  float y = 0;
  float z = -25;
};

TILVANE_JSON_RECORD(TaskWorldPoint) {
  f("x", r.x);
  f("y", r.y);
  f("z", r.z);
}

// A map object changed by an ObjectTransformation step; for an extra variation the first id is the one
// unlocked and chosen.
struct ObjectTransformStepData {
  std::string objectToTransform;
  bool isExtraVariation = false;
  std::vector<std::string> extraVariationIds;
};

TILVANE_JSON_RECORD(ObjectTransformStepData) {
  f("objectToTransform", r.objectToTransform);
  f("isExtraVariation", r.isExtraVariation);
  f("extraVariationIds", r.extraVariationIds);
}

struct DialogCharacter {
  app::CharacterType character = app::CharacterType::None;
  app::CharacterState state = app::CharacterState::Normal;
};

TILVANE_JSON_RECORD(DialogCharacter) {
  f("character", r.character);
  f("state", r.state);
}

// One line of a dialog: its text, the four faces on the panel and the one who speaks.
struct TaskDialogStep {
  app::LocalizationEntry text;
  int index = 0;
  std::vector<DialogCharacter> characters = std::vector<DialogCharacter>(4);  // four faces
  DialogCharacter mainCharacter;
  bool isLeft = false;
};

TILVANE_JSON_RECORD(TaskDialogStep) {
  f("text", r.text);
  f("index", r.index);
  f("characters", r.characters);
  f("mainCharacter", r.mainCharacter);
  f("isLeft", r.isLeft);
}

// The game places a character at customPosition and z; the other placement fields serve the editor.
struct CharacterPlacementData {
  app::CharacterType characterType = app::CharacterType::None;
  bool hasCustomPosition = false;
  std::string spawnPointName;
  engine::Vector2 customPosition;
  int z = -25;
  bool followSpawnPoint = true;
  float angle = 0;
  app::CharacterAnimation animation = app::CharacterAnimation::None;
  bool showCommentBubbleInEditor = false;
};

TILVANE_JSON_RECORD(CharacterPlacementData) {
  f("characterType", r.characterType);
  f("hasCustomPosition", r.hasCustomPosition);
  f("spawnPointName", r.spawnPointName);
  f("customPosition", r.customPosition);
  f("z", r.z);
  f("followSpawnPoint", r.followSpawnPoint);
  f("angle", r.angle);
  f("animation", r.animation);
  f("showCommentBubbleInEditor", r.showCommentBubbleInEditor);
}

struct CharacterMovementWaypoint {
  TaskWorldPoint position;
};

TILVANE_JSON_RECORD(CharacterMovementWaypoint) {
  f("position", r.position);
}

struct CharacterMovementData {
  app::CharacterType characterType = app::CharacterType::None;
  std::vector<CharacterMovementWaypoint> waypoints;
  bool startFromFirstWaypoint = false;
  bool lockCameraOnCharacter = false;
  bool unplaceCharacterOnMovementFinish = false;
  bool rotateAfterMovement = false;
  float finalAngle = 0;
};

TILVANE_JSON_RECORD(CharacterMovementData) {
  f("characterType", r.characterType);
  f("waypoints", r.waypoints);
  f("startFromFirstWaypoint", r.startFromFirstWaypoint);
  f("lockCameraOnCharacter", r.lockCameraOnCharacter);
  f("unplaceCharacterOnMovementFinish", r.unplaceCharacterOnMovementFinish);
  f("rotateAfterMovement", r.rotateAfterMovement);
  f("finalAngle", r.finalAngle);
}

struct CharacterAnimationData {
  app::CharacterType characterType = app::CharacterType::None;
  app::CharacterAnimation animation = app::CharacterAnimation::None;
};

TILVANE_JSON_RECORD(CharacterAnimationData) {
  f("characterType", r.characterType);
  f("animation", r.animation);
}

struct CharacterCommentData {
  app::LocalizationEntry text;
  app::CharacterType characterType = app::CharacterType::None;
};

TILVANE_JSON_RECORD(CharacterCommentData) {
  f("text", r.text);
  f("characterType", r.characterType);
}

struct CharacterRotationData {
  app::CharacterType characterType = app::CharacterType::None;
  float targetAngle = 0;
};

TILVANE_JSON_RECORD(CharacterRotationData) {
  f("characterType", r.characterType);
  f("targetAngle", r.targetAngle);
}

struct SfxStepData {
  app::MetaEditorSfxType sfxType = app::MetaEditorSfxType::None;
  bool sfxLoop = false;
  float sfxDuration = 0;
  float sfxDelay = 0;
};

TILVANE_JSON_RECORD(SfxStepData) {
  f("sfxType", r.sfxType);
  f("sfxLoop", r.sfxLoop);
  f("sfxDuration", r.sfxDuration, json::Check::NonNegative);
  f("sfxDelay", r.sfxDelay, json::Check::NonNegative);
}

// A template shown behind a dialog, drawn in sortOrder.
struct BackGroundPrefab {
  std::string prefab;
  int sortOrder = 0;
};

TILVANE_JSON_RECORD(BackGroundPrefab) {
  f("prefab", r.prefab);
  f("sortOrder", r.sortOrder);
}

// One step of a task's script. Each type reads only its own fields; the rest keep their defaults.
struct TaskStep {
  TaskStepType type = TaskStepType::None;
  std::string localizationId;  // the editor's label
  bool cameraFollowsObjectPosition = false;
  std::string cameraReferenceObjectName;
  engine::Vector2 cameraCustomPosition;
  float cameraZoom = 0;
  bool skipFadeOut = false;
  bool skipFadeIn = false;
  float blackScreenDuration = 0;
  app::LocalizationEntry blackScreenTitleLocalizationEntry;
  bool blackScreenHasCameraSetup = false;
  bool blackScreenHasCharacterPlacement = false;
  bool blackScreenHasCharacterMovement = false;
  bool blackScreenHasCharacterUnplacement = false;
  bool blackScreenHasCharacterRotation = false;
  bool blackScreenStopFastForward = false;
  float delayTime = 0;
  int taskNumberToShow = 1;
  std::string referenceObjectName;              // the editor's note
  std::vector<std::string> objectsToTransform;  // the older form of objectsToTransformData, kept for old files
  std::vector<ObjectTransformStepData> objectsToTransformData;
  std::vector<TaskDialogStep> dialogSteps;
  float dialogMinimumTime = 0;
  bool isDialogBackgroundFullScreen = true;
  std::string dialogBackground;
  std::string url;  // a dialog's remote background, or the address an OpenUrl step opens
  std::vector<BackGroundPrefab> dialogBackgroundPrefabs;
  std::vector<CharacterPlacementData> charactersToPlace;
  std::vector<CharacterMovementData> charactersToMove;
  bool waitToFinishMovement = false;
  std::vector<CharacterAnimationData> charactersToAnimate;
  std::vector<CharacterCommentData> charactersToComment;
  std::vector<app::CharacterType> charactersToUnplace;
  std::vector<CharacterRotationData> charactersToRotate;
  float time = 0;
  bool continueToNextStep = false;
  std::vector<SfxStepData> soundEffects;
  int newDayNumber = 0;
  int mapIndex = 0;
};

TILVANE_JSON_RECORD(TaskStep) {
  f("type", r.type);
  f("localizationId", r.localizationId);
  f("cameraFollowsObjectPosition", r.cameraFollowsObjectPosition);
  f("cameraReferenceObjectName", r.cameraReferenceObjectName);
  f("cameraCustomPosition", r.cameraCustomPosition);
  f("cameraZoom", r.cameraZoom, json::Check::NonNegative);
  f("skipFadeOut", r.skipFadeOut);
  f("skipFadeIn", r.skipFadeIn);
  f("blackScreenDuration", r.blackScreenDuration, json::Check::NonNegative);
  f("blackScreenTitleLocalizationEntry", r.blackScreenTitleLocalizationEntry);
  f("blackScreenHasCameraSetup", r.blackScreenHasCameraSetup);
  f("blackScreenHasCharacterPlacement", r.blackScreenHasCharacterPlacement);
  f("blackScreenHasCharacterMovement", r.blackScreenHasCharacterMovement);
  f("blackScreenHasCharacterUnplacement", r.blackScreenHasCharacterUnplacement);
  f("blackScreenHasCharacterRotation", r.blackScreenHasCharacterRotation);
  f("blackScreenStopFastForward", r.blackScreenStopFastForward);
  f("delayTime", r.delayTime, json::Check::NonNegative);
  f("taskNumberToShow", r.taskNumberToShow);
  f("referenceObjectName", r.referenceObjectName);
  f("objectsToTransform", r.objectsToTransform);
  f("objectsToTransformData", r.objectsToTransformData);
  f("dialogSteps", r.dialogSteps);
  f("dialogMinimumTime", r.dialogMinimumTime, json::Check::NonNegative);
  f("isDialogBackgroundFullScreen", r.isDialogBackgroundFullScreen);
  f("dialogBackground", r.dialogBackground);
  f("url", r.url);
  f("dialogBackgroundPrefabs", r.dialogBackgroundPrefabs);
  f("charactersToPlace", r.charactersToPlace);
  f("charactersToMove", r.charactersToMove);
  f("waitToFinishMovement", r.waitToFinishMovement);
  f("charactersToAnimate", r.charactersToAnimate);
  f("charactersToComment", r.charactersToComment);
  f("charactersToUnplace", r.charactersToUnplace);
  f("charactersToRotate", r.charactersToRotate);
  f("time", r.time, json::Check::NonNegative);
  f("continueToNextStep", r.continueToNextStep);
  f("soundEffects", r.soundEffects);
  f("newDayNumber", r.newDayNumber);
  f("mapIndex", r.mapIndex, json::Check::NonNegative);
}

// One of the two parts of a task: its price, its coin reward and its steps, played in order.
struct TaskPart {
  int stars = 0;  // stars on the story map, cash on the fashion side
  bool hasCoinReward = false;
  int coinReward = 0;
  bool showTaskListOnFinish = false;
  bool showTaskListOnEnteringMetaWhenAvailable = false;
  std::vector<TaskStep> steps;
};

TILVANE_JSON_RECORD(TaskPart) {
  f("stars", r.stars, json::Check::NonNegative);
  f("hasCoinReward", r.hasCoinReward);
  f("coinReward", r.coinReward, json::Check::NonNegative);
  f("showTaskListOnFinish", r.showTaskListOnFinish);
  f("showTaskListOnEnteringMetaWhenAvailable", r.showTaskListOnEnteringMetaWhenAvailable);
  f("steps", r.steps);
}

struct TaskModel {
  app::LocalizationEntry titleLocalizationEntry;
  int number = 0;  // unique across every task context
  int mapIndex = 0;
  TaskContext context = TaskContext::MetaGameStory;
  std::vector<int> dependencies;  // numbers that must be done before the task is offered
  bool isDoublePart = false;
  bool hideInTaskList = false;
  bool isTheLastOneInTheList = false;
  TaskPart firstPart;
  TaskPart secondPart;
  std::string iconSprite;
  std::string secondIconSprite;
  float customNumberParameter = 0;  // the fashion side reads it as the room to open

  // The object the task's first transformation step changes: the first part's, else the second part's;
  // empty when neither part transforms anything.
  std::string GetObjectToTransformName() const;
};

TILVANE_JSON_RECORD(TaskModel) {
  f("titleLocalizationEntry", r.titleLocalizationEntry);
  f("number", r.number);
  f("mapIndex", r.mapIndex, json::Check::NonNegative);
  f("context", r.context);
  f("dependencies", r.dependencies);
  f("isDoublePart", r.isDoublePart);
  f("hideInTaskList", r.hideInTaskList);
  f("isTheLastOneInTheList", r.isTheLastOneInTheList);
  f("firstPart", r.firstPart);
  f("secondPart", r.secondPart);
  f("iconSprite", r.iconSprite);
  f("secondIconSprite", r.secondIconSprite);
  f("customNumberParameter", r.customNumberParameter);
}

}  // namespace tilvane::meta

TILVANE_JSON_ENUM_RANGE(tilvane::meta::TaskContext, 0, 11)
TILVANE_JSON_ENUM_RANGE(tilvane::meta::TaskStepType, 0, 20)
