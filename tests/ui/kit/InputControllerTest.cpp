/*
 * Checks how an input area passes pointer events on to an action, to listed components and to the
 * handlers on listed objects. The recorders and the test's own action append to one shared
 * journal, so a single comparison of vectors proves both who was called and in what order. Events
 * are handed straight to the controller's methods, with no frame run and no pointer simulated, so
 * each effect must be there when the call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"
#include "ui/kit/InputController.h"

namespace tilvane::ui {
namespace {

// Records the drags it is handed, under its name.
class DragRecorder final : public engine::Component, public engine::IDragHandler {
 public:
  void OnDrag(const engine::PointerEventData& data) override { journal->push_back(name + " drag " + std::to_string(data.delta.x)); }
  std::string name;
  std::vector<std::string>* journal = nullptr;
};

class ClickRecorder final : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(const engine::PointerEventData&) override { journal->push_back(name + " click"); }
  std::string name;
  std::vector<std::string>* journal = nullptr;
};

class InputControllerTest : public tilvane::testing::HarnessTest {
 protected:
  // Sets the journal straight after adding the component, because the recorders write through that
  // pointer unchecked; an event sent to one without a journal would dereference null.
  template <class T>
  T& Recorder(engine::GameObject& on, const char* name) {
    auto& recorder = on.AddComponent<T>();
    recorder.name = name;
    recorder.journal = &journal;
    return recorder;
  }
  std::vector<std::string> journal;
};

TEST_F(InputControllerTest, ADragReachesTheActionThenTheListedComponentsThenEveryHandlerOfTheListedObjects) {
  auto& area = engine::GameObject::Create("Area").AddComponent<InputController>();
  auto& under = engine::GameObject::Create("Under");
  auto& listed = Recorder<DragRecorder>(engine::GameObject::Create("Listed"), "listed");
  Recorder<DragRecorder>(under, "first");
  Recorder<ClickRecorder>(under, "clickOnly");
  Recorder<DragRecorder>(under, "second");
  auto& clickComponent = Recorder<ClickRecorder>(engine::GameObject::Create("Other"), "clickComponent");
  // `clickComponent` handles no drags and stands ahead of `listed`, so the expected journal also
  // shows that a component of the wrong kind is passed over without ending the walk.
  area.dragForwards = {&clickComponent, &listed};
  area.dragForwardGameObjects = {&under};
  area.SetDragAction([this](engine::Vector2 delta) { journal.push_back("action " + std::to_string(delta.x)); });

  engine::PointerEventData drag;
  drag.delta = {12.5f, -3.0f};
  area.OnDrag(drag);
  // Built by the same conversion the recorders use, so both sides format 12.5 alike. The y of -3
  // is not recorded.
  const std::string d = std::to_string(12.5f);
  EXPECT_EQ(journal, (std::vector<std::string>{"action " + d, "listed drag " + d, "first drag " + d, "second drag " + d}))
      << "the click-only components are skipped";

  journal.clear();
  area.clickForwardGameObjects = {&under};
  area.OnPointerClick({});
  EXPECT_EQ(journal, (std::vector<std::string>{"clickOnly click"})) << "no click action set: only the forward";
}

TEST_F(InputControllerTest, WithNothingSetEveryEventDoesNothing) {
  auto& area = engine::GameObject::Create("Area").AddComponent<InputController>();
  const engine::PointerEventData data;
  area.OnPointerClick(data);
  area.OnBeginDrag(data);
  area.OnDrag(data);
  area.OnEndDrag(data);
  // The counters start after a full round with no actions set, so the single start and stop come
  // from the second round alone.
  int starts = 0;
  int stops = 0;
  area.SetDragStartAction([&] { ++starts; });
  area.SetDragStopAction([&] { ++stops; });
  area.OnBeginDrag(data);
  area.OnEndDrag(data);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace tilvane::ui
