// The posable instance of a SkeletonData: its bones (which the game may move) and its current skin.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Bone.h"
#include "platform/anim/SkeletonData.h"

namespace tilvane::anim {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& Data() const { return *_data; }

  Bone* FindBone(std::string_view name);
  const Bone* FindBone(std::string_view name) const;
  const std::vector<std::unique_ptr<Bone>>& Bones() const { return _bones; }
  // The first root bone, or null for a skeleton without bones.
  Bone* RootBone() const { return _bones.empty() ? nullptr : _bones.front().get(); }
  // Puts every bone back where the data has it.
  void SetBonesToSetupPose();

  // Empty for the default skin. A name the data lacks is logged once and the skin is kept; false then.
  bool SetSkin(std::string_view skinName);
  const std::string& Skin() const { return _skin; }

  // Index of the named slot, -1 when there is none.
  int FindSlotIndex(std::string_view slotName) const { return _data->FindSlotIndex(slotName); }

 private:
  std::shared_ptr<const SkeletonData> _data;
  std::vector<std::unique_ptr<Bone>> _bones;
  std::string _skin;
};

}  // namespace tilvane::anim
