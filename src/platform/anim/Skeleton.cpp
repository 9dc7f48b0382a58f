/*
 * Creates one Bone per data entry and keeps positions relative to the parent, so moving a bone
 * carries its children along. World here means the skeleton's own space, reached by adding offsets
 * up the parent chain without rotation or scale.
 */
#include "platform/anim/Skeleton.h"

#include "platform/core/Log.h"

namespace tilvane::anim {

// A root at (1, 0) with a child at (0, 2) puts the child at (1, 2).
engine::Vector2 Bone::WorldPosition() const {
  engine::Vector2 p = _local;
  for (const Bone* b = _parent; b; b = b->_parent) p += b->_local;
  return p;
}

void Bone::SetWorldPosition(engine::Vector2 position) {
  _local = _parent ? position - _parent->WorldPosition() : position;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  // Null data becomes an empty skeleton, so _data can be dereferenced everywhere else.
  if (!_data) _data = std::make_shared<SkeletonData>();
  _bones.reserve(_data->bones.size());
  for (const auto& boneData : _data->bones) {
    auto bone = std::make_unique<Bone>();
    bone->_name = boneData.name;
    // The catalogue only lets a bone name an earlier one as its parent.
    if (boneData.parent >= 0 && boneData.parent < static_cast<int>(_bones.size()))
      bone->_parent = _bones[static_cast<std::size_t>(boneData.parent)].get();
    bone->_local = boneData.position;
    _bones.push_back(std::move(bone));
  }
}

Bone* Skeleton::FindBone(std::string_view name) {
  for (auto& b : _bones)
    if (b->Name() == name) return b.get();
  return nullptr;
}

const Bone* Skeleton::FindBone(std::string_view name) const {
  for (const auto& b : _bones)
    if (b->Name() == name) return b.get();
  return nullptr;
}

void Skeleton::SetBonesToSetupPose() {
  // Relies on the constructor having added exactly one bone per data entry, in the same order.
  for (std::size_t i = 0; i < _bones.size(); ++i) _bones[i]->_local = _data->bones[i].position;
}

bool Skeleton::SetSkin(std::string_view skinName) {
  if (skinName.empty() || _data->HasSkin(skinName)) {
    _skin = std::string(skinName);
    return true;
  }
  if (_data->known && _data->FirstReport("skin", skinName))
    core::Log::Error("[Anim]: skeleton \"" + _data->name + "\" has no skin \"" + std::string(skinName) + "\"");
  return false;
}

}  // namespace tilvane::anim
