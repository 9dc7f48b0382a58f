// The map's heads-up display, made when the map scene starts: the star, coin and life bars along the top
// and the task list button. It goes with the scene's services.
#pragma once
#include "platform/di/Lifecycle.h"
#include "platform/engine/Object.h"

namespace tilvane::di {
class DiContainer;
class Injector;
}  // namespace tilvane::di
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

class MapHud final : public di::IInitializable, public di::IDisposable {
 public:
  static constexpr int SortingOrder = 100;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  engine::GameObject* Root() const { return _root.Get(); }

 private:
  di::DiContainer* _container = nullptr;
  engine::Ref<engine::GameObject> _root;
};

}  // namespace tilvane::meta
