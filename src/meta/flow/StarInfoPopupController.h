// Tells the player what stars are for. Until its full view exists it shows its title and a close button.
#pragma once
#include "meta/flow/MapPopupControllers.h"

namespace tilvane::meta {

class StarInfoPopupController final : public TitledPopupController {
 public:
  class Factory : public di::PlaceholderFactory<StarInfoPopupController*> {};
};

}  // namespace tilvane::meta
