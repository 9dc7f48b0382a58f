/*
 * Plays scripted task parts through the step players, with real characters, map objects and camera
 * but recorded task ends, dialog panels and black screens. A test builds a list of steps, usually
 * closed by a very long delay, and Play hands it to the player, which runs on at once until a step
 * has to wait. The step index then tells how far the script got, and running the harness or
 * calling a recorded hook lets it go on. TaskData is shared by the player, the camera and the map
 * objects, so it is reset before each part. Fast-forward acts through the global time scale and
 * outlasts a single part, so tests that need normal speed again must stop it or see it end.
 */
#include "meta/flow/MetaTaskStepManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/MetaGamePrefabs.h"
#include "meta/flow/DialogSystem.h"
#include "meta/flow/FashionTaskStepManager.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/NewTaskCardManager.h"
#include "meta/map/characters/CharactersManager.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/camera/CameraConstants.h"
#include "meta/map/camera/CameraFixture.h"
#include "meta/map/objects/MapObjectFixture.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/FashionTaskManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/SpawnPointContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/anim/ClipCatalogue.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "storage/MetaGameData.h"
#include "storage/RewardData.h"

namespace tilvane::meta::testing {
namespace {

using app::CharacterType;

// Ends parts as the story task manager would, writing down what it was told.
class RecordingTaskManager final : public MetaTaskManager {
 public:
  // The model is kept as a pointer, so tests can check that the very model being played was
  // reported.
  struct Done {
    const TaskModel* model;
    bool showTaskList;
  };
  // Only writes the call down. Nothing else happens here, so task data found cleared afterwards
  // was cleared by the step player.
  void OnTaskDone(const TaskModel* taskModel, bool showTaskList) override { done.push_back({taskModel, showTaskList}); }
  std::vector<Done> done;
};

class RecordingFashionTasks final : public FashionTaskManager {
 public:
  // The task list choice is dropped; the fashion test asks only whether, and how often, a part
  // ended.
  void OnTaskDone(const TaskModel* taskModel, bool) override { done.push_back(taskModel); }
  std::vector<const TaskModel*> done;
};

class CountingDialogPanels final : public di::IFactory<DialogPanelController*, DialogPanelData> {
 public:
  // Static because the container makes the factory from its type and the test holds no instance.
  // It therefore lasts from test to test and is zeroed in the fixture's constructor.
  static inline int made = 0;
  DialogPanelController* Create(DialogPanelData) override {
    ++made;
    return nullptr;
  }
};

// Keeps the last black screen's hooks so a test can make it go dark and fade away.
class RecordingBlackScreens final
    : public di::IFactory<BlackScreenController*, float, std::string, bool, bool, BlackScreenController::Action,
                          BlackScreenController::Action> {
 public:
  // Static for the same reason as the panel count, and overwritten by each new black screen. The
  // hooks refer to the part being played, so a test calls them only after its own Play.
  static inline std::string title;
  static inline BlackScreenController::Action onBlack;
  static inline BlackScreenController::Action onEnd;
  BlackScreenController* Create(float, std::string t, bool, bool, BlackScreenController::Action dark,
                                BlackScreenController::Action end) override {
    title = std::move(t);
    onBlack = std::move(dark);
    onEnd = std::move(end);
    return nullptr;
  }
};

app::CharacterModel Model(CharacterType type, std::string name) {
  app::CharacterModel model;
  model.type = type;
  model.name = std::move(name);
  model.prefab = "Map/Characters/" + model.name;
  // The clip names must match those the fixture puts in the clip catalogue; standing and walking
  // are all these tests need.
  model.animations = {{app::CharacterAnimation::Stand, {app::AnimationVariation{"", "Stand_loop", ""}}},
                      {app::CharacterAnimation::Walk, {app::AnimationVariation{"", "Walk_loop", ""}}}};
  return model;
}

TaskStep Step(TaskStepType type) {
  TaskStep step;
  step.type = type;
  return step;
}

// A long wait that marks where the script has got to.
TaskStep Hold() {
  // At 100 s it outlasts each test's run. Without it the part would end and the index return to 0,
  // so a finished script could not be told from one that never began.
  TaskStep step = Step(TaskStepType::Delay);
  step.delayTime = 100.0f;
  return step;
}

TaskStep Transformation(std::vector<std::string> names) {
  TaskStep step = Step(TaskStepType::ObjectTransformation);
  // The names are taken by value, so each can be moved into its step.
  for (std::string& name : names) step.objectsToTransformData.push_back({std::move(name), false, {}});
  return step;
}

// The story step player on map 0 of a one-map cohort, with three characters that can walk and comment, map
// objects from the objects' fixture, the name popup's stand-in, and a dialog panel factory that only counts.
class TaskStepManagerTest : public MapObjectTest {
 protected:
  // The order matters: clips are in place before a character can be made, the popup's template is
  // registered before its factory is bound, and the context is started before anything is resolved
  // from it.
  TaskStepManagerTest() {
    anim::ClipCatalogue::SetShared(anim::ClipCatalogue::Parse(
        R"({"clips": {"Stand_loop": {"duration": 1.0, "loop": true}, "Walk_loop": {"duration": 0.5, "loop": true}}})"));
    device::Application::Reset();
    // Only these three can be made. Asking for another character, such as Sandra, gives the tests
    // their case of one that cannot.
    prefabs.mainCharacters = {Model(CharacterType::Morvessa, "Morvessa"), Model(CharacterType::Cat, "Cat"),
                              Model(CharacterType::Arash, "Arash")};
    characters.metaGamePrefabs = &prefabs;
    characters.spawnPointContainer = &spawns;
    characters.playerPrefsManager = prefs.get();
    characters.buildConfigs = &build;
    characters.mapData = &mapData;

    engine::Resources::RegisterTemplate("Test/NameInput", [](engine::GameObject& root) {
      root.AddComponent<NameInputPopupController>();
    });
    di::DiContainer& c = context.Container();
    c.BindFactory<NameInputPopupController::Factory>().FromComponentInNewTemplate("Test/NameInput");
    c.BindFactory<DialogPanelController::Factory>().FromFactory<CountingDialogPanels>();
    c.BindFactory<BlackScreenController::Factory>().FromFactory<RecordingBlackScreens>();
    context.Start();
    CountingDialogPanels::made = 0;
    dialogs.dialogPanelFactory = &c.Resolve<DialogPanelController::Factory>();

    // A scale of 0 stands for the default speed-up, which the tests see as 4. The delays are real
    // seconds: a dialog of five steps takes 0.5 + 5 x 0.2 = 1.5.
    configs.fastForwardTimeScale = 0.0f;
    configs.fastForwardDelayPerDialog = 0.5f;
    configs.fastForwardDelayPerDialogStep = 0.2f;
    configs.fastForwardDelayPerComment = 0.8f;
    build.instagramLink = "https://social.example/tilvane";

    // The player's dependencies are set by hand, with the recording managers in place of the
    // story's. The camera is left out until a test calls MakeCamera.
    player.taskData = &taskData;
    player.coroutineHandler = coroutines;
    player.dialogSystem = &dialogs;
    player.buildConfigs = &build;
    player.playerPrefsManager = prefs.get();
    player.taskConfigs = &configs;
    player.metaTaskManager = &tasks;
    player.charactersManager = &characters;
    player.newTaskCardManager = &cards;
    player.mapAreaManager = &areas;
    player.mapManager = &maps;
    player.nameInputFactory = &c.Resolve<NameInputPopupController::Factory>();
    player.blackScreenFactory = &c.Resolve<BlackScreenController::Factory>();
  }
  ~TaskStepManagerTest() override {
    // Characters are cleared and a frame is run for their destruction while the clips still exist.
    // Clips, time scale and application state are global, so they are put back for the next test.
    characters.ClearCharacters();
    harness.Frame();
    anim::ClipCatalogue::Reset();
    core::Time::SetTimeScale(1.0f);
    device::Application::Reset();
  }

