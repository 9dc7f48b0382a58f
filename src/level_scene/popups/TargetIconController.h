// One goal of the level on the pre-level popup: the goal's picture and amount.
#pragma once
#include "board/model/data/TargetData.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {
class UIHelper;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class TargetIconController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TargetIconController*, board::TargetData> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Image* image = nullptr;
  gui::Text* amountText = nullptr;

  const board::TargetData& Target() const { return _target; }

 protected:
  void Awake() override;

 private:
  board::TargetData _target;
  ui::UIHelper* _uiHelper = nullptr;
};

}  // namespace tilvane::level
