// The cat event's warning: one flower per try, those already spent crossed out. Flower i (from 1) counts as
// spent when i is at least the number of flowers the player has left.
#pragma once
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class CatEventWarningFlowerController : public engine::Component {
 public:
  // Set by the template.
  engine::GameObject* flower = nullptr;
  engine::GameObject* cross = nullptr;

  void SetUsed(bool used);
  bool IsUsed() const { return _isUsed; }

 private:
  bool _isUsed = false;
};

class CatEventWarningController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template, first flower first.
  std::vector<CatEventWarningFlowerController*> flowers;

 protected:
  void Start() override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::level
