// One lamp of a lamp chunk, and the chunk's record. A chunk is a set of lamp hubs in a line, an L, a T or a
// cross with a row of lamps drawn out from its key hub; one lamp at a time is lit. A lamp put out flies to the
// lamp goal ("to_target_1" over the board's interface) and is then hidden, not destroyed.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/model/data/MechanicRecords.h"
#include "board/model/data/Side.h"
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
class Item;
class TargetManager;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class LampController : public engine::Component, public board::ILampView {
 public:
  using Interfaces = di::Interfaces<board::ILampView>;

  class Factory : public di::PlaceholderFactory<LampController*, board::LampData> {};

  static constexpr const char* OverUiSortingLayer = "CoreOverGameUI";

  // Set by the template.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  engine::Transform* targetBone = nullptr;

  void Inject(di::Injector& in);
  const board::LampData& Data() const { return _data; }

  engine::Vector3 Position() const override;
  void Setup(engine::Vector3 position) override;
  void SetSkin(const std::string& skin) override;
  void SetSortingOrder(std::int32_t offset) override;
  void SetParent(engine::Transform* parent) override;
  // Flies to the goal; `onComplete` runs once when "to_target_1" has played, and the lamp is hidden.
  void HitLamp(std::function<void()> onComplete) override;

 private:
  void OnHitComplete();

  board::LampData _data{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
  board::TargetManager* _targetManager = nullptr;
  std::function<void()> _onHitComplete;
};

}  // namespace tilvane::board_view
