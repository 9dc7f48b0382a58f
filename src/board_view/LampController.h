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
#include "platform/di/Injector.h"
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

class LampController;

struct LampHubChunkData {
  board::LampChunkData Data;
  std::vector<board::Item*> Hubs;
  // In lighting order once the board is made; an entry is none when its view could not be made.
  std::vector<LampController*> Lamps;
  std::int32_t CurrentLampIndex = 0;
  board::Side AlternateSide = board::Side::Right;
};

struct LampData {
  board::BeadColor Color = board::BeadColor::None;
  LampHubChunkData* HubChunkData = nullptr;
};

class LampController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<LampController*, LampData> {};

  static constexpr const char* OverUiSortingLayer = "CoreOverGameUI";

  // Set by the template.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  engine::Transform* targetBone = nullptr;

  void Inject(di::Injector& in);
  const LampData& Data() const { return _data; }

  void Setup(engine::Vector3 position);
  void SetSkin(const std::string& skin);
  void SetSortingOrder(std::int32_t offset);
  void SetParent(engine::Transform* parent);
  // Flies to the goal; `onComplete` runs once when "to_target_1" has played, and the lamp is hidden.
  void HitLamp(std::function<void()> onComplete);

 private:
  void OnHitComplete();

  LampData _data{};
  app::CoroutineHandler* _coroutineHandler = nullptr;
  board::TargetManager* _targetManager = nullptr;
  std::function<void()> _onHitComplete;
};

}  // namespace tilvane::board_view
