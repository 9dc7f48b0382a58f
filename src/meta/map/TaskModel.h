// One renovation task and its script: the fields the rest of the game reads of it. The map completes the
// record with the rest of the task's authored fields.
#pragma once
#include <string>
#include <vector>

namespace tilvane::meta {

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

struct TaskStep {
  TaskStepType type = TaskStepType::None;
  std::string url;  // a dialog's remote background, or the address an OpenUrl step opens

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("type", self.type);
    field("url", self.url);
  }
};

// One of the two parts of a task: its steps, played in order.
struct TaskPart {
  std::vector<TaskStep> steps;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("steps", self.steps);
  }
};

struct TaskModel {
  int number = 0;  // unique across every task context
  TaskPart firstPart;
  TaskPart secondPart;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("number", self.number);
    field("firstPart", self.firstPart);
    field("secondPart", self.secondPart);
  }
};

}  // namespace tilvane::meta
