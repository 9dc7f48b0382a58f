/*
 * Checks how the container finds, makes and injects engine components: in the hierarchy below the
 * context's objects, on new objects, through template factories and through a pool. The usual path
 * is to set the context's objects, bind, call Start, then resolve a component or call Create or
 * Spawn and look at its parent, name, fields and journal entries. Templates are registered as
 * functions that fill a game object, and the Awake overrides show whether injection had already
 * happened. Where objects should be gone, the tests run a harness frame before they look.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Journal.h"
#include "platform/di/Di.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::di {
namespace {

using test::Journal;

// Notes whether its dependency was there when the engine woke it.
class LifeManager : public engine::Component {
 public:
  // Writes through _journal on the very next line, so in() has to fill the pointer at once. The
  // entry lets a test count how often the component was injected.
  void Inject(Injector& in) {
    in(_journal);
    _journal->Write("LifeManager.Inject");
  }
  Journal* _journal = nullptr;
  bool awake = false;
  bool injectedBeforeAwake = false;

 protected:
  void Awake() override {
    awake = true;
    injectedBeforeAwake = _journal != nullptr;
  }
};

class TeamBadgePopUpController : public engine::Component {
 public:
  int number = 0;
};

class EngineBindingsTest : public testing::HarnessTest {
 protected:
  engine::GameObject& MakeContextObject(const char* name = "ProjectContext") { return engine::GameObject::Create(name); }
  Journal journal;
};

TEST_F(EngineBindingsTest, ComponentsInHierarchyAreFoundInactiveOnesIncluded) {
  engine::GameObject& root = MakeContextObject();
  // Authored below the context's object, inactive: the container injects it when first asked for.
  engine::GameObject& hidden = engine::GameObject::Create("Lives", &root.transform());
  // Deactivated before the component is added, so LifeManager sits on an inactive object from its
  // first moment.
  hidden.SetActive(false);
  LifeManager* life = &hidden.AddComponent<LifeManager>();
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& badge = engine::GameObject::Create("Badge" + std::to_string(i), &root.transform());
    badge.AddComponent<TeamBadgePopUpController>().number = i;
  }
  // Created without a parent, so it lies outside root; 99 would show up if the search left the
  // context's objects.
  engine::GameObject::Create("Elsewhere").AddComponent<TeamBadgePopUpController>().number = 99;

  Context context;
  auto& c = context.Container();
  c.SetObjects({&root});
  c.Bind<Journal>().FromInstance(journal);
  c.BindInterfacesAndSelfTo<LifeManager>().FromComponentInHierarchy();
  c.Bind<TeamBadgePopUpController>().FromComponentsInHierarchy();
  context.Start();

  EXPECT_EQ(&c.Resolve<LifeManager>(), life);
  EXPECT_EQ(life->_journal, &journal);
  auto badges = c.ResolveAll<TeamBadgePopUpController>();
  ASSERT_EQ(badges.size(), 3u);  // not the one outside the context's objects
  for (int i = 0; i < 3; ++i) EXPECT_EQ(badges[i]->number, i);
  c.Resolve<LifeManager>();
  // Two Resolve calls, one entry: the component is injected on the first request and then reused.
  EXPECT_EQ(std::count(journal.entries.begin(), journal.entries.end(), "LifeManager.Inject"), 1);
}

TEST_F(EngineBindingsTest, MissingHierarchyComponentIsAnError) {
  struct Case {
    const char* name;
    bool withObjects;
    std::string fragment;
  };
  // The first case searches root and finds no LifeManager; the second does not call SetObjects, so
  // there is nothing to search and the message differs.
  for (const Case& testCase : {Case{"no such component", true, "no tilvane::di::(anonymous namespace)::LifeManager"},
                               Case{"context without objects", false, "has none"}}) {
    SCOPED_TRACE(testCase.name);
    engine::GameObject& root = MakeContextObject();
    Context context;
    if (testCase.withObjects) context.Container().SetObjects({&root});
    context.Container().Bind<LifeManager>().FromComponentInHierarchy();
    // Start succeeds in both cases; the error appears when the component is resolved.
    context.Start();
    try {
      context.Container().Resolve<LifeManager>();
      ADD_FAILURE() << "expected an error";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(testCase.fragment), std::string::npos) << e.what();
    }
  }
}

TEST_F(EngineBindingsTest, NewComponentOnNewObjectIsInjectedBeforeAwakeAndEndsWithTheContext) {
  engine::GameObject& root = MakeContextObject();
  engine::Ref<engine::GameObject> made;
  {
    Context context;
    context.Container().SetObjects({&root});
    context.Container().Bind<Journal>().FromInstance(journal);
    context.Container().BindInterfacesAndSelfTo<LifeManager>().FromNewComponentOnNewGameObject();
    context.Start();
    // The new object is named after the component's type without its namespace and is placed under
    // root. Awake has already run when Resolve returns.
    auto& life = context.Container().Resolve<LifeManager>();
    EXPECT_EQ(life.gameObject().Name(), "LifeManager");
    EXPECT_EQ(life.transform().Parent(), &root.transform());
    made = engine::Ref<engine::GameObject>(life.gameObject());
    EXPECT_TRUE(life.awake);
    EXPECT_TRUE(life.injectedBeforeAwake);
  }
  // Runs a frame first, so that a removal put off to the frame's end is complete when the
  // reference is asked.
  harness.Frame();
  EXPECT_FALSE(made.IsAlive());
}

enum class GameScene { MainWorld = 2, CoreGame = 3 };

// A view of a template: its arguments and dependencies are there when it wakes.
class SceneLoadingController : public engine::Component {
 public:
  class Factory : public PlaceholderFactory<SceneLoadingController*, GameScene> {};
  // _journal comes from the container and _scene from the argument of Create, so
  // Create(GameScene::CoreGame) has put 3 into _scene before Awake reads it.
  void Inject(Injector& in) { in(_journal).Arg(_scene); }
  Journal* _journal = nullptr;
  // Starts at 0, which no enumerator has, so an argument that was not passed on would show as
  // scene=0.
  GameScene _scene{};

 protected:
  // Uses _journal unchecked, so the factory must inject before it wakes the view.
  void Awake() override {
    _journal->Write("Loading.Awake scene=" + std::to_string(static_cast<int>(_scene)));
  }
};

// Another component of the same template, injected because it says so.
class ProgressBar : public engine::Component, public IInjectable {
 public:
  // Overrides the interface's virtual method, so the container can inject this component although
  // no binding or factory names its type.
  void Inject(Injector& in) override { in(_journal); }
  Journal* _journal = nullptr;
};

class ItemBorderController : public engine::Component {
 public:
  // The string picks the template when the binding takes the path from the first argument; only
  // the int reaches Inject, so Create("Board/Border/Wood", 4) sets _width to 4.
  class Factory : public PlaceholderFactory<ItemBorderController*, std::string, int> {};
  void Inject(Injector& in) { in.Arg(_width); }
  int _width = 0;
};

class ViewFactoryTest : public EngineBindingsTest {
 protected:
  void SetUp() override {
    // The last argument names the object, which gives "SceneLoading(Clone)" for a view made from
    // it.
    engine::Resources::RegisterTemplate(
        "UI/SceneLoading",
        [](engine::GameObject& go) {
          go.AddComponent<SceneLoadingController>();
          // The bar sits on a child object, so injection has to go below the template's top
          // object.
          engine::GameObject::Create("Bar", &go.transform()).AddComponent<ProgressBar>();
        },
        "SceneLoading");
    engine::Resources::RegisterTemplate("Board/Border/Wood", [](engine::GameObject& go) {
      go.AddComponent<ItemBorderController>();
    });
    engine::Resources::RegisterTemplate("Board/Empty", [](engine::GameObject&) {});
  }
};

TEST_F(ViewFactoryTest, TemplateFactoryMakesInjectedViewsUnderTheContextObject) {
  engine::GameObject& root = MakeContextObject();
  Context context;
  auto& c = context.Container();
  c.SetObjects({&root});
  c.Bind<Journal>().FromInstance(journal);
  // The bound path has a backslash and the registered one a slash; both name the same template,
  // since Create succeeds below.
  c.BindFactory<SceneLoadingController::Factory>().FromComponentInNewTemplate("UI\\SceneLoading");
  c.BindFactory<ItemBorderController::Factory>().FromComponentInNewTemplateAtFirstArgument().UnderTransformGroup(
      "Borders");
  context.Start();

  SceneLoadingController* loading = c.Resolve<SceneLoadingController::Factory>().Create(GameScene::CoreGame);
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"Loading.Awake scene=3"}));
  EXPECT_EQ(loading->gameObject().Name(), "SceneLoading(Clone)");
  EXPECT_EQ(loading->transform().Parent(), &root.transform());
  auto* bar = loading->gameObject().GetComponentInChildren<ProgressBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->_journal, &journal);
  EXPECT_NE(c.Resolve<SceneLoadingController::Factory>().Create(GameScene::MainWorld), loading);

  auto& borders = c.Resolve<ItemBorderController::Factory>();
  ItemBorderController* first = borders.Create("Board/Border/Wood", 4);
  ItemBorderController* second = borders.Create("Board/Border/Wood", 5);
  EXPECT_EQ(first->_width, 4);
  EXPECT_EQ(second->_width, 5);
  ASSERT_NE(first->transform().Parent(), nullptr);
  EXPECT_EQ(first->transform().Parent()->gameObject().Name(), "Borders");
  EXPECT_EQ(first->transform().Parent(), second->transform().Parent());  // one group object
  EXPECT_EQ(first->transform().Parent()->Parent(), &root.transform());
}

// A lower library asks for its views through an interface of its own; the view implements it.
class IBorderView {
 public:
  virtual ~IBorderView() = default;
  virtual int Width() const = 0;
};
// The two factories differ in where the path comes from: here it is the first argument of Create,
// in OakBorderFactory it is fixed by the binding, so that one takes the width alone.
class BorderViewFactory : public PlaceholderFactory<IBorderView*, std::string, int> {};
class OakBorderFactory : public PlaceholderFactory<IBorderView*, int> {};
class WoodBorder : public engine::Component, public IBorderView {
 public:
  void Inject(Injector& in) { in(_journal).Arg(_width); }
  int Width() const override { return _width; }
  Journal* _journal = nullptr;
  int _width = 0;
};

TEST_F(ViewFactoryTest, AFactoryOfAnInterfaceMakesTheNamedComponentAndInjectsItAsItself) {
  engine::Resources::RegisterTemplate("Board/Border/Oak", [](engine::GameObject& go) { go.AddComponent<WoodBorder>(); });
  engine::GameObject& root = MakeContextObject();
  Context context;
  auto& c = context.Container();
  c.SetObjects({&root});
  c.Bind<Journal>().FromInstance(journal);
  // IBorderView is not a component and has no Inject, so the binding names WoodBorder as the type
  // to look for in the template.
  c.BindFactory<BorderViewFactory>().FromComponentInNewTemplateAtFirstArgument<WoodBorder>();
  c.BindFactory<OakBorderFactory>().FromComponentInNewTemplate<WoodBorder>("Board/Border/Oak");
  context.Start();

  IBorderView* border = c.Resolve<BorderViewFactory>().Create("Board/Border/Oak", 6);
  // IBorderView offers no way to the component base, so the cast gets back to the concrete class
  // for the journal and transform checks.
  auto* wood = dynamic_cast<WoodBorder*>(border);
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(border->Width(), 6);
  EXPECT_EQ(wood->_journal, &journal) << "injected through the component's own Inject";
  EXPECT_EQ(wood->transform().Parent(), &root.transform());
  EXPECT_EQ(c.Resolve<OakBorderFactory>().Create(2)->Width(), 2);
  EXPECT_THROW(c.Resolve<BorderViewFactory>().Create("Board/Empty", 1), std::runtime_error)
      << "a template without the component";
}

TEST_F(ViewFactoryTest, TheValidationPassChecksATemplateFactorysViewWithoutMakingOrWakingOne) {
  engine::GameObject& root = MakeContextObject();
  // Each round needs a new context, because the journal binding that sets the rounds apart must be
  // made before Start.
  for (const bool journalBound : {false, true}) {
    SCOPED_TRACE(journalBound ? "journal bound" : "journal planted missing");
    Context context;
    auto& c = context.Container();
    c.SetObjects({&root});
    if (journalBound) c.Bind<Journal>().FromInstance(journal);
    c.BindFactory<SceneLoadingController::Factory>().FromComponentInNewTemplate("UI\\SceneLoading");
    // The border takes only its arguments, which the check leaves out.
    c.BindFactory<ItemBorderController::Factory>().FromComponentInNewTemplateAtFirstArgument();
    context.Start();
    const std::size_t objects = harness.Engine().ObjectCount();
    const std::vector<std::string> errors = c.ValidateBindings();
    if (journalBound) {
      // The streamed text is evaluated only when the check fails, so front() is not called on an
      // empty vector.
      EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
      // Only the view needs the journal: nothing but the check of what the factory makes finds it missing.
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("SceneLoadingController::Factory, what it makes: "), std::string::npos) << errors[0];
      EXPECT_NE(errors[0].find("(needed by tilvane::di::(anonymous namespace)::SceneLoadingController)"),
                std::string::npos)
          << errors[0];
    }
    EXPECT_TRUE(journal.entries.empty()) << "no view woke";
    EXPECT_EQ(harness.Engine().ObjectCount(), objects) << "no template made, no probe left";
    EXPECT_TRUE(root.transform().Children().empty());
  }
}

TEST_F(ViewFactoryTest, BadTemplateFailsAtCreateAndLeavesNothingBehind) {
  engine::GameObject& root = MakeContextObject();
  Context context;
  context.Container().SetObjects({&root});
  context.Container().BindFactory<ItemBorderController::Factory>().FromComponentInNewTemplateAtFirstArgument();
  context.Start();
  auto& factory = context.Container().Resolve<ItemBorderController::Factory>();
  // Two different failures follow: a path that was not registered, and a registered template that
  // lacks the component. Neither may leave a child under root.
  EXPECT_THROW(factory.Create("Board/Missing", 1), std::runtime_error);
  try {
    factory.Create("Board/Empty", 1);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("has no tilvane::di::(anonymous namespace)::ItemBorderController"),
              std::string::npos)
        << e.what();
  }
  harness.Frame();
  EXPECT_TRUE(root.transform().Children().empty());
}

TEST_F(ViewFactoryTest, FactoryTellsBeforehandWhetherItsTemplateIsThere) {
  // A board played without views asks first instead of paying for a failed Create.
  engine::GameObject& root = MakeContextObject();
  Context context;
  auto& c = context.Container();
  c.SetObjects({&root});
  c.Bind<Journal>().FromInstance(journal);
  c.BindFactory<SceneLoadingController::Factory>().FromComponentInNewTemplate("UI/SceneLoading");
  // The same factory type is bound a second time; the id keeps it apart from the binding above,
  // and ResolveId asks for it. The missing template does not stop Start.
  c.BindFactory<SceneLoadingController::Factory>().WithId("absent").FromComponentInNewTemplate("UI/Absent");
  c.BindFactory<ItemBorderController::Factory>().FromComponentInNewTemplateAtFirstArgument();
  context.Start();

  EXPECT_TRUE(c.Resolve<SceneLoadingController::Factory>().CanCreate());
  auto& absent = c.ResolveId<SceneLoadingController::Factory>("absent");
  EXPECT_FALSE(absent.CanCreate());
  EXPECT_THROW(absent.Create(GameScene::CoreGame), std::runtime_error);
  // True here does not promise that a Create succeeds: the path given to it may still be
  // unregistered.
  EXPECT_TRUE(c.Resolve<ItemBorderController::Factory>().CanCreate()) << "its path comes with each call";
  EXPECT_FALSE(ItemBorderController::Factory().CanCreate()) << "a factory nothing was bound for";
}

class AudioManagerItem : public engine::Component {
 public:
  // The string given to Spawn arrives in OnSpawned, while Inject takes only what the container
  // supplies.
  class Pool : public ComponentMemoryPool<AudioManagerItem, std::string> {};
  void Inject(Injector& in) { in(_journal); }
  void OnSpawned(std::string clip) { _clip = std::move(clip); }
  Journal* _journal = nullptr;
  std::string _clip;
};

TEST_F(ViewFactoryTest, PoolOfViewsIsMadeUpFrontAndHidesIdleViews) {
  engine::Resources::RegisterTemplate("Audio/AudioManagerItem",
                                      [](engine::GameObject& go) { go.AddComponent<AudioManagerItem>(); });
  engine::GameObject& root = MakeContextObject();
  Context context;
  context.Container().SetObjects({&root});
  context.Container().Bind<Journal>().FromInstance(journal);
  // The seven items are made during Start, before any Spawn, and gathered under one group object
  // below root.
  context.Container()
      .BindMemoryPool<AudioManagerItem::Pool>()
      .WithInitialSize(7)
      .FromComponentInNewTemplate("Audio/AudioManagerItem")
      .UnderTransformGroup("AudioManager");
  context.Start();

  ASSERT_EQ(root.transform().Children().size(), 1u);
  engine::Transform& group = *root.transform().Children().front();
  EXPECT_EQ(group.gameObject().Name(), "AudioManager");
  ASSERT_EQ(group.Children().size(), 7u);
  for (auto* child : group.Children()) EXPECT_FALSE(child->gameObject().ActiveSelf());

  auto& pool = context.Container().Resolve<AudioManagerItem::Pool>();
  AudioManagerItem* item = pool.Spawn("click");
  EXPECT_TRUE(item->gameObject().ActiveSelf());
  EXPECT_EQ(item->_clip, "click");
  EXPECT_EQ(item->_journal, &journal);
  pool.Despawn(item);
  EXPECT_FALSE(item->gameObject().ActiveSelf());
  // Still seven: spawning reused an idle item instead of making an eighth, and despawning hid it
  // without destroying it.
  EXPECT_EQ(group.Children().size(), 7u);
}

}  // namespace
}  // namespace tilvane::di
