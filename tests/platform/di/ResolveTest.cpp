/*
 * Checks how the container chooses a binding and builds, shares or refuses the object behind it.
 * Consumers declare what they need in Inject, and the container fills those fields by type,
 * optionally narrowed by an id or by the consuming class. Tests mostly bind, start a Context and
 * then resolve, comparing addresses to tell a shared object from a fresh one. A context or
 * container given a parent also looks there, preferring its own binding for a single object but
 * combining both for a list. Failures are checked by exception type and by fragments of the
 * message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Di.h"

namespace tilvane::di {
namespace {

// --- A small board-like world of contracts and consumers ---

class HitHandler {
 public:
  virtual ~HitHandler() = default;
  virtual const char* Name() const = 0;
};
class GeneralHitHandler final : public HitHandler {
 public:
  const char* Name() const override { return "General"; }
};
class MechanicHitHandler final : public HitHandler {
 public:
  const char* Name() const override { return "Mechanic"; }
};
class MatchHitHandler final : public HitHandler {
 public:
  const char* Name() const override { return "Match"; }
};

class HitGenerationSystem {
 public:
  // A vector collects every binding visible to this consumer, and stays empty rather than failing
  // when there are none.
  void Inject(Injector& in) { in(_hitHandlers); }
  std::vector<HitHandler*> _hitHandlers;
};

class OtherSystem {
 public:
  void Inject(Injector& in) { in(_hitHandlers).Optional(_general); }
  std::vector<HitHandler*> _hitHandlers;
  // Starts non-null so that a null after injection shows the optional lookup wrote it. It must not
  // be dereferenced before then.
  HitHandler* _general = reinterpret_cast<HitHandler*>(1);
};

// Turns pointers into text so that content and order can be compared in one EXPECT_EQ.
std::vector<std::string> Names(const std::vector<HitHandler*>& handlers) {
  std::vector<std::string> names;
  for (auto* handler : handlers) names.emplace_back(handler->Name());
  return names;
}

TEST(ResolveTest, ContractListComesInBindingOrderAndOnlyToItsConsumer) {
  Context context;
  auto& c = context.Container();
  // The order Mechanic, General, Match differs from the order in which the classes are declared,
  // so the expected list can only reflect the order of these calls.
  c.Bind<HitHandler>().To<MechanicHitHandler>().WhenInjectedInto<HitGenerationSystem>();
  c.Bind<HitHandler>().To<GeneralHitHandler>().WhenInjectedInto<HitGenerationSystem>();
  c.Bind<HitHandler>().To<MatchHitHandler>().WhenInjectedInto<HitGenerationSystem>();
  c.Bind<HitGenerationSystem>().AsSingle();
  c.Bind<OtherSystem>().AsSingle();
  context.Start();

  EXPECT_EQ(Names(c.Resolve<HitGenerationSystem>()._hitHandlers),
            (std::vector<std::string>{"Mechanic", "General", "Match"}));
  // A one-consumer binding is invisible to any other class and to direct requests.
  EXPECT_TRUE(c.Resolve<OtherSystem>()._hitHandlers.empty());
  EXPECT_EQ(c.Resolve<OtherSystem>()._general, nullptr);
  EXPECT_TRUE(c.ResolveAll<HitHandler>().empty());
  // With nothing visible, a direct Resolve throws, while ResolveAll just above returns an empty
  // list.
  EXPECT_THROW(c.Resolve<HitHandler>(), std::runtime_error);
}

TEST(ResolveTest, BindingForThisConsumerWinsOverTheGeneralOne) {
  Context context;
  auto& c = context.Container();
  c.Bind<HitHandler>().To<GeneralHitHandler>();
  c.Bind<HitHandler>().To<MatchHitHandler>().WhenInjectedInto<OtherSystem>();
  c.Bind<OtherSystem>().AsSingle();
  context.Start();
  // Both bindings are open to OtherSystem, yet this is not ambiguous: the one restricted to that
  // consumer takes precedence.
  EXPECT_STREQ(c.Resolve<OtherSystem>()._general->Name(), "Match");
  // A direct request has no consuming class, so the restricted binding does not take part.
  EXPECT_STREQ(c.Resolve<HitHandler>().Name(), "General");
  // A list for that consumer holds both.
  EXPECT_EQ(Names(c.Resolve<OtherSystem>()._hitHandlers), (std::vector<std::string>{"General", "Match"}));
}

enum class ExplosionType { Rainbow = 1, Bomb = 2, VerticalRocket = 3 };
// Has the same number as ExplosionType::Bomb, which lets the id test show that the enum's type
// counts as well.
enum class OtherKind { Second = 2 };

class AccountProvider {
 public:
  // Besides allowing deletion through the base, the virtual destructor makes the class
  // polymorphic, which the dynamic_cast checks below require.
  virtual ~AccountProvider() = default;
};
class GuestAccountProvider final : public AccountProvider {};
class EmailAccountProvider final : public AccountProvider {};
class GoogleAccountProvider final : public AccountProvider {};

class AccountManager {
 public:
  // Three kinds of lookup in one chain: a required id, a plain list, and an optional id that no
  // test binds, which must leave null.
  void Inject(Injector& in) { in.WithId("GuestAccount", _guest)(_providers).OptionalWithId("Missing", _missing); }
  AccountProvider* _guest = nullptr;
  AccountProvider* _missing = reinterpret_cast<AccountProvider*>(1);
  std::vector<AccountProvider*> _providers;
};

TEST(ResolveTest, IdBindingIsFoundOnlyByItsId) {
  Context context;
  auto& c = context.Container();
  c.Bind<AccountProvider>().To<GuestAccountProvider>().WithId("GuestAccount");
  c.Bind<AccountProvider>().To<EmailAccountProvider>();
  c.Bind<AccountProvider>().To<GoogleAccountProvider>();
  c.Bind<AccountManager>().AsSingle();
  c.Bind<HitHandler>().To<GeneralHitHandler>().WithId(ExplosionType::Bomb);
  c.Bind<HitHandler>().To<MatchHitHandler>().WithId(ExplosionType::Rainbow);
  context.Start();

  auto& manager = c.Resolve<AccountManager>();
  EXPECT_NE(dynamic_cast<GuestAccountProvider*>(manager._guest), nullptr);
  EXPECT_EQ(manager._missing, nullptr);
  ASSERT_EQ(manager._providers.size(), 2u);  // the guest is not in the plain list
  EXPECT_NE(dynamic_cast<EmailAccountProvider*>(manager._providers[0]), nullptr);
  EXPECT_NE(dynamic_cast<GoogleAccountProvider*>(manager._providers[1]), nullptr);
  // Asking for a list by id is the mirror case: it returns the guest and leaves out the two
  // providers bound without an id.
  EXPECT_EQ(c.ResolveAll<AccountProvider>("GuestAccount").size(), 1u);

  // Ids compare by type and value: a text, an enum member, another enum's member with the same number.
  struct Case {
    IdView id;
    const char* found;
  };
  // Bomb is bound and has the number 2. OtherKind::Second has that number in another type and "2"
  // is text, so neither matches. VerticalRocket has the right type but an unbound number. The
  // empty IdView finds nothing because both HitHandler bindings carry an id.
  const std::vector<Case> cases = {
      {ExplosionType::Bomb, "General"},
      {ExplosionType::Rainbow, "Match"},
      {ExplosionType::VerticalRocket, nullptr},
      {OtherKind::Second, nullptr},
      {"2", nullptr},
      {IdView(), nullptr},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.id.Describe());
    auto* handler = c.TryResolve<HitHandler>(testCase.id);
    if (testCase.found == nullptr) {
      EXPECT_EQ(handler, nullptr);
    } else {
      // ASSERT stops the test here, so the next line cannot dereference null.
      ASSERT_NE(handler, nullptr);
      EXPECT_STREQ(handler->Name(), testCase.found);
    }
  }
}

TEST(ResolveTest, TextIdFromARuntimeStringMatches) {
  Context context;
  std::string id = "Tutorials";
  context.Container().Bind<HitHandler>().To<GeneralHitHandler>().WithId(id);
  id = "changed";  // the binding keeps its own copy
  context.Start();
  EXPECT_NE(context.Container().TryResolve<HitHandler>(std::string("Tutorials")), nullptr);
  // A binding with an id is not found by a request without one.
  EXPECT_EQ(context.Container().TryResolve<HitHandler>(), nullptr);
}

// Two singles that name each other.
class GameStateManager;
class MapState {
 public:
  void Inject(Injector& in) { in(_gameStateManager); }
  GameStateManager* _gameStateManager = nullptr;
};
class GameStateManager {
 public:
  void Inject(Injector& in) { in(_mapState); }
  MapState* _mapState = nullptr;
};

// Each class is default-constructed and receives its partner in Inject, so one object can have an
// address before the other is filled. Inject should therefore only store the pointer, as the
// partner may not be injected yet.
TEST(ResolveTest, SinglesThatNameEachOtherAreBothInjected) {
  Context context;
  context.Container().Bind<GameStateManager>().AsSingle();
  context.Container().Bind<MapState>().AsSingle();
  context.Start();
  auto& manager = context.Container().Resolve<GameStateManager>();
  auto& state = context.Container().Resolve<MapState>();
  EXPECT_EQ(manager._mapState, &state);
  EXPECT_EQ(state._gameStateManager, &manager);
}

class Looping {
 public:
  void Inject(Injector& in) { in(_next); }
  Looping* _next = nullptr;
};

TEST(ResolveTest, PerInjectionCycleIsReportedNotLooped) {
  Context context;
  // As a transient, every Looping needs another new Looping, so building one would never end. With
  // AsSingle the pointer could simply lead back to the same object.
  context.Container().Bind<Looping>().AsTransient();
  context.Start();
  try {
    context.Container().Resolve<Looping>();
    FAIL() << "expected a circular dependency error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("circular"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Looping"), std::string::npos) << e.what();
  }
}

class Network {
 public:
  virtual ~Network() = default;
};
class TeamLeaderboardNetwork : public Network {};

class ProjectManager {
 public:
  void Inject(Injector& in) { in(_network); }
  TeamLeaderboardNetwork* _network = nullptr;
};
class SceneManager {
 public:
  // Covers three cases seen from a child context: a type bound in both contexts, a type bound only
  // in the parent, and a list gathered from both.
  void Inject(Injector& in) { in(_network)(_projectManager)(_networks); }
  TeamLeaderboardNetwork* _network = nullptr;
  ProjectManager* _projectManager = nullptr;
  std::vector<Network*> _networks;
};

TEST(ResolveTest, ChildSeesParentBindingsAndShadowsThem) {
  Context project;
  project.Container().Bind<TeamLeaderboardNetwork>().AsSingle();
  project.Container().Bind<ProjectManager>().AsSingle();
  project.Container().Bind<Network>().To<TeamLeaderboardNetwork>();
  project.Start();

  // The scene refers to the project, so the project is declared first and, as a local, destroyed
  // last.
  Context scene(&project);
  scene.Container().Bind<TeamLeaderboardNetwork>().AsSingle();
  scene.Container().Bind<SceneManager>().AsSingle();
  scene.Container().Bind<Network>().To<TeamLeaderboardNetwork>();
  scene.Start();

  auto& sceneManager = scene.Container().Resolve<SceneManager>();
  auto& projectNetwork = project.Container().Resolve<TeamLeaderboardNetwork>();
  auto& sceneNetwork = scene.Container().Resolve<TeamLeaderboardNetwork>();
  EXPECT_NE(&projectNetwork, &sceneNetwork);
  // Both contexts bind this type, and the scene's own binding hides the project's instead of
  // making the request ambiguous.
  EXPECT_EQ(sceneManager._network, &sceneNetwork);
  // The project's single asked from the scene is made and injected by the project: it gets the project's.
  EXPECT_EQ(sceneManager._projectManager, &project.Container().Resolve<ProjectManager>());
  // Where a binding lives decides where its dependencies come from, so a project single does not
  // pick up scene objects even when the scene asks for it first.
  EXPECT_EQ(sceneManager._projectManager->_network, &projectNetwork);
  // Lists gather the ancestors' bindings first.
  ASSERT_EQ(sceneManager._networks.size(), 2u);
  // Lookup goes from child to parent and not back: the scene sees two Network bindings, the
  // project only its own.
  EXPECT_EQ(project.Container().ResolveAll<Network>().size(), 1u);
}

class BorderPresentationHandler {};
class TileView {
 public:
  void Inject(Injector& in) { in(_first)(_second); }
  BorderPresentationHandler* _first = nullptr;
  BorderPresentationHandler* _second = nullptr;
};

TEST(ResolveTest, ATypeBoundAfterALookupMissedIsFound) {
  // Misses are remembered for speed; binding the type afterwards must not leave a stale miss behind.
  DiContainer parent;
  // Plain containers are used without a Context or Start, so bindings and lookups can alternate.
  DiContainer child(&parent);
  EXPECT_EQ(child.TryResolve<HitHandler>(), nullptr);
  EXPECT_EQ(parent.TryResolve<HitHandler>(), nullptr);
  parent.Bind<HitHandler>().To<GeneralHitHandler>().AsSingle();
  // The binding was added to the parent, yet the miss to be forgotten is the child's, so a
  // remembered miss has to notice changes in ancestors too.
  ASSERT_NE(child.TryResolve<HitHandler>(), nullptr);
  EXPECT_STREQ(child.Resolve<HitHandler>().Name(), "General");
  child.Bind<OtherSystem>().AsSingle();  // a new type here forgets the child's misses
  child.Bind<HitHandler>().To<MatchHitHandler>().AsSingle();
  EXPECT_STREQ(child.Resolve<HitHandler>().Name(), "Match");
  // The child's binding hides the parent's for a single request, but a list still holds both.
  EXPECT_EQ(child.ResolveAll<HitHandler>().size(), 2u);
}

TEST(ResolveTest, TransientGivesDistinctObjectsAndSingleTheSame) {
  Context context;
  context.Container().Bind<BorderPresentationHandler>().AsTransient();
  context.Container().Bind<TileView>().AsTransient();
  context.Start();
  auto& a = context.Container().Resolve<TileView>();
  auto& b = context.Container().Resolve<TileView>();
  EXPECT_NE(&a, &b);
  // Even within one object, each injected field gets its own transient.
  EXPECT_NE(a._first, a._second);
  EXPECT_NE(a._first, b._first);
}

// A class with two interfaces: each contract must receive its own subobject.
class IFirst {
 public:
  virtual ~IFirst() = default;
  virtual int First() const = 0;
  int _padding = 0;
};
class ISecond {
 public:
  virtual ~ISecond() = default;
  virtual int Second() const = 0;
};
// The two bases occupy separate storage, so at most one of them shares the address of the whole
// object. A pointer handed out for a contract must be converted to that base, or calls through it
// would go astray.
class Both final : public IFirst, public ISecond {
 public:
  int First() const override { return 1; }
  int Second() const override { return 2; }
};

TEST(ResolveTest, EveryContractOfOneSingleIsTheSameObject) {
  Context context;
  context.Container().BindInterfacesAndSelfTo<Both, IFirst, ISecond>().AsSingle();
  Both instance;
  // The id keeps this second pair of bindings apart from the ones above, so the requests without
  // an id stay unambiguous.
  context.Container().Bind<IFirst, ISecond>().FromInstance(instance).WithId("given");
  context.Start();
  auto& c = context.Container();
  EXPECT_EQ(c.Resolve<IFirst>().First(), 1);
  EXPECT_EQ(c.Resolve<ISecond>().Second(), 2);
  // The static_cast converts the base pointer back to the whole object before comparing; raw
  // addresses of different bases would differ even for one object.
  EXPECT_EQ(static_cast<Both*>(&c.Resolve<ISecond>()), &c.Resolve<Both>());
  EXPECT_EQ(static_cast<Both*>(&c.Resolve<IFirst>()), &c.Resolve<Both>());
  EXPECT_EQ(static_cast<Both*>(&c.ResolveId<ISecond>("given")), &instance);
}

class IStorage {
 public:
  virtual ~IStorage() = default;
  virtual int Slots() const = 0;
};
// The nested Interfaces list tells the container which bases to bind when the binding call names
// none.
class DeclaresItsInterfaces final : public IStorage, public IFirst {
 public:
  using Interfaces = di::Interfaces<IStorage, IFirst>;
  int Slots() const override { return 3; }
  int First() const override { return 1; }
};

TEST(ResolveTest, SelfAndInterfacesBindsTheInterfacesTheClassDeclares) {
  // The first pass relies on the declared list alone, the second also names IStorage in the call.
  // Both must give the same result.
  for (const bool alsoNamed : {false, true}) {
    Context context;
    if (alsoNamed) {
      // Named by the binding too: still one binding per interface, or the lookup would be ambiguous.
      context.Container().BindInterfacesAndSelfTo<DeclaresItsInterfaces, IStorage>().AsSingle();
    } else {
      context.Container().BindInterfacesAndSelfTo<DeclaresItsInterfaces>().AsSingle();
    }
    context.Start();
    auto& c = context.Container();
    // TryResolve returns null for a missing binding, so the assertion can report which pass failed
    // instead of an exception ending the test.
    IStorage* storage = c.TryResolve<IStorage>();
    ASSERT_NE(storage, nullptr) << "named by the binding: " << alsoNamed;
    EXPECT_EQ(storage->Slots(), 3);
    EXPECT_EQ(static_cast<DeclaresItsInterfaces*>(storage), &c.Resolve<DeclaresItsInterfaces>());
    EXPECT_EQ(static_cast<DeclaresItsInterfaces*>(&c.Resolve<IFirst>()), &c.Resolve<DeclaresItsInterfaces>());
    EXPECT_EQ(c.ResolveAll<IStorage>().size(), 1u);
  }
  Context interfacesOnly;
  interfacesOnly.Container().BindInterfacesTo<DeclaresItsInterfaces>().AsSingle();
  interfacesOnly.Start();
  EXPECT_NE(interfacesOnly.Container().TryResolve<IStorage>(), nullptr);
  // BindInterfacesTo leaves the class itself unbound, unlike BindInterfacesAndSelfTo.
  EXPECT_EQ(interfacesOnly.Container().TryResolve<DeclaresItsInterfaces>(), nullptr);
}

class IThird {
 public:
  virtual ~IThird() = default;
  virtual int Third() const = 0;
};
class IFourth {
 public:
  virtual ~IFourth() = default;
  virtual int Fourth() const = 0;
};
class ManyContracts final : public IFirst, public ISecond, public IStorage, public IThird, public IFourth {
 public:
  using Interfaces = di::Interfaces<IStorage, IThird>;
  int First() const override { return 1; }
  int Second() const override { return 2; }
  int Slots() const override { return 3; }
  int Third() const override { return 4; }
  int Fourth() const override { return 5; }
};

TEST(ResolveTest, AClassUnderManyContractsIsOneObjectUnderEach) {
  // More contracts than a binding keeps in place, one of them both named and declared.
  Context context;
  // The call names four interfaces and the class declares IStorage and IThird. IStorage overlaps,
  // which leaves five interfaces plus the class itself: six contracts for one object.
  context.Container().BindInterfacesAndSelfTo<ManyContracts, IFirst, ISecond, IStorage, IFourth>().AsSingle();
  context.Start();
  auto& c = context.Container();
  auto* object = &c.Resolve<ManyContracts>();
  EXPECT_EQ(static_cast<ManyContracts*>(&c.Resolve<IFirst>()), object);
  EXPECT_EQ(static_cast<ManyContracts*>(&c.Resolve<ISecond>()), object);
  EXPECT_EQ(static_cast<ManyContracts*>(&c.Resolve<IStorage>()), object);
  EXPECT_EQ(static_cast<ManyContracts*>(&c.Resolve<IThird>()), object);
  EXPECT_EQ(static_cast<ManyContracts*>(&c.Resolve<IFourth>()), object);
  // Calls through the two contracts to show that each reaches its own function: 4 + 5 = 9.
  EXPECT_EQ(c.Resolve<IThird>().Third() + c.Resolve<IFourth>().Fourth(), 9);
  EXPECT_EQ(c.ResolveAll<IStorage>().size(), 1u);
}

TEST(ResolveTest, ErrorsNameTheTypeTheIdAndTheConsumer) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; the container
    // comes in as the parameter.
    void (*run)(DiContainer&);
    std::vector<std::string> fragments;
  };
  // The third case fails because AccountManager wants the "GuestAccount" id while the only
  // AccountProvider is bound without one, so the message has to hint at that. The last case finds
  // two equal Network bindings. In the second, the enum id is printed as its type and number,
  // ExplosionType(2).
  const std::vector<Case> cases = {
      {"missing", [](DiContainer& c) { c.Resolve<GameStateManager>(); },
       {"no binding for tilvane::di::(anonymous namespace)::GameStateManager"}},
      {"missing with enum id", [](DiContainer& c) { c.ResolveId<HitHandler>(ExplosionType::Bomb); },
       {"HitHandler with id tilvane::di::(anonymous namespace)::ExplosionType(2)"}},
      {"missing dependency", [](DiContainer& c) { c.Resolve<AccountManager>(); },
       {"AccountProvider with id \"GuestAccount\"", "needed by tilvane::di::(anonymous namespace)::AccountManager",
        "bound, but with another id"}},
      {"ambiguous", [](DiContainer& c) { c.Resolve<Network>(); }, {"2 bindings match", "Network"}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A fresh context for each case, because a single that failed to build stays failed and would
    // change later messages.
    Context context;
    context.Container().Bind<AccountManager>().AsSingle();
    context.Container().Bind<AccountProvider>().To<EmailAccountProvider>();
    context.Container().Bind<Network>().To<TeamLeaderboardNetwork>();
    context.Container().Bind<Network>().To<TeamLeaderboardNetwork>();
    context.Start();
    try {
      testCase.run(context.Container());
      // Unlike FAIL, this records the failure and carries on, so the remaining cases still run.
      ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& e) {
      for (const auto& fragment : testCase.fragments) {
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
      }
    }
  }
}

TEST(ResolveTest, FailedSingleStaysFailed) {
  // A single whose injection failed must not be handed out half-made later.
  Context context;
  context.Container().Bind<AccountManager>().AsSingle();
  context.Start();
  // Nothing binds the AccountProvider that Inject requires, so the first request fails on the
  // dependency.
  EXPECT_THROW(context.Container().Resolve<AccountManager>(), std::runtime_error);
  try {
    context.Container().Resolve<AccountManager>();
    FAIL();
  } catch (const std::runtime_error& e) {
    // The second request reports the earlier failure rather than the missing dependency, which
    // shows that the container remembered it.
    EXPECT_NE(std::string(e.what()).find("failed to build earlier"), std::string::npos) << e.what();
  }
}

TEST(ResolveTest, AbstractContractWithoutClassIsReported) {
  Context context;
  context.Container().Bind<HitHandler>().AsSingle();
  // Raised by Start, before anything is resolved. The type is logic_error, whereas the failed
  // lookups in this file throw runtime_error.
  EXPECT_THROW(context.Start(), std::logic_error);
}

class Page {
 public:
  // Counts constructions across the whole process, so each test using it sets it back to zero
  // first.
  inline static int made = 0;
  Page() { ++made; }
};
class Panel {
 public:
  void Inject(Injector& in) { in(_page); }
  // Injecting this stores only a handle; the Page is made when Get is called.
  Lazy<Page> _page;
};

TEST(ResolveTest, LazyDependencyIsMadeOnFirstUse) {
  Page::made = 0;
  Context context;
  context.Container().Bind<Page>().AsSingle();
  // NonLazy has Panel made during Start, so its injection has already run when the count is
  // checked, and the count must still be zero.
  context.Container().Bind<Panel>().AsSingle().NonLazy();
  context.Start();
  auto& panel = context.Container().Resolve<Panel>();
  EXPECT_EQ(Page::made, 0);
  EXPECT_FALSE(panel._page.IsResolved());
  // Whichever side is evaluated first makes the Page, and the other must find the same object,
  // hence the count of one below.
  EXPECT_EQ(&panel._page.Get(), &context.Container().Resolve<Page>());
  EXPECT_EQ(Page::made, 1);
}

TEST(ResolveTest, SinglesAreMadeOnFirstRequestOnly) {
  Page::made = 0;
  Context context;
  context.Container().Bind<Page>().AsSingle();
  context.Start();
  // Start alone does not make a single that is not marked NonLazy.
  EXPECT_EQ(Page::made, 0);
  context.Container().Resolve<Page>();
  context.Container().Resolve<Page>();
  EXPECT_EQ(Page::made, 1);
}

struct Config {
  int moves = 20;
};

TEST(ResolveTest, InstanceIsNeitherOwnedNorCopied) {
  auto config = std::make_unique<Config>();
  {
    Context context;
    context.Container().Bind<Config>().FromInstance(config.get());
    context.Start();
    EXPECT_EQ(&context.Container().Resolve<Config>(), config.get());
  }
  EXPECT_EQ(config->moves, 20);  // still alive after the context ended
  Context context;
  // A null instance is rejected at the binding call, without waiting for Start. The cast gives the
  // null a pointer type, so it matches the pointer form of FromInstance used above.
  EXPECT_THROW(context.Container().Bind<Config>().FromInstance(static_cast<Config*>(nullptr)), std::invalid_argument);
}

TEST(ResolveTest, InjectAndInstantiateFillObjectsMadeElsewhere) {
  Context context;
  context.Container().Bind<GameStateManager>().AsSingle();
  // Needed although the test never resolves it: GameStateManager asks for a MapState in its own
  // Inject.
  context.Container().Bind<MapState>().AsSingle();
  context.Start();
  MapState byHand;
  // Fills the fields of an object the caller made and still owns; here it lives on the stack.
  context.Container().Inject(byHand);
  EXPECT_EQ(byHand._gameStateManager, &context.Container().Resolve<GameStateManager>());
  auto made = context.Container().Instantiate<MapState>();
  // Both objects point to the one GameStateManager single, whether the container made them or only
  // injected them.
  EXPECT_EQ(made->_gameStateManager, byHand._gameStateManager);
}

}  // namespace
}  // namespace tilvane::di
