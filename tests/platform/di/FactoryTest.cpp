/*
 * Exercises the container's factories and memory pools with small commands, controllers and audio
 * items whose Inject methods fill their fields. The tests bind first, call Context::Start, and
 * then resolve a factory or pool and check what Create or Spawn returns. Values passed to Create
 * reach an object through Arg or, when the factory draws from a pool, through OnSpawned.
 * Dependencies bound in the container arrive through the plain in(...) call. Journal entries and a
 * pool's event list record which hooks ran and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Journal.h"
#include "platform/di/Di.h"

namespace tilvane::di {
namespace {

using test::Journal;

// Used both as the id a factory is bound under and as the first argument to Create. The two are
// independent, so callers pass the value again even after choosing the factory by id.
enum class InputCommandType { Swap = 1, Tap = 2 };
using Payload = std::map<std::string, int>;

class Command {
 public:
  class Factory : public PlaceholderFactory<std::unique_ptr<Command>, InputCommandType, const Payload&> {};
  // Must be virtual: the factory returns unique_ptr<Command>, which deletes the derived object
  // through this base.
  virtual ~Command() = default;
  virtual std::string Describe() const = 0;
};

class SwapInputCommand final : public Command {
 public:
  // The journal comes from the container, the other two from the Create call.
  void Inject(Injector& in) { in(_journal).Arg(_type).Arg(_payload); }
  // Needs an "x" key, since at() throws std::out_of_range without one. {"x", 3} gives "swap 3".
  std::string Describe() const override { return "swap " + std::to_string(_payload.at("x")); }
  Journal* _journal = nullptr;
  InputCommandType _type{};
  Payload _payload;
};

class TapInputCommand final : public Command {
 public:
  // Takes the payload although Describe does not read it, because Create throws when an argument
  // is left untaken, as the Forgetful case below shows.
  void Inject(Injector& in) { in.Arg(_type).Arg(_payload); }
  std::string Describe() const override { return "tap"; }
  InputCommandType _type{};
  Payload _payload;
};

class CommandFactory {
 public:
  void Inject(Injector& in) {
    // Both pointers have the same type, so the id alone decides which factory goes where.
    in.WithId(InputCommandType::Swap, _swap).WithId(InputCommandType::Tap, _tap);
  }
  Command::Factory* _swap = nullptr;
  Command::Factory* _tap = nullptr;
};

class OtherConsumer {
 public:
  void Inject(Injector& in) { in.OptionalWithId(InputCommandType::Swap, _swap); }
  // A non-null start value that must not be dereferenced. Finding null after injection proves that
  // OptionalWithId wrote the field rather than skipping it.
  Command::Factory* _swap = reinterpret_cast<Command::Factory*>(1);
};

TEST(FactoryTest, FactoriesByIdMakeInjectedValuesFromArguments) {
  Journal journal;
  Context context;
  auto& c = context.Container();
  c.Bind<Journal>().FromInstance(journal);
  c.BindFactory<Command::Factory>().To<SwapInputCommand>().WithId(InputCommandType::Swap).WhenInjectedInto<CommandFactory>();
  c.BindFactory<Command::Factory>().To<TapInputCommand>().WithId(InputCommandType::Tap).WhenInjectedInto<CommandFactory>();
  c.Bind<CommandFactory>().AsSingle();
  c.Bind<OtherConsumer>().AsSingle();
  context.Start();

  auto& commands = c.Resolve<CommandFactory>();
  const Payload payload{{"x", 3}};
  std::unique_ptr<Command> swap = commands._swap->Create(InputCommandType::Swap, payload);
  std::unique_ptr<Command> again = commands._swap->Create(InputCommandType::Swap, payload);
  EXPECT_NE(swap.get(), again.get());  // nothing is cached
  EXPECT_EQ(swap->Describe(), "swap 3");
  auto* typed = dynamic_cast<SwapInputCommand*>(swap.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->_journal, &journal);
  EXPECT_EQ(typed->_type, InputCommandType::Swap);
  EXPECT_EQ(payload.at("x"), 3);  // a reference argument is copied, not moved from
  // The unique_ptr from Create lives until the end of this statement, long enough for Describe to
  // return its string by value.
  EXPECT_EQ(commands._tap->Create(InputCommandType::Tap, {})->Describe(), "tap");
  // The id matches the swap binding, but WhenInjectedInto limits that binding to CommandFactory,
  // so the optional lookup ends in null.
  EXPECT_EQ(c.Resolve<OtherConsumer>()._swap, nullptr);
}

// Arguments of one type reach the object in the order they were passed.
class LoadingController {
 public:
  class Factory : public PlaceholderFactory<LoadingController*, bool, float, bool> {};
  // The two bools can be told apart only by order: Create(true, 2.5f, false) puts true in _forced
  // and false in _matchMaking. Swapping those Arg calls would still compile and reverse them.
  void Inject(Injector& in) { in.Arg(_forced).Arg(_timeOut).Arg(_matchMaking); }
  bool _forced = false;
  float _timeOut = 0;
  bool _matchMaking = false;
};

TEST(FactoryTest, ContainerKeepsWhatAPointerFactoryMade) {
  Context context;
  context.Container().BindFactory<LoadingController::Factory>();
  context.Start();
  auto& factory = context.Container().Resolve<LoadingController::Factory>();
  LoadingController* loading = factory.Create(true, 2.5f, false);
  EXPECT_TRUE(loading->_forced);
  EXPECT_FLOAT_EQ(loading->_timeOut, 2.5f);
  EXPECT_FALSE(loading->_matchMaking);
  // The first object has not been deleted, so a different address shows that Create made a second
  // one.
  EXPECT_NE(factory.Create(false, 1.0f, true), loading);
}

// Takes the int and leaves the string, so one argument is left over.
class Forgetful {
 public:
  class Factory : public PlaceholderFactory<std::unique_ptr<Forgetful>, int, std::string> {};
  void Inject(Injector& in) { in.Arg(_count); }
  int _count = 0;
};
// The opposite mismatch: it asks for a string that its factory's signature does not supply.
class Greedy {
 public:
  class Factory : public PlaceholderFactory<std::unique_ptr<Greedy>, int> {};
  void Inject(Injector& in) { in.Arg(_count).Arg(_name); }
  int _count = 0;
  std::string _name;
};

TEST(FactoryTest, ArgumentMismatchIsAnError) {
  Context context;
  context.Container().BindFactory<Forgetful::Factory>();
  context.Container().BindFactory<Greedy::Factory>();
  context.Start();
  try {
    context.Container().Resolve<Forgetful::Factory>().Create(1, "lost");
    // FAIL returns from the test, so if this call does not throw, the Greedy half below is not
    // run.
    FAIL();
  } catch (const std::invalid_argument& e) {
    // Arguments are counted from one: the int 1 was taken as #1, and "lost" is #2.
    EXPECT_NE(std::string(e.what()).find("did not take factory argument #2"), std::string::npos) << e.what();
  }
  try {
    context.Container().Resolve<Greedy::Factory>().Create(1);
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The message names the type that Arg asked for. This spelling of std::string is libstdc++'s,
    // so the check is tied to that library.
    EXPECT_NE(std::string(e.what()).find("std::__cxx11::basic_string"), std::string::npos) << e.what();
  }
}

TEST(FactoryTest, UnboundFactoryRefusesToCreate) {
  LoadingController::Factory factory;
  // A factory constructed directly has no container behind it. EXPECT_THROW also accepts derived
  // types, so std::invalid_argument would pass here too.
  EXPECT_THROW(factory.Create(true, 1.0f, false), std::logic_error);
}

enum class LiveEventType { SeasonPass = 1, Parrot = 6 };

class LiveEventModule {
 public:
  class Factory : public PlaceholderFactory<std::unique_ptr<LiveEventModule>, LiveEventType> {};
  virtual ~LiveEventModule() = default;
  virtual LiveEventType Type() const = 0;
};
class SeasonPassModule final : public LiveEventModule {
 public:
  LiveEventType Type() const override { return LiveEventType::SeasonPass; }
};
class ParrotModule final : public LiveEventModule {
 public:
  LiveEventType Type() const override { return LiveEventType::Parrot; }
};

// A user-written factory, injected by the container like anything else.
class LiveEventModuleFactory final : public IFactory<std::unique_ptr<LiveEventModule>, LiveEventType> {
 public:
  void Inject(Injector& in) { in(_journal); }
  std::unique_ptr<LiveEventModule> Create(LiveEventType type) override {
    _journal->Write("module");
    // Every value other than Parrot yields a SeasonPassModule.
    if (type == LiveEventType::Parrot) return std::make_unique<ParrotModule>();
    return std::make_unique<SeasonPassModule>();
  }
  Journal* _journal = nullptr;
};

TEST(FactoryTest, CustomFactoryMakesTheValues) {
  Journal journal;
  Context context;
  context.Container().Bind<Journal>().FromInstance(journal);
  // Callers still resolve LiveEventModule::Factory; its Create hands the work to the custom
  // factory. The two journal entries at the end, one per call, show that it did.
  context.Container().BindFactory<LiveEventModule::Factory>().FromFactory<LiveEventModuleFactory>();
  context.Start();
  auto& factory = context.Container().Resolve<LiveEventModule::Factory>();
  EXPECT_EQ(factory.Create(LiveEventType::Parrot)->Type(), LiveEventType::Parrot);
  EXPECT_EQ(factory.Create(LiveEventType::SeasonPass)->Type(), LiveEventType::SeasonPass);
  EXPECT_EQ(journal.entries.size(), 2u);
}

// --- Pools ---

struct AudioItem {
  std::string clip;
};

class AudioManagerItem {
 public:
  // The pool's hooks and the item's own hooks write to this one list, which is what makes their
  // relative order checkable.
  class Pool : public MemoryPool<AudioManagerItem, AudioItem> {
   public:
    std::vector<std::string> events;

   protected:
    void OnCreated(AudioManagerItem&) override { events.push_back("created"); }
    void OnSpawned(AudioManagerItem&) override { events.push_back("pool spawned"); }
    void OnDespawned(AudioManagerItem&) override { events.push_back("pool despawned"); }
  };
  class Factory : public PlaceholderFactory<AudioManagerItem*, AudioItem> {};

  // Shared by all tests in the process, so a test that reads it must reset it first.
  inline static int made = 0;
  AudioManagerItem() { ++made; }
  void Inject(Injector& in) { in(_journal); }
  void OnSpawned(AudioItem item, IMemoryPool<AudioManagerItem>* pool) {
    _item = item;
    _pool = pool;
    // The cast is valid only for items spawned from Pool itself. OtherPool below has the same item
    // type but never spawns one.
    static_cast<Pool*>(pool)->events.push_back("item spawned " + item.clip);
  }
  void OnDespawned() {
    static_cast<Pool*>(_pool)->events.push_back("item despawned");
    // Cleared last, because the line above still needs the pool.
    _pool = nullptr;
  }
  // Call only while spawned, when _pool is set. Despawn runs OnDespawned, which nulls _pool, so
  // nothing here may use it afterwards.
  void Release() { _pool->Despawn(this); }

  Journal* _journal = nullptr;
  AudioItem _item;
  IMemoryPool<AudioManagerItem>* _pool = nullptr;
};

TEST(MemoryPoolTest, PoolIsFilledAtStartAndReusesItsObjects) {
  AudioManagerItem::made = 0;
  Journal journal;
  Context context;
  auto& c = context.Container();
  c.Bind<Journal>().FromInstance(journal);
  c.BindMemoryPool<AudioManagerItem::Pool>().WithInitialSize(7);
  c.BindFactory<AudioManagerItem::Factory>().FromPool<AudioManagerItem::Pool>();
  EXPECT_EQ(AudioManagerItem::made, 0);
  context.Start();
  auto& pool = c.Resolve<AudioManagerItem::Pool>();
  EXPECT_EQ(AudioManagerItem::made, 7);
  EXPECT_EQ(pool.NumInactive(), 7u);

  // Drops the events recorded while the pool was filled, so that the comparison below covers one
  // spawn and one release.
  pool.events.clear();
  AudioManagerItem* first = c.Resolve<AudioManagerItem::Factory>().Create({"click"});
  EXPECT_EQ(first->_journal, &journal);
  EXPECT_EQ(first->_item.clip, "click");
  EXPECT_EQ(pool.NumActive(), 1u);
  first->Release();
  EXPECT_EQ(pool.events,
            (std::vector<std::string>{"pool spawned", "item spawned click", "item despawned", "pool despawned"}));
  EXPECT_EQ(first->_pool, nullptr);

  // Handing out more than the initial size grows the pool; given-back objects come out again.
  std::vector<AudioManagerItem*> spawned;
  // Seven inactive objects serve the first seven spawns and two more are made, giving nine in
  // total. All seven are used up, so first must be among them.
  for (int i = 0; i < 9; ++i) spawned.push_back(pool.Spawn({"match"}));
  EXPECT_EQ(pool.NumTotal(), 9u);
  EXPECT_EQ(AudioManagerItem::made, 9);
  EXPECT_NE(std::find(spawned.begin(), spawned.end(), first), spawned.end());
  for (auto* item : spawned) pool.Despawn(item);
  EXPECT_EQ(pool.NumInactive(), 9u);
}

TEST(MemoryPoolTest, ObjectCannotBeGivenBackTwiceOrToAnotherPool) {
  class OtherPool : public MemoryPool<AudioManagerItem, AudioItem> {};
  Journal journal;
  Context context;
  context.Container().Bind<Journal>().FromInstance(journal);
  context.Container().BindMemoryPool<AudioManagerItem::Pool>().WithInitialSize(1);
  context.Container().BindMemoryPool<OtherPool>();
  context.Start();
  auto& pool = context.Container().Resolve<AudioManagerItem::Pool>();
  auto& other = context.Container().Resolve<OtherPool>();
  AudioManagerItem* item = pool.Spawn({"pop"});
  // The refused call must leave the item active in its own pool, or the Despawn on the next line
  // would fail.
  EXPECT_THROW(other.Despawn(item), std::invalid_argument);
  pool.Despawn(item);
  EXPECT_THROW(pool.Despawn(item), std::invalid_argument);
  EXPECT_THROW(pool.Despawn(nullptr), std::invalid_argument);
  EXPECT_EQ(pool.NumInactive(), 1u);
  EXPECT_EQ(pool.NumActive(), 0u);
}

class Particle {
 public:
  virtual ~Particle() = default;
  // Takes the spawn argument alone, without the pool pointer that AudioManagerItem receives; a
  // pool accepts either form.
  void OnSpawned(int cell) { _cell = cell; }
  int _cell = -1;
};
class RocketTargetParticle final : public Particle {};

TEST(MemoryPoolTest, PoolMakesTheNamedClass) {
  class Pool : public MemoryPool<Particle, int> {};
  Context context;
  // The pool hands out Particle pointers, while To chooses the class that is constructed.
  context.Container().BindMemoryPool<Pool>().WithInitialSize(2).To<RocketTargetParticle>();
  context.Start();
  Particle* particle = context.Container().Resolve<Pool>().Spawn(4);
  EXPECT_NE(dynamic_cast<RocketTargetParticle*>(particle), nullptr);
  EXPECT_EQ(particle->_cell, 4);
}

}  // namespace
}  // namespace tilvane::di
