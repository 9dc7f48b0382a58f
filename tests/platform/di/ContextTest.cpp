/*
 * Runs a context through start, ticks and disposal with small fake managers and checks the order
 * of their calls. The container injects one shared journal into the managers, each lifecycle call
 * appends a line such as "A.Tick", and the tests compare those lines with an expected list. The
 * journal belongs to the fixture, so it outlives a context closed in an inner block and can still
 * be read for the disposal entries. Bindings have to be in place before Start, which runs the
 * installers and then closes the container.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Journal.h"
#include "platform/core/Log.h"
#include "platform/di/Di.h"

namespace tilvane::di {
namespace {

using test::Journal;
using Entries = std::vector<std::string>;

// A manager that writes every lifecycle call to the journal under its name.
template <char Name>
class Manager : public IInitializable, public ITickable, public ILateTickable, public IFixedTickable, public IDisposable {
 public:
  // The calls below use the pointer unchecked, so injection has to come before the first lifecycle
  // call.
  void Inject(Injector& in) { in(_journal); }
  void Initialize() override { _journal->Write(std::string(1, Name) + ".Initialize"); }
  void Tick() override { _journal->Write(std::string(1, Name) + ".Tick"); }
  void LateTick() override { _journal->Write(std::string(1, Name) + ".LateTick"); }
  void FixedTick() override { _journal->Write(std::string(1, Name) + ".FixedTick"); }
  void Dispose() override { _journal->Write(std::string(1, Name) + ".Dispose"); }

 protected:
  Journal* _journal = nullptr;
};

// A names C and C names B, so the container makes them in another order than they were bound; the
// lifecycle must still follow the binding order.
class C;
class B : public Manager<'B'> {};
class C : public Manager<'C'> {
 public:
  // Hides the base version, so it has to call it: without that line _journal would stay null and
  // C.Initialize would dereference it.
  void Inject(Injector& in) {
    Manager::Inject(in);
    in(_b);
  }
  B* _b = nullptr;
};
class A : public Manager<'A'> {
 public:
  void Inject(Injector& in) {
    Manager::Inject(in);
    in(_c);
  }
  C* _c = nullptr;
};

class ContextTest : public ::testing::Test {
 protected:
  void BindJournal(Context& context) { context.Container().Bind<Journal>().FromInstance(journal); }
  Journal journal;
};

TEST_F(ContextTest, ThreeSinglesRunInBindingOrderAndDisposeInReverse) {
  {
    Context context;
    BindJournal(context);
    // A asks for C and C asks for B, so following the dependencies finishes B, C, A; the journal
    // must still read A, B, C.
    context.Container().BindInterfacesAndSelfTo<A>().AsSingle();
    context.Container().BindInterfacesAndSelfTo<B>().AsSingle();
    context.Container().BindInterfacesAndSelfTo<C>().AsSingle();
    context.Start();
    EXPECT_EQ(journal.entries, (Entries{"A.Initialize", "B.Initialize", "C.Initialize"}));
    EXPECT_EQ(context.InitializationOrder(),
              (Entries{"tilvane::di::(anonymous namespace)::A", "tilvane::di::(anonymous namespace)::B",
                       "tilvane::di::(anonymous namespace)::C"}));

    // The second frame must repeat the first. Entries are grouped by phase, so all three managers
    // finish FixedTick before the first Tick.
    for (int frame = 0; frame < 2; ++frame) {
      journal.entries.clear();
      context.FixedTick();
      context.Tick();
      context.LateTick();
      EXPECT_EQ(journal.entries, (Entries{"A.FixedTick", "B.FixedTick", "C.FixedTick", "A.Tick", "B.Tick", "C.Tick",
                                          "A.LateTick", "B.LateTick", "C.LateTick"}));
    }
    // The objects the lifecycle drives are the ones consumers receive.
    auto& a = context.Container().Resolve<A>();
    EXPECT_EQ(a._c, &context.Container().Resolve<C>());
    EXPECT_EQ(a._c->_b, &context.Container().Resolve<B>());
    // Drops the earlier entries, so that what the check after the block sees was written by the
    // context's destructor.
    journal.entries.clear();
  }
  EXPECT_EQ(journal.entries, (Entries{"C.Dispose", "B.Dispose", "A.Dispose"}));
}

TEST_F(ContextTest, OnlyInterfaceBindingsAreDriven) {
  // Self-only and contract bindings do not register their lifecycle and are not made at start.
  struct Case {
    const char* name;
    void (*bind)(DiContainer&);
    bool driven;
  };
  // Naming ITickable as an extra contract in the first case does not narrow the lifecycle:
  // Initialize and Dispose are expected as well.
  const std::vector<Case> cases = {
      {"self and interfaces", [](DiContainer& c) { c.BindInterfacesAndSelfTo<A, ITickable>().AsSingle(); }, true},
      {"interfaces only", [](DiContainer& c) { c.BindInterfacesTo<A>().AsSingle(); }, true},
      {"self only", [](DiContainer& c) { c.Bind<A>().AsSingle(); }, false},
      {"as a contract", [](DiContainer& c) { c.Bind<ITickable>().To<A>().AsSingle(); }, false},
      {"per injection", [](DiContainer& c) { c.BindInterfacesAndSelfTo<A>().AsTransient(); }, false},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    journal.entries.clear();
    {
      Context context;
      BindJournal(context);
      // A needs C and C needs B, so both must be bound for A to be made. Bound as themselves only,
      // they write nothing, and the expected list holds entries of A alone.
      context.Container().Bind<B>().AsSingle();
      context.Container().Bind<C>().AsSingle();
      testCase.bind(context.Container());
      context.Start();
      context.Tick();
    }
    const Entries expected =
        testCase.driven ? Entries{"A.Initialize", "A.Tick", "A.Dispose"} : Entries{};
    EXPECT_EQ(journal.entries, expected);
  }
}

TEST_F(ContextTest, FailingTickIsLoggedAndTheOthersStillTick) {
  // Broken is bound before B, so its Tick throws first; B.Tick in the journal shows that the
  // exception did not end the round.
  struct Broken : ITickable, IDisposable {
    void Tick() override { throw std::runtime_error("out of fuel"); }
    void Dispose() override { throw std::runtime_error("stuck"); }
  };
  core::LogCapture log;
  Context context;
  BindJournal(context);
  context.Container().BindInterfacesTo<Broken>().AsSingle();
  context.Container().BindInterfacesAndSelfTo<B>().AsSingle();
  context.Start();
  journal.entries.clear();
  context.Tick();
  EXPECT_EQ(journal.entries, (Entries{"B.Tick"}));
  EXPECT_TRUE(log.Contains("Broken"));
  EXPECT_TRUE(log.Contains("out of fuel"));

  // Disposal runs in reverse, so B writes its entry before Broken throws. The journal was not
  // cleared since the tick, hence B.Tick still stands in front.
  context.Dispose();
  context.Dispose();  // once only
  context.Tick();     // nothing ticks after disposal
  EXPECT_EQ(journal.entries, (Entries{"B.Tick", "B.Dispose"}));
  EXPECT_TRUE(log.Contains("stuck"));
}

TEST_F(ContextTest, FailingInitializeStopsTheBuild) {
  struct Refuses : IInitializable {
    void Initialize() override { throw std::invalid_argument("market does not match"); }
  };
  Context context;
  BindJournal(context);
  context.Container().BindInterfacesAndSelfTo<Refuses>().AsSingle();
  context.Container().BindInterfacesAndSelfTo<B>().AsSingle();
  // Refuses is bound first, so its exception reaches the caller of Start before B gets its
  // Initialize.
  EXPECT_THROW(context.Start(), std::invalid_argument);
  EXPECT_EQ(journal.entries, Entries{});
}

struct Settings {
  std::string market;
};

class SettingsInstaller final : public Installer {
 public:
  SettingsInstaller(DiContainer& container, Settings* settings) : Installer(container), _settings(settings) {}
  void InstallBindings() override { Container.Bind<Settings>().FromInstance(_settings); }

 private:
  Settings* _settings;
};

// Receives what the earlier installer bound before it installs.
class MarketInstaller final : public Installer {
 public:
  using Installer::Installer;
  void Inject(Injector& in) { in(_settings); }
  // Reads _settings unchecked, so Inject has to run first. With another market it throws before
  // binding anything.
  void InstallBindings() override {
    if (_settings->market != "GooglePlay") throw std::out_of_range("");
    Container.BindInterfacesAndSelfTo<A>().AsSingle();
    // The nested installer adds its bindings at this point, so they follow A: the order becomes A,
    // C, B.
    Container.Install<SubInstaller>();
  }

 private:
  class SubInstaller final : public Installer {
   public:
    using Installer::Installer;
    void InstallBindings() override {
      Container.BindInterfacesAndSelfTo<C>().AsSingle();
      Container.BindInterfacesAndSelfTo<B>().AsSingle();
    }
  };
  Settings* _settings = nullptr;
};

TEST_F(ContextTest, InstallersRunInOrderAndSeeEarlierBindings) {
  Settings settings{"GooglePlay"};
  Context context;
  context.AddInstaller<SettingsInstaller>(&settings);
  context.AddInstaller<MarketInstaller>();
  BindJournal(context);
  context.Start();
  EXPECT_EQ(journal.entries, (Entries{"A.Initialize", "C.Initialize", "B.Initialize"}));
  // The context has started: its bindings are closed.
  EXPECT_THROW(context.Container().Bind<Settings>(), std::logic_error);
  EXPECT_THROW(context.Start(), std::logic_error);
}

TEST_F(ContextTest, InstallerErrorStopsTheBuild) {
  Settings settings{"SibApp"};
  Context context;
  context.AddInstaller<SettingsInstaller>(&settings);
  context.AddInstaller<MarketInstaller>();
  EXPECT_THROW(context.Start(), std::out_of_range);
}

TEST_F(ContextTest, ChildContextRunsItsOwnLifecycleAndEndsFirst) {
  Context project;
  BindJournal(project);
  project.Container().BindInterfacesAndSelfTo<B>().AsSingle();
  project.Start();
  {
    Context scene(&project);
    // The scene binds C alone; the B and the journal that C asks for come from the parent
    // container.
    scene.Container().BindInterfacesAndSelfTo<C>().AsSingle();
    scene.Start();
    scene.Tick();
    EXPECT_EQ(scene.Container().Resolve<C>()._b, &project.Container().Resolve<B>());
  }
  // scene.Tick reached C only, so the single B.Tick comes from this call. C.Dispose stands before
  // it because the scene ended with its block.
  project.Tick();
  EXPECT_EQ(journal.entries, (Entries{"B.Initialize", "C.Initialize", "C.Tick", "C.Dispose", "B.Tick"}));
}

}  // namespace
}  // namespace tilvane::di
