// A chocolate draws paper planes while chocolate boxes remain to be filled in the region.
#pragma once
#include <cstdint>

#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

// What the chocolate mechanic tells its pieces.
class IChocolateBoxCounter {
 public:
  virtual ~IChocolateBoxCounter() = default;
  virtual std::int32_t GetNumberOfRegionRemainedChocolateBoxes() = 0;
};

class ChocolateStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;
  void Inject(di::Injector& in) {
    DefaultItemStrategy::Inject(in);
    in(_chocolateSystem);
  }

  std::int32_t GetPaperPlaneCustomPoint() override {
    return _chocolateSystem ? _chocolateSystem->GetNumberOfRegionRemainedChocolateBoxes() : 0;
  }

 private:
  IChocolateBoxCounter* _chocolateSystem = nullptr;
};

}  // namespace tilvane::board
