// Removes a scene object that belongs to the other edition: the object says which edition it is for.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

struct BuildConfigs;

class LocalizationObjectDestructor final : public engine::Component {
 public:
  bool isForeign = false;  // the edition the object belongs to

  void Inject(di::Injector& in);

 protected:
  void Start() override;

 private:
  BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::app
