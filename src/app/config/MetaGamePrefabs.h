// The story characters with their animations and skeletons, bound by the map scene.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "app/config/LocalizedFields.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The three clips of one way of playing an animation.
struct AnimationVariation {
  std::string startClip;
  std::string loopClip;
  std::string endClip;
};

TILVANE_JSON_RECORD(AnimationVariation) {
  f("startClip", r.startClip);
  f("loopClip", r.loopClip);
  f("endClip", r.endClip);
}

// One kind of animation with its interchangeable variations. The list may be empty, which
// GetAnimation answers with null.
struct AnimationEntity {
  CharacterAnimation type = CharacterAnimation::None;
  std::vector<AnimationVariation> animationVariations;
};

TILVANE_JSON_RECORD(AnimationEntity) {
  f("type", r.type);
  f("animationVariations", r.animationVariations);
}

// An authoring preview; not read at run time.
struct CharacterEditorExpression {
  CharacterState expression = CharacterState::Normal;
  std::string previewTexture;
};

TILVANE_JSON_RECORD(CharacterEditorExpression) {
  f("expression", r.expression);
  f("previewTexture", r.previewTexture);
}

struct CharacterModel {
  std::string skin;
  std::string name;
  LocalizationEntry localizedName;
  LocalizationEntry profileLocalizedName;
  CharacterType type = CharacterType::None;
  std::string prefab;
  std::vector<AnimationEntity> animations;
  // A default-built model starts with one Normal expression without a texture, not with an empty
  // list.
  std::vector<CharacterEditorExpression> expressions = {CharacterEditorExpression{}};
  // The lookups here do not consult these two flags, so a caller that cares about the edition has
  // to test them itself.
  bool isForeignExclusive = false;
  bool isDomesticExclusive = false;
  std::string profilePicture;
  std::string foreignSkeletonDataAsset;
  std::string domesticSkeletonDataAsset;

  // The first animation of that kind, else the Stand animation; null when there is neither.
  const AnimationEntity* GetAnimationEntity(CharacterAnimation kind) const {
    // The whole list is searched for the exact kind before any fallback. With Stand stored first
    // and the wanted kind second, a single combined loop would wrongly return Stand.
    for (const AnimationEntity& a : animations)
      if (a.type == kind) return &a;
    for (const AnimationEntity& a : animations)
      if (a.type == CharacterAnimation::Stand) return &a;
    // The pointers returned above point into `animations`, so they last only as long as that
    // vector is left unchanged.
    return nullptr;
  }

  // A variation of GetAnimationEntity(kind), drawn by `pick(count)` (an index below count); null when none.
  template <class Pick>
  const AnimationVariation* GetAnimation(CharacterAnimation kind, Pick&& pick) const {
    // The fallback to Stand depends on the kind being absent, not on its having no clips: an
    // entity of the right kind with an empty variation list gives null, even if Stand has
    // variations.
    const AnimationEntity* entity = GetAnimationEntity(kind);
    // Must come before the draw, since a count of 0 leaves `pick` no valid index to return.
    if (!entity || entity->animationVariations.empty()) return nullptr;
    // The drawn index is not range-checked. With three variations `pick` receives 3 and must
    // return 0, 1 or 2; a negative result would turn into a huge index in the cast.
    return &entity->animationVariations[static_cast<std::size_t>(pick(static_cast<int>(entity->animationVariations.size())))];
  }

  // Returns a reference into the model, and an empty name is returned as it is, without trying the
  // other edition's asset.
  const std::string& GetSkeletonDataAsset(bool isForeign) const {
    return isForeign ? foreignSkeletonDataAsset : domesticSkeletonDataAsset;
  }
};

TILVANE_JSON_RECORD(CharacterModel) {
  f("skin", r.skin);
  f("name", r.name);
  f("localizedName", r.localizedName);
  f("profileLocalizedName", r.profileLocalizedName);
  f("type", r.type);
  f("prefab", r.prefab);
  f("animations", r.animations);
  f("expressions", r.expressions);
  f("isForeignExclusive", r.isForeignExclusive);
  f("isDomesticExclusive", r.isDomesticExclusive);
  f("profilePicture", r.profilePicture);
  f("foreignSkeletonDataAsset", r.foreignSkeletonDataAsset);
  f("domesticSkeletonDataAsset", r.domesticSkeletonDataAsset);
}

struct MetaGamePrefabs {
  std::vector<CharacterModel> mainCharacters;

  // Gives the first character of that type, so a later duplicate is never reached, and null when
  // there is none. The pointer is into `mainCharacters` and must not outlive a change to it.
  const CharacterModel* GetCharacter(CharacterType type) const {
    for (const CharacterModel& c : mainCharacters)
      if (c.type == type) return &c;
    return nullptr;
  }
};

TILVANE_JSON_RECORD(MetaGamePrefabs) {
  f("mainCharacters", r.mainCharacters);
}

}  // namespace tilvane::app
