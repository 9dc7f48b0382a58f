// The container's validation pass, which the composition tests run over each scene's container.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tilvane::di
