// The backdrop of a popup drawn on the popup's own canvas. With `_ignoreFade` it shows at once and goes at
// once; otherwise it fades in when the popup starts and fades out before it goes.
#pragma once
#include "ui/kit/BlurBackdrop.h"

namespace tilvane::ui {

class BlurBackgroundController : public BlurBackdrop {
 public:
  bool _ignoreFade = false;  // set by the template

  void Destroy() override;

 protected:
  void Start() override;
};

}  // namespace tilvane::ui
