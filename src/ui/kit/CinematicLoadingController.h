// Loads the trailer scene ("CinematicTrailer"): 0.1 s after it is made it starts the load, checks it once a
// frame, and goes when the load is done (it survives the scene change to see it through). Made by its factory; main thread only.
#pragma once
#include <memory>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class AsyncOperation;
}

namespace tilvane::ui {

class CinematicLoadingController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<CinematicLoadingController*> {};

  static constexpr const char* TrailerSceneName = "CinematicTrailer";
  // Where the trailer goes when it has played or is skipped.
  static constexpr const char* ReturnSceneName = "MainWorld";
  static constexpr float LoadDelay = 0.1f;
  // Its template: an object holding only the controller.
  static constexpr const char* TemplatePath = "CinematicLoading";

 protected:
  // It outlives the map scene that the load replaces, to see the load through.
  void Start() override;
  void Update() override;

 private:
  float _wait = LoadDelay;
  std::shared_ptr<engine::AsyncOperation> _load;
};

}  // namespace tilvane::ui
