/*
 * Looks up a skeleton's parts by exact name with linear searches, where the first match wins and a
 * miss gives null, false or -1.
 */
#include "platform/anim/SkeletonData.h"

namespace tilvane::anim {

// The pointer leads into the animations vector, so adding animations can invalidate it.
const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const auto& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
  for (const auto& s : skins)
    if (s == skinName) return true;
  return false;
}

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == boneName) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i] == slotName) return static_cast<int>(i);
  return -1;
}

bool SkeletonData::FirstReport(std::string_view kind, std::string_view missingName) const {
  std::string key(kind);
  // The separator keeps kind and name apart, so a missing skin "idle" and a missing animation
  // "idle" are each reported once.
  key += '\n';
  key += missingName;
  return _reported.insert(std::move(key)).second;
}

}  // namespace tilvane::anim
