// Adjust's app-start events: each operation sends its in-house map with its token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/ITechnicalEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

// Only declared here, like the two types below: the class holds them as pointers and references,
// so this header does not need their definitions.
class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaTechnicalEvent;

class AdjustTechnicalEventEmitter final : public ITechnicalEventEmitter {
 public:
  // Leaves all three pointers null until they are set; the other constructor takes references and
  // fills them at once.
  AdjustTechnicalEventEmitter() = default;
  AdjustTechnicalEventEmitter(AdjustEventHelper& helper, NuvelaTechnicalEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void OnFirstAppOpen() override;
  void OnAppOpen() override;

 private:
  // Not owned, nor are the two below, so the objects they point to must outlive this emitter.
  AdjustEventHelper* _helper = nullptr;
  NuvelaTechnicalEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
