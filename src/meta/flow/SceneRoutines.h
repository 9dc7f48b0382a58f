// Asynchronous work of a map-scene object that must not outlive the scene: the routines die with their
// owner, so a continuation after the scene has ended never runs. An error inside one ends it and is logged
// under the owner's name; nothing retries, and it never reaches the frame.
#pragma once
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace tilvane::meta {

class SceneRoutines {
 public:
  explicit SceneRoutines(std::string owner) : _owner(std::move(owner)) {}
  SceneRoutines(const SceneRoutines&) = delete;
  SceneRoutines& operator=(const SceneRoutines&) = delete;

  // Keeps `routine` (already started) until it ends; finished ones are let go on the next start.
  void Start(async::Task<> routine);
  int RunningCount() const;

 private:
  static async::Task<> Guard(async::Task<> routine, std::string owner);

  std::string _owner;
  std::vector<async::Task<>> _running;
};

}  // namespace tilvane::meta
