/*
 * Runs the engine frame by frame through the harness and checks callback order, logged exceptions,
 * destruction, lookups, templates, scene loading and reparenting. Recorder components append their
 * callbacks to a journal shared with the test, which then compares or counts its entries. Thrower
 * and StepCounter work as a pair, the first failing in a step and the second proving that the step
 * still reached it. Some callbacks run directly inside AddComponent and SetActive while others
 * wait for a frame, so the place of each RunFrames call decides what the next checks may expect.
 */
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "support/HarnessTest.h"

namespace tilvane::engine {
namespace {

using testing::HarnessTest;

// Records every callback into a shared journal as "<name>.<callback>".
class Recorder : public Component {
 public:
  // The journal is shared: the engine outlives a test's locals and still reports OnDestroy at tear-down.
  Recorder(std::shared_ptr<std::vector<std::string>> journal, std::string name) : _journal(std::move(journal)), _name(std::move(name)) {}
  // Public so that a test can set it through the reference AddComponent returns, before the first
  // frame runs.
  bool throwInUpdate = false;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the throw, so the journal shows the call even when it fails.
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { _journal->push_back(_name + "." + what); }
  std::shared_ptr<std::vector<std::string>> _journal;
  std::string _name;
};

using Journal = std::vector<std::string>;

// Compares whole entries, so "a.Update" does not count "a.LateUpdate". The cast lets the result be
// compared with plain int literals without mixing signed and unsigned.
int CountOf(const Journal& j, const std::string& entry) { return static_cast<int>(std::count(j.begin(), j.end(), entry)); }

TEST_F(HarnessTest, ComponentsAwakeEnableAndStartOnceBeforeTheirFirstUpdate) {
  auto journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  auto& go = GameObject::Create("A");
  go.AddComponent<Recorder>(journalPtr, "a");
  // On an active object both callbacks have run by the time AddComponent returns, while Start
  // waits for a frame.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
  harness.RunFrames(3);
  EXPECT_EQ(CountOf(journal, "a.Awake"), 1);
  EXPECT_EQ(CountOf(journal, "a.OnEnable"), 1);
  EXPECT_EQ(CountOf(journal, "a.Start"), 1);
  EXPECT_EQ(CountOf(journal, "a.Update"), 3);
  auto start = std::find(journal.begin(), journal.end(), "a.Start");
  auto update = std::find(journal.begin(), journal.end(), "a.Update");
  // The iterators compare by position in the journal. A missing Start would leave its iterator at
  // the end and fail here as well.
  EXPECT_LT(start, update);
}

TEST_F(HarnessTest, InactiveObjectsWaitForAwakeAndDisablingCallsOnDisable) {
  auto journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  auto& go = GameObject::Create("A");
  // Switched off before the component is added, so that AddComponent raises neither Awake nor
  // OnEnable.
  go.SetActive(false);
  go.AddComponent<Recorder>(journalPtr, "a");
  harness.RunFrames(2);
  EXPECT_TRUE(journal.empty());
  go.SetActive(true);
  harness.RunFrames(1);
  // Off and on again between two frames still gives one OnDisable and one OnEnable. The frame
  // after goes straight to Update, because Awake and Start are not repeated.
  go.SetActive(false);
  go.SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable",
                              "a.Update", "a.LateUpdate"}));
}

TEST_F(HarnessTest, AnExceptionInOneUpdateIsLoggedAndLaterComponentsStillUpdate) {
  auto journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  core::LogCapture log;
  GameObject::Create("A").AddComponent<Recorder>(journalPtr, "a").throwInUpdate = true;
  GameObject::Create("B").AddComponent<Recorder>(journalPtr, "b");
  harness.RunFrames(1);
  EXPECT_EQ(CountOf(journal, "b.Update"), 1);
  // The component that threw is not switched off: it still gets its LateUpdate in the same frame.
  EXPECT_EQ(CountOf(journal, "a.LateUpdate"), 1);
  EXPECT_TRUE(log.Contains("Exception in Recorder.Update on \"A\": boom"));
}

// Throws from every step, a standard exception or something else, with the step's name.
class Thrower : public Component {
 public:
  // True throws a std::runtime_error whose text is the step's name. False throws an int, which a
  // handler for std::exception does not catch and which has no message to log.
  explicit Thrower(bool standard) : _standard(standard) {}

 protected:
  void Update() override { Throw("Update"); }
  void LateUpdate() override { Throw("LateUpdate"); }
  void FixedUpdate() override { Throw("FixedUpdate"); }

