// The stacks the generators created in this board step.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/IData.h"

namespace tilvane::board {

class ItemStack;

class ItemGenerationData final : public IData {
 public:
  ItemGenerationData() { GeneratedItemStacks.reserve(32); }

  std::vector<std::shared_ptr<ItemStack>> GeneratedItemStacks;

  // Nothing to do in the many steps that refill nothing.
  void Clear() override {
    if (!GeneratedItemStacks.empty()) ClearFilled();
  }

 private:
  [[gnu::noinline]] void ClearFilled() { GeneratedItemStacks.clear(); }
};

}  // namespace tilvane::board