  // Plays `steps` as the first part of task `number`.
  void Play(std::vector<TaskStep> steps, int number = 5) {
    // The reset brings the step index back to 0 but leaves a running fast-forward alone, which is
    // why tests may start it before calling Play. When this returns, the script has already
    // reached its first step that waits, unless looks are still loading.
    taskData.ResetTaskData();
    model.number = number;
    model.firstPart.steps = std::move(steps);
    taskData.TaskModel = &model;
    taskData.TaskPart = &model.firstPart;
    taskData.IsSecondPart = false;
    player.InitializeTask();
  }
  // Counts the steps begun: 0 before the first, 1 while the first plays, 2 once the second has
  // begun. It is 0 again when the part has ended.
  int StepIndex() const { return taskData.CurrentStepIndex; }
  bool Ended() const { return !tasks.done.empty(); }

  // The map camera of the camera's tests: a 720x1280 screen, a view 10 units high, a 40 by 40 box, gliding at
  // 10 units a second (a scripted move lasts at least a second) and zooming at 4 units a second.
  void MakeCamera() {
    // The view is 10 high and 10 x 720 / 1280 = 5.625 wide inside a box of 40 by 40, so the
    // targets used in these tests lie well away from its edges.
    engine::Screen::SetSize(720, 1280);
    CameraBoundary::Reset();
    design.cameraMoveSpeed = 10.0f;
    design.cameraMovementEase = tween::Ease::Linear;
    ui.zoomSpeed = 4.0f;
    auto& box = engine::GameObject::Create("Boundary").AddComponent<engine::BoxCollider2D>();
    box.size = {40.0f, 40.0f};
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &object.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    object.AddComponent<CameraBoundary>();
    auto& move = object.AddComponent<CameraMoveController>();
    move.taskData = &taskData;
    move.mapData = &mapData;
    move.cameraBoundary = &box;
    auto& zoom = object.AddComponent<CameraZoomController>();
    zoom.taskData = &taskData;
    zoom.uiConfig = &ui;
    zoom.readTouchPinch = false;
    auto& motion = object.AddComponent<CameraMotionController>();
    motion.taskData = &taskData;
    motion.designConfigs = &design;
    motion.stateHost = &cameraHost;
    // A first frame lets the new components start; the zoom is set after it so that starting up
    // cannot overwrite the value. Actual and ideal zoom are both 5, so the camera begins at rest.
    harness.Frame();
    zoom.SetZoomAmount(5.0f);
    zoom.SetIdealZoomAmount(5.0f);
    harness.Frame();
    player.cameraMotionController = &motion;
  }
  engine::Vector3 CameraAt() const { return camera->transform().Position(); }

