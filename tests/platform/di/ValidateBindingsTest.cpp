// The container's validation pass, which the composition tests run over each scene's container.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Di.h"

namespace tilvane::di {
namespace {

class Clock {};
class Storage {
 public:
  void Inject(Injector& in) { in(_clock); }
  Clock* _clock = nullptr;
};
class Uploader {
 public:
  void Inject(Injector& in) { in(_storage); }
  Storage* _storage = nullptr;
};
class IReader {
 public:
  virtual ~IReader() = default;
};
class Dda {
 public:
  void Inject(Injector& in) { in.Optional(_reader)(_clock); }
  IReader* _reader = nullptr;
  Clock* _clock = nullptr;
};
class Counted {
 public:
  Counted() { ++made; }
  static inline int made = 0;
};

TEST(ValidateBindingsTest, EveryBindingResolvesEagerlyAndAMissingOneNamesWhoAskedForIt) {
  Counted::made = 0;
  Context context;
  auto& c = context.Container();
  c.Bind<Clock>().AsSingle();
  c.Bind<Storage>().AsSingle();
  c.Bind<Uploader>().AsSingle();
  c.Bind<Dda>().AsSingle();
  c.Bind<Counted>().AsSingle();
  EXPECT_TRUE(c.ValidateBindings().empty());
  EXPECT_EQ(Counted::made, 1) << "made by the pass although nothing asked for it";

  // The same composition with the clock's binding left out: every binding that needs it, directly or
  // through another, reports it, naming the class that asked. An unbound optional one is no error.
  Context planted;
  auto& p = planted.Container();
  p.Bind<Storage>().AsSingle();
  p.Bind<Uploader>().AsSingle();
  p.Bind<Dda>().AsSingle();
  const std::vector<std::string> errors = p.ValidateBindings();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Storage"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no binding for tilvane::di::(anonymous namespace)::Clock (needed by "), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[1].find("Uploader"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("Dda"), std::string::npos) << errors[2];
  EXPECT_NE(errors[2].find("needed by tilvane::di::(anonymous namespace)::Dda"), std::string::npos) << errors[2];
}

// A view a factory makes per call: it takes an argument and a dependency that only it needs.
class Receipt {
 public:
  class Factory : public PlaceholderFactory<std::unique_ptr<Receipt>, int> {};
  Receipt() { ++made; }
  void Inject(Injector& in) {
    in(_storage).Arg(_amount);
    // An Inject that used its argument would see the probe's default here.
    shownAmount = _amount;
  }
  Storage* _storage = nullptr;
  int _amount = -1;
  int shownAmount = 0;
  static inline int made = 0;
};
class Printer {
 public:
  void Inject(Injector& in) { in(_factory); }
  Receipt::Factory* _factory = nullptr;
};
class IShape {
 public:
  virtual ~IShape() = default;
  virtual void Draw() = 0;
};

TEST(ValidateBindingsTest, AFactoryIsCheckedForWhatItMakesWithoutACallToCreate) {
  Context context;
  auto& c = context.Container();
  c.Bind<Clock>().AsSingle();
  c.Bind<Storage>().AsSingle();
  c.BindFactory<Receipt::Factory>();
  c.Bind<Printer>().AsSingle();
  Receipt::made = 0;
  EXPECT_TRUE(c.ValidateBindings().empty());
  EXPECT_EQ(Receipt::made, 1) << "one probe, and no factory argument asked for";
  auto receipt = c.Resolve<Receipt::Factory>().Create(12);
  EXPECT_EQ(receipt->_amount, 12) << "the factory still makes what it made before the check";

  // Planted: the receipt's storage is not bound. Only the factory's product needs it, so nothing but the
  // check of what the factory makes can find it; the message names the product as the one that asked.
  Context planted;
  auto& p = planted.Container();
  p.BindFactory<Receipt::Factory>();
  p.Bind<Printer>().AsSingle();
  const std::vector<std::string> errors = p.ValidateBindings();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Receipt::Factory, what it makes: "), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no binding for tilvane::di::(anonymous namespace)::Storage (needed by "
                           "tilvane::di::(anonymous namespace)::Receipt)"),
            std::string::npos)
      << errors[0];

  // A factory of an abstract product bound without a way of making it fails too.
  Context unmade;
  unmade.Container().BindFactory<PlaceholderFactory<IShape*>>();
  const std::vector<std::string> unmadeErrors = unmade.Container().ValidateBindings();
  ASSERT_EQ(unmadeErrors.size(), 1u);
  EXPECT_NE(unmadeErrors[0].find("does not know what to make"), std::string::npos) << unmadeErrors[0];
}

}  // namespace
}  // namespace tilvane::di