 private:
  void Throw(const char* step) {
    if (_standard) throw std::runtime_error(step);
    throw 7;
  }
  bool _standard;
};

// Counts each step it is given, to show a step reaches the component after one that threw in it.
class StepCounter : public Component {
 public:
  int updates = 0, lateUpdates = 0, fixedUpdates = 0;

 protected:
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

TEST_F(HarnessTest, AThrowInAnyStepIsLoggedUnderThatStepAndTheNextComponentStillTakesIt) {
  core::LogCapture log;
  GameObject::Create("S").AddComponent<Thrower>(true);
  GameObject::Create("P").AddComponent<Thrower>(false);
  // Created after both throwers, so its counts show that neither kind of throw ended the step
  // early.
  auto& counter = GameObject::Create("C").AddComponent<StepCounter>();
  harness.RunFrames(10);
  EXPECT_EQ(counter.updates, 10);
  EXPECT_EQ(counter.lateUpdates, 10);
  // The number of fixed steps is not tied to the number of frames, so only their presence is
  // checked.
  EXPECT_GT(counter.fixedUpdates, 0);
  for (const char* step : {"Update", "LateUpdate", "FixedUpdate"}) {
    SCOPED_TRACE(step);
    const std::string s(step);
    // For "Update" this looks for: Exception in Thrower.Update on "S": Update. The last word is
    // the exception's own text.
    EXPECT_TRUE(log.Contains("Exception in Thrower." + s + " on \"S\": " + s));
    EXPECT_TRUE(log.Contains("Unknown exception in Thrower." + s + " on \"P\""));
  }
}

TEST_F(HarnessTest, DestroyTakesEffectAtTheEndOfTheFrameAndTheHandleThenReportsDead) {
  auto journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  auto& parent = GameObject::Create("P");
  auto& child = GameObject::Create("C", &parent.transform());
  child.AddComponent<Recorder>(journalPtr, "c");
  // The handles can still be asked after destruction, when the plain references would dangle.
  Ref<GameObject> parentRef(parent), childRef(child);
  harness.RunFrames(1);

  Destroy(parent);
  EXPECT_TRUE(parentRef.IsAlive());
  EXPECT_EQ(CountOf(journal, "c.OnDestroy"), 0);
  harness.RunFrames(1);
  EXPECT_FALSE(parentRef.IsAlive());
  // The child was never passed to Destroy; it goes because its parent does.
  EXPECT_FALSE(childRef.IsAlive());
  EXPECT_EQ(childRef.Get(), nullptr);
  EXPECT_EQ(CountOf(journal, "c.OnDisable"), 1);
  EXPECT_EQ(CountOf(journal, "c.OnDestroy"), 1);
  EXPECT_EQ(GameObject::Find("P"), nullptr);
}

TEST_F(HarnessTest, DestroyingAComponentLeavesItsObject) {
  auto journalPtr = std::make_shared<Journal>();
  auto& go = GameObject::Create("A");
  auto& rec = go.AddComponent<Recorder>(journalPtr, "a");
  Ref<Recorder> ref(rec);
  Destroy(rec);
  harness.RunFrames(1);
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("A"), &go);
}

