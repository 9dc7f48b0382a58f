// The variations popup of a map object: one button per look it offers (its variations, the plain after look
// when it stands beside extra looks, and each unlocked extra look). A tap shows that look on the object;
// confirming closes the popup with the last look tapped. Opened by tap-and-hold (not from a task), the
// choice is saved at once.
#pragma once
#include <cstddef>
#include <vector>

#include "meta/map/objects/ObjectTransformationController.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
class MapData;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class TaskManager;

class ObjectVariationsPopupController final : public ui::PopupController {
 public:
  class Factory : public di::PlaceholderFactory<ObjectVariationsPopupController*, VariationPopupData> {};

  void Inject(di::Injector& in);
  void Start() override;

  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

  const std::vector<VariationButtonData>& Buttons() const { return _buttons; }
  // Shows the look of button `index` on the object.
  void Choose(std::size_t index);
  // Keeps the look shown and closes.
  void Confirm();

 private:
  void Build();

  TaskManager* _taskManager = nullptr;
  app::MapData* _mapData = nullptr;
  VariationPopupData _data;
  std::vector<VariationButtonData> _buttons;
  VariationButtonData _chosen;
  bool _built = false;
  bool _closed = false;
};

}  // namespace tilvane::meta
