/*
 * Drives the preview of renovated map objects on a real visit of the map. A test builds a
 * TaskModel, hands it to the preview manager, lets frames pass, and then looks at the objects, the
 * camera, the overlay and the scene state. Starting a preview changes the objects' looks and
 * enters the MapItemPreview state; closing the overlay or leaving that state must undo both. Only
 * one preview runs at a time, so a test has to close the first before it starts another. The
 * flight, zoom, blinking and closing take time, so the checks depend on the seconds run between
 * them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MetaSceneVisit.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "app/services/MapData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "app/states/GameStateManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"
#include "ui/kit/actions/MaterialProperties.h"

namespace tilvane::meta {
namespace {

using ui::GameActions::MaterialProperties;

// A task not yet done that renovates the named objects of a map.
TaskModel Decoration(int number, int mapIndex, std::vector<std::string> objects) {
  // The names arrive by value and are moved into the step, so the caller's strings are untouched.
  // The tests keep the returned task in a local variable, since Preview is given its address.
  TaskModel task;
  task.number = number;
  task.mapIndex = mapIndex;
  TaskStep step;
  step.type = TaskStepType::ObjectTransformation;
  for (std::string& name : objects) step.objectsToTransformData.push_back({std::move(name), false, {}});
  task.firstPart.steps.push_back(std::move(step));
  return task;
}

// The shipped map scene on map 0, idle, with no task done.
class MapItemPreviewTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    // The order matters. The visit gets a moment to open popups of its own, these are closed, and
    // a second passes for their closing. The tutorial flag comes last because MetaSceneData
    // belongs to the scene and exists only after the visit.
    root.StateManager().SetIsFirstEntranceInMeta(false);
    Visit();
    harness.RunFor(0.3);
    InScene<PopupManager>().ClosePopups(true);
    harness.RunFor(1.0);
    // Nothing of the map's own shows up meanwhile.
    InScene<MetaSceneData>().SetIsInTutorial(true);
    preview = &InScene<MapItemPreviewManager>();
  }
  template <class T>
  T& InScene() {
    return scene->Container().Resolve<T>();
  }
  storage::PlayerPrefsManager& Prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }
  engine::Vector2 CameraAt() {
    const engine::Vector3 at = engine::Camera::Main()->transform().Position();
    return {at.x, at.y};
  }
  // Returns null when no overlay is left. One that is being destroyed can still turn up in the
  // search, so it is passed over; otherwise a closed preview could look open.
  MapItemPreviewController* Overlay() {
    for (MapItemPreviewController* overlay : harness.Engine().FindObjectsOfType<MapItemPreviewController>(true))
      if (!overlay->gameObject().IsDestroying()) return overlay;
    return nullptr;
  }

  MapItemPreviewManager* preview = nullptr;
};

TEST_F(MapItemPreviewTest, TheCameraFliesToTheAverageOfTheObjectsAndClosingUndoesThemOnce) {
  ObjectFacade* bench = TaskStepManager::GetObjectFacade("Map0_Bench");
  ObjectFacade* mailbox = TaskStepManager::GetObjectFacade("Map0_Mailbox");
  ASSERT_TRUE(bench && mailbox);
  // The positions are chosen for an easy average: x is (-4 + 6) / 2 = 1 and y is (2 + 8) / 2 = 5,
  // the point the camera must reach.
  bench->transform().SetPosition({-4, 2, 0});
  mailbox->transform().SetPosition({6, 8, 0});
  const TaskModel task = Decoration(101, 0, {"Map0_Bench", "Map0_Mailbox"});
  const int lastDone = Prefs().TasksData->LastDoneTaskNumber();
  int finished = 0;

  ASSERT_TRUE(preview->Preview({&task}, "Garden set", "A bench and a mailbox", [&] { ++finished; }));
  EXPECT_EQ(States().CurrentState(), MetaSceneState::MapItemPreview);
  EXPECT_TRUE(bench->newObject) << "the bench shows its renovated look";
  EXPECT_TRUE(mailbox->newObject);
  EXPECT_FALSE(preview->Preview({&task}, "again", "", {})) << "one preview at a time";
  // The camera is checked at 0.5 s, when it must still be on its way, and at 1.1 s, just after the
  // one-second flight.
  harness.RunFor(0.5);
  EXPECT_NE(CameraAt(), (engine::Vector2{1, 5})) << "the flight takes a second, not half";
  harness.RunFor(0.6);
  EXPECT_NEAR(CameraAt().x, 1.0f, 1e-3f);
  EXPECT_NEAR(CameraAt().y, 5.0f, 1e-3f);

  MapItemPreviewController* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->closeButton->gameObject().ActiveSelf()) << "nothing left to load";
  overlay->closeButton->onClick.Invoke();
  harness.RunFor(1.0);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(finished, 1) << "the caller's end runs once";
  EXPECT_FALSE(bench->newObject) << "the bench is back as it was";
  EXPECT_FALSE(mailbox->newObject);
  EXPECT_TRUE(bench->oldObject);
  EXPECT_FALSE(preview->Close(false)) << "a second close finds no preview";
  EXPECT_EQ(Prefs().TasksData->LastDoneTaskNumber(), lastDone) << "the preview saves nothing";
}

TEST_F(MapItemPreviewTest, AnotherMapIsShownFirstAndThePreviewStartsThere) {
  MapManager& maps = InScene<MapManager>();
  ASSERT_EQ(maps.CurrentMapIndex(), 0);
  const TaskModel task = Decoration(102, 1, {"Map1_Fence"});
  // False does not mean refused in this case. The call sets off the change to map 1, and the
  // preview then starts by itself, which the wait below gives up to 1200 frames.
  EXPECT_FALSE(preview->Preview({&task}, "Pool fence", "", {}));
  EXPECT_NE(States().CurrentState(), MetaSceneState::MapItemPreview) << "nothing starts on the wrong map";
  ASSERT_TRUE(harness.RunUntil([&] { return States().CurrentState() == MetaSceneState::MapItemPreview; }, 1200));
  EXPECT_EQ(maps.CurrentMapIndex(), 1);
  EXPECT_TRUE(preview->IsPreviewing());
}

TEST_F(MapItemPreviewTest, TheBlinkingTaskFlashesItsViewSpritesThatHaveTheFill) {
  // Task 7 renovates the old tree: the look it shows under its view has the map objects' fill; a sprite put
  // beside it without the fill never blinks.
  engine::GameObject* tree = TaskStepManager::GetObject("Map0_OldTree");
  ASSERT_NE(tree, nullptr);
  engine::Transform* view = tree->transform().Find("View");
  ASSERT_NE(view, nullptr);
  // With exactly one child, GetChild(0) is sure to be the look on show.
  ASSERT_EQ(view->ChildCount(), 1) << "the tree shows one look";
  engine::GameObject& look = view->GetChild(0)->gameObject();
  auto* lookSprite = look.GetComponent<engine::SpriteRenderer>();
  auto* fill = look.GetComponent<MaterialProperties>();
  ASSERT_NE(lookSprite, nullptr);
  ASSERT_NE(fill, nullptr);
  // The plain sprite is added before the preview starts, so it is already under the view when the
  // overlay looks for sprites to blink.
  engine::GameObject& trunk = engine::GameObject::Create("Trunk", view);
  trunk.AddComponent<engine::SpriteRenderer>();
  auto& plain = trunk.AddComponent<MaterialProperties>();
  const TaskModel task = Decoration(103, 0, {"Map0_Bench"});

  ASSERT_TRUE(preview->PreviewWithBlink({&task}, "Tree", "", {}, 7, 3.2f));
  EXPECT_FLOAT_EQ(preview->DefaultZoom(), 3.2f);
  harness.Frame();  // the overlay starts
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Overlay()->BlinkRoutineCount(), 2u);
  // Each wait ends on a frame, so each phase starts up to a frame late.
  harness.RunFor(0.25);
  // The phase is on its way up at 0.25 s and back at zero by 0.75 s. The tolerance of 0.05 absorbs
  // the late frames.
  EXPECT_NEAR(fill->GetFloat(MapItemPreviewController::FillPhase), 0.25f, 0.05f);
  EXPECT_NEAR(lookSprite->fill, 0.25f, 0.05f) << "the sprite draws its material's fill";
  harness.RunFor(0.5);
  EXPECT_NEAR(fill->GetFloat(MapItemPreviewController::FillPhase), 0.0f, 0.05f);
  EXPECT_NEAR(lookSprite->fill, 0.0f, 0.05f);
  EXPECT_FALSE(plain.HasFloat(MapItemPreviewController::FillPhase)) << "a sprite without the fill never blinks";
  harness.RunFor(2.0);
  EXPECT_NEAR(engine::Camera::Main()->orthographicSize, 3.2f, 1e-3f) << "the overlay zooms to the preview's zoom";

  EXPECT_FALSE(preview->PreviewWithBlink({&task}, "Tree", "", {}, std::nullopt, 3.0f)) << "one preview at a time";
}

TEST_F(MapItemPreviewTest, LeavingThePreviewStateClosesTheOverlayAndTheMapGoesBackToDefault) {
  const TaskModel task = Decoration(104, 0, {"Map0_Fence"});
  ObjectFacade* fence = TaskStepManager::GetObjectFacade("Map0_Fence");
  ASSERT_TRUE(preview->Preview({&task}, "Fence", "", {}));
  harness.RunFor(1.0);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_EQ(Overlay()->titleText->GetText(), "Fence");
  Overlay()->ClosePopup();
  harness.RunFor(1.0);
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default) << "without the caller's end the map returns to Default";
  EXPECT_FALSE(fence->newObject);

  // The same task is previewed a second time, which also shows that the first closing left the
  // manager ready for use. This time the state is changed directly and the overlay is not touched.
  ASSERT_TRUE(preview->Preview({&task}, "Fence", "", {}));
  harness.RunFor(1.0);
  States().ChangeState(MetaSceneState::Default);
  harness.RunFor(1.0);
  EXPECT_EQ(Overlay(), nullptr) << "any way out of the state closes the overlay";
  EXPECT_FALSE(preview->IsPreviewing());
  EXPECT_FALSE(fence->newObject);
}

TEST_F(MapItemPreviewTest, AnObjectWithVariationsShowsItsFirstLookWithoutAskingForAChoice) {
  const TaskModel task = Decoration(105, 0, {"Map0_Sofa"});
  ObjectFacade* sofa = TaskStepManager::GetObjectFacade("Map0_Sofa");
  ASSERT_TRUE(preview->Preview({&task}, "Sofa", "", {}));
  harness.RunFor(1.0);
  EXPECT_TRUE(harness.Engine().FindObjectsOfType<ObjectVariationsPopupController>().empty())
      << "the choice is the renovating task's";
  // An object with variations shows its new look through newVariationalObject, where the plain
  // objects of the other tests use newObject.
  EXPECT_TRUE(sofa->newVariationalObject) << "the first variation shows";
  ASSERT_TRUE(preview->Close(false));
  harness.RunFor(1.0);
  EXPECT_FALSE(sofa->newVariationalObject);
  EXPECT_TRUE(InScene<app::MapData>().SelectedVariations.empty()) << "no choice waits to be saved";
}

}  // namespace
}  // namespace tilvane::meta
