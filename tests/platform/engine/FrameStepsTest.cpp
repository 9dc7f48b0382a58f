// The per-frame steps visit only the components whose class has them, in the order the components were
// added; classes are told apart by their index, not by a cast.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Engine.h"
#include "support/HarnessTest.h"

namespace tilvane::engine {
namespace {

using testing::HarnessTest;
using Journal = std::vector<std::string>;

// Holds state and nothing else, as most of a scene's components do.
class Idle final : public Component {
 public:
  int value = 0;
};

class Named : public Component {
 public:
  Named(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

 protected:
  void Note(const char* step) { _journal.push_back(_name + "." + step); }

 private:
  Journal& _journal;
  std::string _name;
};

class Updates : public Named {
 public:
  using Named::Named;

 protected:
  void Update() override { Note("Update"); }
};

// Has the step through its base class.
class UpdatesByInheritance final : public Updates {
 public:
  using Updates::Updates;
};

class LateUpdates final : public Named {
 public:
  using Named::Named;

 protected:
  void LateUpdate() override { Note("LateUpdate"); }
};

class FixedUpdates final : public Named {
 public:
  using Named::Named;

 protected:
  void FixedUpdate() override { Note("FixedUpdate"); }
};

std::size_t Visited(Engine& engine, Engine::FrameStep step) { return engine.ComponentsVisitedBy(step); }

TEST_F(HarnessTest, EachStepVisitsOnlyTheComponentsWhoseClassHasIt) {
  Journal journal;
  Engine& engine = harness.Engine();
  for (int i = 0; i < 500; ++i) GameObject::Create("Idle").AddComponent<Idle>();
  // Inactive ones never run a step, yet leave the lists of the steps their class lacks.
  for (int i = 0; i < 50; ++i) {
    auto& sleeping = GameObject::Create("SleepingIdle");
    sleeping.SetActive(false);
    sleeping.AddComponent<Idle>();
  }
  auto& sleeping = GameObject::Create("Sleeping");
  sleeping.SetActive(false);
  sleeping.AddComponent<Updates>(journal, "s");
  GameObject::Create("U").AddComponent<Updates>(journal, "u");
  GameObject::Create("I").AddComponent<UpdatesByInheritance>(journal, "i");
  GameObject::Create("L").AddComponent<LateUpdates>(journal, "l");
  GameObject::Create("F").AddComponent<FixedUpdates>(journal, "f");
  harness.RunFrames(2);  // each class meets each step once

  struct Row {
    const char* step;
    Engine::FrameStep which;
    std::size_t visited;  // the components whose classes have it
  };
  const Row rows[] = {
      {"Update", Engine::FrameStep::Update, 3},
      {"LateUpdate", Engine::FrameStep::LateUpdate, 1},
      {"FixedUpdate", Engine::FrameStep::FixedUpdate, 1},
  };
  for (const Row& row : rows) EXPECT_EQ(Visited(engine, row.which), row.visited) << row.step;

  // Later components of a class known to lack a step are never listed for it.
  for (int i = 0; i < 100; ++i) GameObject::Create("LateIdle").AddComponent<Idle>();
  for (const Row& row : rows) EXPECT_EQ(Visited(engine, row.which), row.visited) << row.step << ", after more idle components";

  journal.clear();
  harness.RunFrames(3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "u.Update"), 3);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "i.Update"), 3) << "an inherited step still runs";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "l.LateUpdate"), 3);
  EXPECT_GT(std::count(journal.begin(), journal.end(), "f.FixedUpdate"), 0);
}

TEST_F(HarnessTest, StepsRunInTheOrderComponentsWereAddedAmongIdleOnesAndAfterRemovals) {
  Journal journal;
  std::vector<GameObject*> updating;
  for (int i = 0; i < 12; ++i) {
    GameObject::Create("Idle").AddComponent<Idle>();
    auto& go = GameObject::Create("U" + std::to_string(i));
    go.AddComponent<Updates>(journal, std::to_string(i));
    updating.push_back(&go);
  }
  harness.RunFrames(1);
  // Half go, one is disabled for a frame and comes back, and new ones come after the rest.
  for (int i = 0; i < 12; i += 2) Destroy(*updating[static_cast<std::size_t>(i)]);
  updating[3]->GetComponent<Updates>()->SetEnabled(false);
  harness.RunFrames(1);
  updating[3]->GetComponent<Updates>()->SetEnabled(true);
  GameObject::Create("U12").AddComponent<Updates>(journal, "12");
  harness.RunFrames(1);  // the new one starts this frame
  journal.clear();
  harness.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"1.Update", "3.Update", "5.Update", "7.Update", "9.Update", "11.Update", "12.Update"}));
}

// Rests when it has run `runs` times; whoever holds it may wake it.
class Rests final : public Named {
 public:
  Rests(Journal& journal, std::string name, int runs) : Named(journal, std::move(name)), _runs(runs) {}
  void Wake(int runs) {
    _runs = runs;
    WakeUpdates();
  }
  bool Resting() const { return UpdatesResting(); }