  // Two maps for the player's cohort, map 0 shown.
  void MakeTwoMaps() {
    app::MapCohort cohort;
    cohort.cohort = "Default";
    cohort.useInDefaultCohort = true;
    cohort.maps.resize(2);
    twoMaps.mapCohorts = {cohort};
    // Assigned over the existing member, so the pointer the player already holds stays valid.
    maps = MapManager(&twoMaps, &mapData, prefs.get(), {}, nullptr);
  }

  // An object that appears in its first renovation and disappears in its second, which take 1 s and 3 s.
  ObjectFacade& TwoStepObject(const std::string& name) {
    // The looks are registered before the object is made, since the object loads them by name.
    // Keeping the two durations apart lets a test tell from the time alone which renovation
    // played.
    RegisterLooks(name, 0);
    ObjectFacade& object = MakeObject(name, app::TransformationType::AppearAndThenDisappear);
    object.transformationController->appearTransitionDuration = 1.0f;
    object.transformationController->disappearTransitionDuration = 3.0f;
    harness.Frame();
    return object;
  }

  app::DesignConfigs design;
  app::UIConfig ui;
  FakeCameraStateHost cameraHost;
  engine::Camera* camera = nullptr;
  app::MapObjectsContainer twoMaps;
  app::MetaGamePrefabs prefabs;
  SpawnPointContainer spawns;
  app::BuildConfigs build;
  TaskConfigs configs;
  CharactersManager characters;
  RecordingTaskManager tasks;
  NewTaskCardManager cards;
  MapAreaManager areas;
  // With no map container this manager serves the tests that stay on map 0; MakeTwoMaps replaces
  // it.
  MapManager maps{nullptr, &mapData, prefs.get(), {}, nullptr};
  DialogSystem dialogs;
  di::Context context;
  // Declared after the managers, dialogs and context it points to, so it is destroyed before them.
  MetaTaskStepManager player;
  TaskModel model;
};

TEST_F(TaskStepManagerTest, EveryLookThePartTransformsIsLoadedBeforeItsFirstStep) {
  ObjectFacade& sofa = TwoStepObject("Sofa");
  // Starts at -1 because 0 is the expected answer; a load that never reported its end would leave
  // it at -1.
  int stepAtLoadEnd = -1;
  taskData.OnLoadingObjectComplete.Add([&] { stepAtLoadEnd = StepIndex(); });
  ASSERT_FALSE(sofa.NewObjectLoaded) << "nothing is loaded before the task";

  // The long delay comes first, so the step that transforms the sofa is never reached and only
  // loading ahead can bring in its new look.
  Play({Hold(), Transformation({"Missing", "Sofa"})});
  harness.RunFrames(2);
  EXPECT_EQ(StepIndex(), 1);
  EXPECT_EQ(stepAtLoadEnd, 0) << "the load ends before the first step plays";
  EXPECT_TRUE(sofa.NewObjectLoaded) << "the renovated look waits loaded for the second step";
  // If the missing object were left in the count, the load would never end and the part would
  // never begin.
  EXPECT_EQ(player.NumberOfObjectsToLoad(), 0) << "the missing object counted as loaded";
}

TEST_F(TaskStepManagerTest, APartWithNoStepsEndsAtOnceWithItsTaskListChoice) {
  model.firstPart.showTaskListOnFinish = true;
  Play({});
  ASSERT_EQ(tasks.done.size(), 1u);
  EXPECT_EQ(tasks.done[0].model, &model);
  EXPECT_TRUE(tasks.done[0].showTaskList);
  // The recording manager touches nothing, so this is the player's own clean-up.
  EXPECT_EQ(taskData.TaskModel, nullptr) << "the task data is cleared for the next part";
  EXPECT_EQ(StepIndex(), 0);
}

TEST_F(TaskStepManagerTest, APartOnAnotherMapPlaysThereAndAScriptedSwitchKeepsTheFastForwardPaused) {
  MakeTwoMaps();
  std::vector<std::string> order;
  mapData.OnMapChanged.Add([&] { order.push_back("map " + std::to_string(maps.CurrentMapIndex())); });
  taskData.OnLoadingObjectComplete.Add([&] { order.push_back("loaded"); });
  model.mapIndex = 1;
  Play({Hold()});
  // No frame has run since Play, so the switch, the load and the first step all happened within
  // the call.
  EXPECT_EQ(order, (std::vector<std::string>{"map 1", "loaded"})) << "the map is switched before the part loads";
  EXPECT_EQ(prefs->MetaGameData->ActiveMapIndex(), 1) << "saved";
  EXPECT_EQ(StepIndex(), 1);

  TaskStep back = Step(TaskStepType::SwitchMap);
  back.mapIndex = 0;
  player.StartFastForward();
  // The model still asks for map 1, which is already shown, so this part starts there and its own
  // first step switches back to map 0.
  Play({back, Hold()});
  EXPECT_EQ(StepIndex(), 2);
  EXPECT_EQ(maps.CurrentMapIndex(), 0);
  EXPECT_TRUE(taskData.IsFastForwardPaused()) << "the map shown anew plays at normal speed";
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f);
}

TEST_F(TaskStepManagerTest, ACameraStepGlidesToItsObjectOrJumpsBehindABlackScreen) {
  MakeCamera();
  engine::GameObject::Create("Well").transform().SetPosition({3.0f, 4.0f, 0.0f});
  TaskStep glide = Step(TaskStepType::CameraSetup);
  glide.cameraFollowsObjectPosition = true;
  glide.cameraReferenceObjectName = "Well";
  glide.cameraZoom = 4.0f;
  taskData.IsCameraLocked = true;  // as in the task state: the step ignores the lock
  // The well is 5 units away, half a second at 10 units a second, but a scripted move takes at
  // least a second. The zoom from 5 to 4 needs only 0.25 s, so the move decides: still going at
  // 0.5 s, over at 1.2 s.
  Play({glide, Hold()});
  harness.RunFor(0.5);
  EXPECT_EQ(StepIndex(), 1) << "still gliding";
  harness.RunFor(0.7);
  EXPECT_EQ(StepIndex(), 2);
  EXPECT_NEAR(CameraAt().x, 3.0f, 1e-3f);
  EXPECT_NEAR(CameraAt().y, 4.0f, 1e-3f);
  EXPECT_NEAR(camera->orthographicSize, 4.0f, 1e-3f);

  TaskStep jump = Step(TaskStepType::BlackScreen);
  jump.blackScreenHasCameraSetup = true;
  jump.cameraFollowsObjectPosition = true;
  jump.cameraReferenceObjectName = "Gone";  // missing: the step's own position stands in
  jump.cameraCustomPosition = {-2.0f, 1.0f};
  jump.cameraZoom = 5.0f;
  Play({jump, Hold()});
  // The test plays the black screen itself: this hook is the moment of full darkness, when the
  // camera may jump unseen, and the end hook is what moves the script on.
  RecordingBlackScreens::onBlack();
  EXPECT_NEAR(CameraAt().x, -2.0f, 1e-3f) << "at once, while the screen is black";
  EXPECT_NEAR(CameraAt().y, 1.0f, 1e-3f);
  EXPECT_EQ(StepIndex(), 1) << "the black screen moves on when it has faded";
  RecordingBlackScreens::onEnd();
  EXPECT_EQ(StepIndex(), 2);
}

TEST_F(TaskStepManagerTest, AWaitedWalkGoesOnWhenTheLastOfThreeWalkersArrives) {
  // Walkers at 2 units a second over 1, 2 and 3 units arrive after 0.5, 1 and 1.5 seconds.
  auto walk = [](CharacterType type, float distance) {
    CharacterMovementData data;
    data.characterType = type;
    data.startFromFirstWaypoint = true;
    data.waypoints = {{{0.0f, 0.0f, -25.0f}}, {{distance, 0.0f, -25.0f}}};
    return data;
  };
  for (const bool wait : {true, false}) {
    SCOPED_TRACE(wait ? "waiting" : "not waiting");
    tasks.done.clear();
    TaskStep movement = Step(TaskStepType::CharacterMovement);
    movement.waitToFinishMovement = wait;
    movement.charactersToMove = {walk(CharacterType::Morvessa, 1.0f), walk(CharacterType::Cat, 2.0f),
                                 walk(CharacterType::Arash, 3.0f)};
    Play({movement, Hold()});
    if (!wait) {
      EXPECT_EQ(StepIndex(), 2) << "without waiting the script goes on at once";
      continue;
    }
    // At 1.2 s the walks of 0.5 s and 1 s are over and the count has dropped from 3 to 1. At 1.7 s
    // the third is in as well and the count reaches 0.
    harness.RunFor(1.2);
    EXPECT_EQ(StepIndex(), 1) << "two of three have arrived";
    EXPECT_EQ(player.CharacterMovementCallbackCount(), 1);
    harness.RunFor(0.5);
    EXPECT_EQ(StepIndex(), 2) << "the third has arrived";
    EXPECT_EQ(player.CharacterMovementCallbackCount(), 0);
  }
}

TEST_F(TaskStepManagerTest, ACommentStepWaitsForTheFirstListedBubbleOnlyWhenItHasOne) {
  auto comment = [](CharacterType type) {
    CharacterCommentData data;
    data.characterType = type;
    data.text.defaultValue = "Hm.";
    return data;
  };
  struct Case {
    const char* name;
    std::vector<CharacterCommentData> comments;
    bool continueToNextStep;
    int stepAtOnce;
  };
  // The last number is the step index right after Play: 1 means the comment step is waiting, 2
  // that the long delay has begun. Sandra is not among the fixture's characters, so she has no
  // bubble to wait for.
  const Case cases[] = {
      {"waits for the first bubble", {comment(CharacterType::Cat), comment(CharacterType::Morvessa)}, false, 1},
      {"goes on while the bubbles show", {comment(CharacterType::Cat), comment(CharacterType::Morvessa)}, true, 2},
      {"no bubble to wait for", {}, false, 2},
      {"the first character cannot be made", {comment(CharacterType::Sandra)}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskStep step = Step(TaskStepType::CharacterComment);
    step.charactersToComment = c.comments;
    step.continueToNextStep = c.continueToNextStep;
    step.time = 1.0f;
    Play({step, Hold()});
    EXPECT_EQ(StepIndex(), c.stepAtOnce);
    // Also matters for the cases already at 2: a bubble that moved the script on a second time
    // when it closed would end the delay and the index would no longer be 2.
    harness.RunFor(1.6);  // a bubble fades in, stays a second and fades out
    EXPECT_EQ(StepIndex(), 2);
  }
}

TEST_F(TaskStepManagerTest, StepsWithNothingToWaitForGoOnAtOnce) {
  TaskStep comment = Step(TaskStepType::CharacterComment);
  TaskStep turn = Step(TaskStepType::CharacterRotation);
  // The cat behind the None entry could really turn, so the case shows that a valid second entry
  // does not make the step wait.
  turn.charactersToRotate = {{CharacterType::None, 90.0f}, {CharacterType::Cat, 90.0f}};
  TaskStep walk = Step(TaskStepType::CharacterMovement);
  walk.waitToFinishMovement = true;
  const struct {
    const char* name;
    TaskStep step;
  } cases[] = {
      {"a comment step with no entries", comment},
      {"a waiting turn whose first entry is None", turn},
      {"a waited walk with no walkers", walk},
      {"a transformation with no objects", Transformation({})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Play({c.step, Hold()});
    // No time has run since Play, so each of these steps finished inside the call itself.
    EXPECT_EQ(StepIndex(), 2);
    EXPECT_EQ(player.NumberOfObjectsToTransform(), 0);
  }
}

TEST_F(TaskStepManagerTest, AnObjectRenovatedTwiceByOneTaskIsFirstAppearedThenTakenAway) {
  // Both renovations of the sofa belong to the running task 5, in two steps: the first plays as the first
  // renovation (appear, 1 s), the second as the second (disappear, 3 s).
  TwoStepObject("Sofa");
  taskData.ObjectNameToRelatedTasks["Sofa"] = {{5, false}, {5, true}};
  Play({Transformation({"Sofa"}), Transformation({"Sofa"}), Hold()});
  harness.RunFrames(1);
  EXPECT_EQ(StepIndex(), 1);
  harness.RunFor(1.1);
  EXPECT_EQ(StepIndex(), 2) << "the appearance took its second";
  // The second step has now played for more than the 1 s of an appearance. Had the first
  // renovation been repeated, the index would already be 3; the disappearance still has nearly 2 s
  // to go.
  harness.RunFor(1.1);
  EXPECT_EQ(StepIndex(), 2) << "the second renovation is the longer disappearance";
  harness.RunFor(2.0);
  EXPECT_EQ(StepIndex(), 3);
  // The session's record holds the number of the task that last renovated the object.
  EXPECT_EQ(taskData.ObjectNameToRelatedDoneTasksInSession.at("Sofa"), 5);
}

TEST_F(TaskStepManagerTest, ATransformationWithAMissingObjectFirstEndsWhenTheRealOneDoes) {
  TwoStepObject("Sofa");
  // The missing object is listed first on purpose: if objects were counted one by one as they were
  // met, it would bring the count back to 0 and end the step before the sofa began.
  Play({Transformation({"Missing", "Sofa"}), Hold()});
  harness.RunFrames(1);
  EXPECT_EQ(StepIndex(), 1) << "the missing object alone does not end the step";
  EXPECT_EQ(player.NumberOfObjectsToTransform(), 1);
  harness.RunFor(1.1);
  EXPECT_EQ(StepIndex(), 2);
  EXPECT_EQ(player.NumberOfObjectsToTransform(), 0);
}

TEST_F(TaskStepManagerTest, ANamePopupEndsTheFastForwardForTheRestOfThePart) {
  // Each kind of name step is paired with the kind of popup it should open.
  for (const auto& [type, asked] : {std::pair{TaskStepType::NamePopup, NameInputType::Player},
                                    std::pair{TaskStepType::CatNamePopup, NameInputType::Cat}}) {
    SCOPED_TRACE(static_cast<int>(type));
    player.StartFastForward();
    EXPECT_FLOAT_EQ(core::Time::TimeScale(), 4.0f) << "a scale of 0 plays four times faster";
    Play({Step(type), Hold()});
    EXPECT_TRUE(taskData.IsFastForwardPaused());
    EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f) << "the popup is read at normal speed";
    const auto popups = engine::Engine::Current().FindObjectsOfType<NameInputPopupController>();
    ASSERT_EQ(popups.size(), 1u);
    NameInputPopupController* popup = popups.front();
    EXPECT_EQ(popup->Type(), asked);
    EXPECT_TRUE(popup->IsInTask());
    EXPECT_FALSE(popup->IsForce());

    // Raises the close event directly, so the script moves on without any name being typed or
    // stored.
    popup->Closed.Invoke();
    EXPECT_EQ(StepIndex(), 2);
    EXPECT_FALSE(taskData.IsInFastForward());
    EXPECT_FALSE(taskData.IsFastForwardPaused());
    // The fast-forward ended with the popup rather than staying paused, so resuming finds nothing
    // to resume.
    player.ResumeFastForward();
    EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f) << "nothing brings the fast-forward back";
    // The popup is removed and a frame run so that the next round again finds exactly one.
    engine::Destroy(popup->gameObject());
    harness.Frame();
  }
}

TEST_F(TaskStepManagerTest, ALongTitledBlackScreenIsReadAtNormalSpeedAndEndsTheFastForward) {
  struct Case {
    const char* name;
    std::string title;
    float duration;
    bool stopFastForward;
    bool paused;
  };
  // A title over a walk pauses the fast-forward from 3 s upwards: 3.0 does, 2.9 does not, and
  // without a title the length does not matter. The stop flag does it alone, even for half a
  // second.
  const Case cases[] = {
      {"a title held three seconds over a walk", "Next morning", 3.0f, false, true},
      {"a title held a little less", "Next morning", 2.9f, false, false},
      {"no title", "", 3.0f, false, false},
      {"told to stop the fast-forward", "", 0.5f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskStep screen = Step(TaskStepType::BlackScreen);
    screen.blackScreenTitleLocalizationEntry.defaultValue = c.title;
    screen.blackScreenDuration = c.duration;
    screen.blackScreenHasCharacterMovement = true;  // with nobody to walk
    screen.blackScreenStopFastForward = c.stopFastForward;
    player.StartFastForward();
    Play({screen, Hold()});
    EXPECT_EQ(RecordingBlackScreens::title, c.title);
    EXPECT_EQ(taskData.IsFastForwardPaused(), c.paused);
    // Holds for the unpaused cases too: there the speed-up is only lifted while the screen is up
    // and returns to 4 when it ends.
    EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f) << "a black screen always plays at normal speed";
    RecordingBlackScreens::onBlack();
    EXPECT_EQ(StepIndex(), 1) << "the script goes on when the screen has faded away";
    RecordingBlackScreens::onEnd();
    EXPECT_EQ(StepIndex(), 2);
    EXPECT_EQ(taskData.IsInFastForward(), !c.paused) << "a paused fast-forward ends with the screen";
    EXPECT_FLOAT_EQ(core::Time::TimeScale(), c.paused ? 1.0f : 4.0f);
  }
}

TEST_F(TaskStepManagerTest, AWalkWaitedForBehindABlackScreenMovesTheScriptOnWhenTheWalkerArrives) {
  TaskStep screen = Step(TaskStepType::BlackScreen);
  screen.blackScreenHasCharacterMovement = true;
  screen.waitToFinishMovement = true;
  CharacterMovementData walk;
  walk.characterType = CharacterType::Cat;
  walk.startFromFirstWaypoint = true;
  walk.waypoints = {{{0.0f, 0.0f, -25.0f}}, {{2.0f, 0.0f, -25.0f}}};  // one second
  screen.charactersToMove = {walk};
  Play({screen, Hold()});
  // Both hooks are called with no time between them, so the walker has only just set out when the
  // screen is gone; only the arrival may move the script on.
  RecordingBlackScreens::onBlack();
  RecordingBlackScreens::onEnd();
  EXPECT_EQ(StepIndex(), 1) << "the fade does not move on";
  harness.RunFor(1.1);
  EXPECT_EQ(StepIndex(), 2);
}

TEST_F(TaskStepManagerTest, AFastForwardedDialogShowsNoPanelAndWaitsItsLinesInRealTime) {
  TaskStep dialog = Step(TaskStepType::Dialog);
  // Five empty lines are enough, because the wait depends only on how many there are.
  dialog.dialogSteps.resize(5);
  player.StartFastForward();
  Play({dialog, Hold()});
  harness.RunFor(1.4);
  EXPECT_EQ(StepIndex(), 1) << "0.5 + 5 x 0.2 s of real time have not passed, though 4 x 1.4 s of game time have";
  harness.RunFor(0.2);
  EXPECT_EQ(StepIndex(), 2);
  EXPECT_EQ(CountingDialogPanels::made, 0);

  // The fast-forward is still running after the first part and would skip the panel again, so it
  // is stopped by hand.
  player.StopFastForward();
  Play({dialog});
  EXPECT_EQ(CountingDialogPanels::made, 1) << "at normal speed the conversation shows";
}

TEST_F(TaskStepManagerTest, OnlyWebAddressesAreOpenedAndTheScriptGoesOnEitherWay) {
  const struct {
    TaskStepType type;
    std::string address;
    bool opened;
  } cases[] = {
      {TaskStepType::OpenUrl, "https://shop.example/sale", true},
      {TaskStepType::OpenUrl, "HTTP://shop.example/", true},
      {TaskStepType::OpenUrl, "file:///home/player/.ssh/id_rsa", false},
      {TaskStepType::OpenUrl, "mailto:someone@example.com", false},
      {TaskStepType::OpenUrl, "", false},
      {TaskStepType::Instagram, "javascript:alert(1)", false},
      {TaskStepType::Instagram, "https://social.example/tilvane", true},
  };
  auto& logged = CaptureLog();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    // Opened pages and log lines are cleared for each round, so the counts below belong to one
    // address alone.
    device::Application::Reset();
    logged.clear();
    TaskStep step = Step(c.type);
    // Each step type reads its address from its own place, the step or the build settings; filling
    // both lets one loop serve the two.
    step.url = c.address;
    build.instagramLink = c.address;
    player.StartFastForward();
    Play({step, Hold()});
    EXPECT_EQ(StepIndex(), 2);
    EXPECT_FALSE(taskData.IsInFastForward()) << "leaving the game for a page ends the fast-forward";
    EXPECT_EQ(device::Application::OpenedURLs().size(), c.opened ? 1u : 0u);
    const bool refusedLogged =
        std::any_of(logged.begin(), logged.end(), [](const std::string& m) { return m.find("refused") != std::string::npos; });
    EXPECT_EQ(refusedLogged, !c.opened);
  }
  // Read once after the loop, so it shows that the Instagram steps leave the reward marked as
  // received, not which of the two rounds did it.
  EXPECT_TRUE(prefs->RewardData->HasReceivedInstagramReward());
}

