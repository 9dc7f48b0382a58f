// The character wardrobe: outfits by character, their prices and when they show.
#pragma once
#include <string>
#include <vector>

#include "app/config/CharacterType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Nests outfits under characters and characters under one config, with a visitor for each level.
// Each visitor passes its inner list on whole, so an outfit's keys are described in one place, and
// the levels, day, task number and coins are all held to zero or more.
struct WardrobeOutfit {
  std::string id;
  bool isDefault = false;
  int minLevel = 0;
  int minDay = 0;
  int coins = 0;
  std::string packageId;
  bool isSeasonPassItem = false;
  std::string thumbnail;
  std::string skin;
  std::string model;
};

TILVANE_JSON_RECORD(WardrobeOutfit) {
  f("id", r.id);
  f("isDefault", r.isDefault);
  f("minLevel", r.minLevel, json::Check::NonNegative);
  f("minDay", r.minDay, json::Check::NonNegative);
  f("coins", r.coins, json::Check::NonNegative);
  f("packageId", r.packageId);
  f("isSeasonPassItem", r.isSeasonPassItem);
  f("thumbnail", r.thumbnail);
  f("skin", r.skin);
  f("model", r.model);
}

struct WardrobeCharacterOutfits {
  // Starts as None, so an entry belongs to no character until one is set.
  CharacterType character = CharacterType::None;
  int minTaskNumber = 0;
  std::string thumbnail;
  std::vector<WardrobeOutfit> outfits;
};

TILVANE_JSON_RECORD(WardrobeCharacterOutfits) {
  f("character", r.character);
  f("minTaskNumber", r.minTaskNumber, json::Check::NonNegative);
  f("thumbnail", r.thumbnail);
  f("outfits", r.outfits);
}

struct WardrobeConfig {
  // With the defaults, levels 35 to 39 fall between pre-activation and activation, which comes at
  // 40.
  int preActivationLevel = 35;
  int activationLevel = 40;
  std::vector<WardrobeCharacterOutfits> characterOutfits;
};

TILVANE_JSON_RECORD(WardrobeConfig) {
  f("preActivationLevel", r.preActivationLevel, json::Check::NonNegative);
  f("activationLevel", r.activationLevel, json::Check::NonNegative);
  f("characterOutfits", r.characterOutfits);
}

}  // namespace tilvane::app