TEST_F(HarnessTest, FindByNamePathTagAndTypeHonoursInactiveObjectsOnlyWhenAsked) {
  auto journalPtr = std::make_shared<Journal>();
  auto& root = GameObject::Create("Root");
  auto& hidden = GameObject::Create("Hidden", &root.transform());
  hidden.SetTag("Secret");
  hidden.AddComponent<Recorder>(journalPtr, "h");
  // Switched off after the recorder was added, so the recorder has already had its Awake and is
  // passed over below purely for being inactive.
  hidden.SetActive(false);

  EXPECT_EQ(GameObject::Find("Root"), &root);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(harness.Engine().Find("Root/Hidden", true), &hidden);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Secret").empty());
  EXPECT_EQ(harness.Engine().FindGameObjectsWithTag("Secret", true).size(), 1u);
  EXPECT_EQ(harness.Engine().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(harness.Engine().FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_TRUE(root.GetComponentsInChildren<Recorder>().empty());
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(HarnessTest, TemplatesInstantiateAsClonesUnderEitherPathSeparator) {
  auto journalPtr = std::make_shared<Journal>();
  Journal& journal = *journalPtr;
  Resources::RegisterTemplate("UI/Popups/Shop", [&](GameObject& root) {
    // Taken anew on each build, since the journal carries over: 0 for the first instance, 1 for
    // the second.
    const int awokenBefore = CountOf(journal, "button.Awake");
    auto& button = GameObject::Create("Button", &root.transform());
    button.AddComponent<Recorder>(journalPtr, "button");
    // The whole tree exists before any of its Awake runs.
    EXPECT_EQ(CountOf(journal, "button.Awake"), awokenBefore);
  });
  // Both spellings reach the template registered with forward slashes, and the clone is named
  // after the last part of the path.
  auto& a = Resources::Instantiate("UI\\Popups\\Shop");
  auto& b = Resources::Instantiate("UI/Popups/Shop", &a.transform());
  EXPECT_EQ(a.Name(), "Shop(Clone)");
  EXPECT_EQ(b.transform().Parent(), &a.transform());
  EXPECT_EQ(CountOf(journal, "button.Awake"), 2);
  EXPECT_NE(a.transform().Find("Button"), nullptr);
}

TEST(ResourcePathTest, EveryWayOfWritingAPathComesToOneKey) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"UI/Popups/Shop", "UI/Popups/Shop"}, {"UI\\Popups\\Shop", "UI/Popups/Shop"}, {"/UI/Popups/Shop", "UI/Popups/Shop"},
      {"UI/Popups/Shop/", "UI/Popups/Shop"}, {"UI//Popups///Shop", "UI/Popups/Shop"}, {"\\UI\\/Shop\\", "UI/Shop"},
      {"Shop", "Shop"}, {"S", "S"}, {"/", ""}, {"", ""}, {"//", ""}, {"a/b c.json", "a/b c.json"},
  };
  for (const auto& [written, key] : cases) EXPECT_EQ(Resources::NormalizePath(written), key) << written;
}

TEST_F(HarnessTest, MissingTemplatesAndScenesGiveErrorsNamingThem) {
  core::LogCapture log;
  try {
    Resources::Instantiate("UI/Nothing\\Here");
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    // The message quotes the normalized key, not the mixed separators that were passed in.
    EXPECT_NE(std::string(e.what()).find("\"UI/Nothing/Here\""), std::string::npos);
  }
  // Here a missing template is reported by a null result and a log entry instead of an exception.
  EXPECT_EQ(Resources::TryInstantiate("UI/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains("UI/Nothing"));
  // An unregistered name throws from the call itself, so no operation is handed back.
  EXPECT_THROW(harness.Engine().Scenes().LoadSceneAsync("Atlantis"), std::invalid_argument);
}

TEST_F(HarnessTest, SceneLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto& scenes = harness.Engine().Scenes();
  int built = 0;
  scenes.RegisterScene("MainWorld", [&](Scene&) {
    ++built;
    GameObject::Create("MapRoot");
  });
  auto& old = GameObject::Create("OldSceneObject");
  Ref<GameObject> oldRef(old);
  auto& keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);

  auto op = scenes.LoadSceneAsync("MainWorld");
  // Must come before the first frame, or the load could activate before it is held.
  op->SetAllowSceneActivation(false);
  harness.RunFrames(5);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(built, 0);

  bool completed = false;
  // Added while the load is still held, so the handler is in place when the operation completes.
  op->completed.Add([&] { completed = true; });
  op->SetAllowSceneActivation(true);
  // A single frame is enough to build the scene, remove the old objects and raise completed.
  harness.RunFrames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(scenes.ActiveScene().Name(), "MainWorld");
  EXPECT_FALSE(oldRef.IsAlive());
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("MapRoot"), nullptr);
}

TEST_F(HarnessTest, ReparentingKeepsWorldPositionWhenAsked) {
  auto& parent = GameObject::Create("P");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = GameObject::Create("C");
  child.transform().SetPosition({12, 4, 0});
  child.transform().SetParent(&parent.transform(), true);
  // Keeping the world position means solving for the local one: (12 - 10) / 2 = 1 and (4 - 0) / 2
  // = 2.
  EXPECT_FLOAT_EQ(child.transform().LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(child.transform().LocalPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(child.transform().Position().x, 12.0f);
  auto& other = GameObject::Create("O");
  other.transform().SetLocalPosition({1, 1, 0});
  other.transform().SetParent(&parent.transform(), false);
  // With false the local position is kept and the world one moves: 10 + 1 * 2 = 12.
  EXPECT_FLOAT_EQ(other.transform().Position().x, 12.0f);
  // The child already hangs under this parent, so the call would close a loop and is refused.
  EXPECT_THROW(parent.transform().SetParent(&child.transform()), std::invalid_argument);
}

}  // namespace
}  // namespace tilvane::engine
