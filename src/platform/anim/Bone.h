// A bone of a skeleton: a named point with a parent. Positions are in skeleton space (the skeleton
// component's local space); the game may move a bone, for example to aim a flight at a goal counter.
#pragma once
#include <string>

#include "platform/engine/Math.h"

namespace tilvane::anim {

class Skeleton;

class Bone {
 public:
  const std::string& Name() const { return _name; }
  Bone* Parent() const { return _parent; }

  engine::Vector2 LocalPosition() const { return _local; }
  void SetLocalPosition(engine::Vector2 position) { _local = position; }
  // Position in skeleton space: the sum of the positions down the parent chain.
  engine::Vector2 WorldPosition() const;
  void SetWorldPosition(engine::Vector2 position);

 private:
  friend class Skeleton;
  std::string _name;
  Bone* _parent = nullptr;
  engine::Vector2 _local;
};

}  // namespace tilvane::anim
