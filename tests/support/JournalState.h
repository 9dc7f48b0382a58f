// A state that writes its entries and exits to a shared journal and may run a step of its own on entry or
// exit, as the real states do when they move the machine on.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/services/IStateEntity.h"

namespace tilvane::testing {

class JournalState final : public app::IStateEntity {
 public:
  std::vector<std::string>* journal = nullptr;
  std::string name;
  std::function<void()> onEnter;
  std::function<void()> onLeave;

  void Initialize() override {
    journal->push_back("enter " + name);
    if (onEnter) onEnter();
  }
  void Dispose() override {
    journal->push_back("leave " + name);
    if (onLeave) onLeave();
  }
};

}  // namespace tilvane::testing
