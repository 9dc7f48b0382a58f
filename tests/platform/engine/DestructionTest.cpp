// Destruction at the end of the frame: which callbacks run, in what order, and what the engine still finds
// afterwards, however many objects go at once.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/HarnessTest.h"

namespace tilvane::engine {
namespace {

using testing::HarnessTest;
using Journal = std::vector<std::string>;

// Notes its destruction callbacks and its own end (the C++ destructor) as "<name>.<what>".
class Noting final : public Component {
 public:
  Noting(std::shared_ptr<Journal> journal, std::string name) : _journal(std::move(journal)), _name(std::move(name)) {}
  ~Noting() override { Note("freed"); }
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    Note("Update");
    // Called after the note, so "a.Update" stands in the journal ahead of whatever the callback
    // causes.
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { _journal->push_back(_name + "." + what); }
  // Shared, because the destructor still writes to it: the fixture's own journal member is
  // destroyed before its base class, and a component may live longer than that member.
  std::shared_ptr<Journal> _journal;
  std::string _name;
};

class DestructionTest : public HarnessTest {
 protected:
  GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
    auto& go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go.AddComponent<Noting>(journal, name);
    return go;
  }
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(DestructionTest, CallbacksRunChildrenFirstInCallOrderAndObjectsAreFreedInTheOrderTheyWereMade) {
  auto& a = Make("a");
  auto& b = Make("b");
  Make("b1", &b);
  Make("b2", &b);
  auto& c = Make("c");
  harness.RunFrames(1);
  journal->clear();
  // Destroyed in the reverse of creation order so that the two orders can be told apart: callbacks
  // follow the Destroy calls (c, then b1, b2 and b, then a), while freeing follows creation (a, b,
  // b1, b2, c).
  Destroy(c);
  Destroy(b);
  Destroy(a);
  harness.RunFrames(1);
  // Drops any Update entries of that last frame, leaving only the destruction steps to compare.
  std::erase_if(*journal, [](const std::string& entry) { return entry.ends_with(".Update"); });
  EXPECT_EQ(*journal, (Journal{"c.OnDisable", "c.OnDestroy", "b1.OnDisable", "b1.OnDestroy", "b2.OnDisable", "b2.OnDestroy",
                               "b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy", "a.freed", "b.freed", "b1.freed",
                               "b2.freed", "c.freed"}));
}

TEST_F(DestructionTest, AnObjectDestroyedAlsoWithItsParentInTheSameFrameGoesOnce) {
  for (const bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst ? "the child is destroyed first" : "the parent is destroyed first");
    journal->clear();
    auto& parent = Make("p");
    auto& child = Make("c", &parent);
    harness.RunFrames(1);
    if (childFirst) Destroy(child);
    // Destroying the parent takes the child along, so the child is marked for destruction twice in
    // one frame, yet each callback and the freeing must appear once.
    Destroy(parent);
    if (!childFirst) Destroy(child);
    harness.RunFrames(1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "c.OnDisable"), 1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "c.OnDestroy"), 1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "c.freed"), 1);
    // Nothing survives a round, so the next one can use the same names again.
    EXPECT_EQ(harness.Engine().ObjectCount(), 0u);
  }
}

TEST_F(DestructionTest, AnObjectDestroyedAtOnceDuringTheUpdatesMissesItsOwnAndTheRestStillRun) {
  auto& a = Make("a");
  Make("b");
  auto& c = Make("c");
  Make("d");
  harness.RunFrames(1);
  // Runs in the middle of the update pass, from a's own Update. After that call c no longer
  // exists, so the callback must run in one frame only, as it does here.
  a.GetComponent<Noting>()->onUpdate = [&] { harness.Engine().DestroyImmediate(c); };
  journal->clear();
  harness.RunFrames(1);
  // The notes for c come before b.Update because DestroyImmediate does not wait for the end of the
  // frame. The entry for d shows that removing c does not make the pass skip its neighbour.
  EXPECT_EQ(*journal, (Journal{"a.Update", "c.OnDisable", "c.OnDestroy", "c.freed", "b.Update", "d.Update"}));
}

TEST_F(DestructionTest, AfterManyGoTheRestAreStillFoundAndUpdateInOrder) {
  std::vector<GameObject*> objects;
  // Each object is named after its index, so Find("290") must return objects[290].
  for (int i = 0; i < 300; ++i) objects.push_back(&Make(std::to_string(i)));
  harness.RunFrames(1);
  // Over several frames all but every tenth go, a few at a time and then most at once.
  for (int i = 0; i < 300; ++i)
    if (i % 10 != 0 && i < 30) Destroy(*objects[static_cast<std::size_t>(i)]);
  harness.RunFrames(1);
  Ref<GameObject> late(objects[40]);
  // The first wave removed 27 objects (1 to 29 without 10 and 20); this one removes the other 243
  // at once. Number 40 is a multiple of ten and stays, 41 goes.
  for (int i = 30; i < 300; ++i)
    if (i % 10 != 0) Destroy(*objects[static_cast<std::size_t>(i)]);
  Ref<GameObject> madeWhileGoing(objects[41]);  // a handle made after Destroy still sees the end
  harness.RunFrames(1);
  EXPECT_TRUE(late.IsAlive());
  EXPECT_FALSE(madeWhileGoing.IsAlive());

  Engine& engine = harness.Engine();
  // The multiples of ten from 0 to 290 remain, 30 objects with one Noting each.
  EXPECT_EQ(engine.ObjectCount(), 30u);
  EXPECT_EQ(engine.AllGameObjects().size(), 30u);
  EXPECT_EQ(engine.FindObjectsOfType<Noting>().size(), 30u);
  EXPECT_EQ(engine.Find("290"), objects[290]);
  EXPECT_EQ(engine.Find("291"), nullptr);
  EXPECT_EQ(engine.ComponentsVisitedBy(Engine::FrameStep::Update), 30u);
  auto& newcomer = Make("new");
  EXPECT_EQ(engine.AllGameObjects().back(), &newcomer);
  // Gives the newcomer a frame to start in before the one that is compared.
  harness.RunFrames(1);
  journal->clear();
  harness.RunFrames(1);
  Journal expected;
  for (int i = 0; i < 300; i += 10) expected.push_back(std::to_string(i) + ".Update");
  expected.push_back("new.Update");
  EXPECT_EQ(*journal, expected);
}

}  // namespace
}  // namespace tilvane::engine
