// An error notice: a message popup that also shows the content's icon. The small template has no image;
// the large one is chosen for contents with an icon.
#pragma once
#include "ui/kit/MessagePopupController.h"

namespace tilvane::gui {
class Image;
}

namespace tilvane::ui {

class ErrorPopupController : public MessagePopupController {
 public:
  // Create(content, arguments, close callback); bound under "Small" and "Large".
  class Factory : public di::PlaceholderFactory<ErrorPopupController*, app::UIMessageContent,
                                                std::vector<std::string>, std::function<void()>> {};
  static constexpr const char* SmallId = "Small";
  static constexpr const char* LargeId = "Large";

  gui::Image* image = nullptr;  // set by the large template

 protected:
  void Start() override;
};

}  // namespace tilvane::ui
