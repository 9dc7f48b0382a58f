// A small icon with "+N" beside it, for the pieces and rewards a level hands out; made by its factory from a
// sprite and an amount.
#pragma once
#include <cstdint>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class ItemBadgeController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<ItemBadgeController*, std::string, std::int32_t> {};

  // Set by the template.
  gui::Image* iconImage = nullptr;
  gui::Text* amountText = nullptr;

  void Inject(di::Injector& in) override;

 private:
  std::string _sprite;
  std::int32_t _amount = 0;
};

}  // namespace tilvane::level