TEST_F(TaskStepManagerTest, PauseAndResumeKeepTheFastForwardUntilItStops) {
  player.StartFastForward();
  player.PauseFastForward();
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f);
  player.ResumeFastForward();
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 4.0f);
  // Changed while the fast-forward runs: the next resume reads the settings afresh and uses 2.5 in
  // place of the default 4.
  configs.fastForwardTimeScale = 2.5f;
  player.ResumeFastForward();
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 2.5f);
  player.StopFastForward();
  player.ResumeFastForward();
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(taskData.IsInFastForward());

  // Without settings there is no scale to read, and starting must leave the time scale at 1.
  player.taskConfigs = nullptr;
  player.StartFastForward();
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f) << "no settings, no speed-up";
}

TEST_F(TaskStepManagerTest, AStepTypeOutsideTheKnownOnesIsAnError) {
  // The exception comes out of Play itself, because the first step is played within the call.
  EXPECT_THROW(Play({Step(TaskStepType::None)}), std::out_of_range);
  EXPECT_THROW(Play({Step(static_cast<TaskStepType>(21))}), std::out_of_range);
}

TEST_F(TaskStepManagerTest, TheFashionPlayerZoomsItsOwnCameraAndStopsWhereTheStoryMapsStepsWouldPlay) {
  MakeCamera();
  // MakeCamera builds the story map's camera. With the zoom controller gone, the fashion player
  // has to change the camera's size itself; the frame after it completes the removal.
  engine::Destroy(*camera->gameObject().GetComponent<CameraZoomController>());  // the fashion room has none
  harness.Frame();
  RecordingFashionTasks fashionTasks;
  FashionTaskStepManager fashion;
  fashion.taskData = &taskData;
  fashion.coroutineHandler = coroutines;
  fashion.cameraMotionController = player.cameraMotionController;
  fashion.taskConfigs = &configs;
  fashion.fashionTaskManager = &fashionTasks;
  // Half the story camera's speed of 4. From 5 to 3 takes 1 s here but would take 0.5 s there, so
  // the check at 0.9 s tells which speed was used.
  fashion.fashionSceneCameraZoomSpeed = 2.0f;
  int resets = 0;
  fashion.resetAllAnimations = [&] { ++resets; };

  TaskStep look = Step(TaskStepType::CameraSetup);
  look.cameraCustomPosition = {1.0f, 1.0f};
  look.cameraZoom = 3.0f;
  model.context = TaskContext::FashionGame;
  model.firstPart.steps = {look, Step(TaskStepType::CharacterPlacement)};
  taskData.TaskModel = &model;
  taskData.TaskPart = &model.firstPart;
  fashion.InitializeTask();
  harness.RunFor(0.9);
  EXPECT_GT(camera->orthographicSize, 3.0f) << "5 to 3 at 2 units a second takes a second";
  harness.RunFor(0.2);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.0f);
  harness.RunFor(5.0);
  // The placement step is counted as begun but is never finished, so the part does not report its
  // end however long the harness runs.
  EXPECT_EQ(StepIndex(), 2) << "no character steps here: the script stops";
  EXPECT_TRUE(fashionTasks.done.empty());
  // One for the camera step and one for the placement step, although the latter plays nothing.
  EXPECT_EQ(resets, 2) << "each step starts from the figures' first poses";

  TaskStep room = Step(TaskStepType::SwitchMap);
  room.mapIndex = 3;
  model.firstPart.steps = {room};
  // This test does not go through Play, so the index of 2 left by the stopped script has to be
  // reset by hand before the new part.
  taskData.ResetTaskData();
  taskData.TaskModel = &model;
  taskData.TaskPart = &model.firstPart;
  fashion.InitializeTask();
  ASSERT_EQ(fashionTasks.done.size(), 1u) << "a map switch goes on at once";
  // The part is already over, yet the camera goes on widening and gliding from x = 1 back to the
  // middle, so the view is checked only after that has had its time.
  harness.RunFor(3.1);
  EXPECT_FLOAT_EQ(camera->orthographicSize, CameraConstants::MaxZoom2) << "the room's widest view again";
  EXPECT_NEAR(CameraAt().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tilvane::meta::testing