 protected:
  void Update() override {
    Note("Update");
    if (--_runs <= 0) RestUpdates();
  }

 private:
  int _runs;
};

// Wakes its sleeper in the frames it is told to.
class Waker final : public Named {
 public:
  Waker(Journal& journal, std::string name) : Named(journal, std::move(name)) {}
  Rests* sleeper = nullptr;
  int wakeInFrame = -1;
  int frame = 0;

 protected:
  void Update() override {
    if (++frame == wakeInFrame && sleeper) sleeper->Wake(1);
  }
};

TEST_F(HarnessTest, AResterIsPassedOverUntilWokenAndThenRunsInItsOldPlace) {
  Journal journal;
  auto& earlyWaker = GameObject::Create("EarlyWaker").AddComponent<Waker>(journal, "early");
  GameObject::Create("Before").AddComponent<Updates>(journal, "before");
  auto& rester = GameObject::Create("Rester").AddComponent<Rests>(journal, "r", 2);
  GameObject::Create("After").AddComponent<Updates>(journal, "after");
  auto& lateWaker = GameObject::Create("LateWaker").AddComponent<Waker>(journal, "late");
  earlyWaker.sleeper = lateWaker.sleeper = &rester;
  harness.RunFrames(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.Update"), 2);
  EXPECT_TRUE(rester.Resting());

  journal.clear();
  harness.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"before.Update", "after.Update", "before.Update", "after.Update", "before.Update",
                              "after.Update"}))
      << "a resting component is not called";

  // Woken before its turn, it runs in that frame, between the same neighbours as before.
  earlyWaker.wakeInFrame = earlyWaker.frame + 1;
  journal.clear();
  harness.RunFrames(2);
  EXPECT_EQ(journal, (Journal{"before.Update", "r.Update", "after.Update", "before.Update", "after.Update"}));

  // Woken after its turn, it runs from the next frame.
  lateWaker.wakeInFrame = lateWaker.frame + 1;
  journal.clear();
  harness.RunFrames(2);
  EXPECT_EQ(journal, (Journal{"before.Update", "after.Update", "before.Update", "r.Update", "after.Update"}));

  // Disabled while resting and enabled again, it still rests until woken.
  rester.SetEnabled(false);
  harness.RunFrames(1);
  rester.SetEnabled(true);
  journal.clear();
  harness.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"before.Update", "after.Update"}));
  EXPECT_EQ(harness.Engine().ComponentsVisitedBy(Engine::FrameStep::Update), 5u)
      << "a resting component keeps its place in the list";
}

struct IShape {
  virtual ~IShape() = default;
  virtual int Corners() const = 0;
};
struct IColoured {
  virtual ~IColoured() = default;
  virtual int Colour() const = 0;
};

// Component is not its first base, so an interface pointer is not the component's address.
class Square final : public IShape, public Component, public IColoured {
 public:
  int Corners() const override { return 4; }
  int Colour() const override { return 7; }
};

class Circle final : public Component, public IColoured {
 public:
  int Colour() const override { return 3; }
};

TEST_F(HarnessTest, ComponentsAreFoundByClassAndByInterfaceAsADynamicCastFindsThem) {
  auto& a = GameObject::Create("A");
  Square& square = a.AddComponent<Square>();
  auto& b = GameObject::Create("B", &a.transform());
  Circle& circle = b.AddComponent<Circle>();
  b.AddComponent<Idle>();
  for (int round = 0; round < 2; ++round) {  // worked out once, then read back
    SCOPED_TRACE(round == 0 ? "first look-up" : "known classes");
    EXPECT_EQ(a.GetComponent<IShape>(), dynamic_cast<IShape*>(&square));
    EXPECT_EQ(a.GetComponent<IColoured>(), dynamic_cast<IColoured*>(&square));
    EXPECT_EQ(a.GetComponent<IColoured>()->Colour(), 7);
    EXPECT_EQ(a.GetComponent<IShape>()->Corners(), 4);
    EXPECT_EQ(b.GetComponent<IShape>(), nullptr);
    EXPECT_EQ(b.GetComponent<IColoured>(), dynamic_cast<IColoured*>(&circle));
    EXPECT_EQ(b.GetComponent<Circle>(), &circle);
    EXPECT_EQ(b.GetComponent<Square>(), nullptr);
    EXPECT_EQ(a.GetComponent<Transform>(), &a.transform());
    EXPECT_EQ(a.GetComponentsInChildren<IColoured>().size(), 2u);
    EXPECT_EQ(harness.Engine().FindObjectsOfType<IColoured>().size(), 2u);
    EXPECT_EQ(ComponentCast<Component>(&circle), &circle);
    EXPECT_EQ(ComponentCast<IShape>(static_cast<const Component*>(&square)), dynamic_cast<const IShape*>(&square));
  }
}

}  // namespace
}  // namespace tilvane::engine
