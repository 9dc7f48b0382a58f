// The endless treasure: packs of free and paid cards and a special card chosen by segment.
#pragma once
#include <string>
#include <vector>

#include "app/config/MonetizationFormula.h"
#include "app/config/PurchasablePackage.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Describes the endless treasure as plain data with a JSON visitor beside each type. The config
// holds a list of packs, a pack holds a list of cards, and a card carries just a free flag and a
// shop package id, so its price and contents have to be found through that id.
struct EndlessTreasureShopPack {
  bool isPackFree = false;
  std::string shopPackageId;
};

TILVANE_JSON_RECORD(EndlessTreasureShopPack) {
  f("isPackFree", r.isPackFree);
  f("shopPackageId", r.shopPackageId);
}

struct EndlessTreasurePack {
  std::vector<EndlessTreasureShopPack> endlessTreasureShopPacks;
};

TILVANE_JSON_RECORD(EndlessTreasurePack) {
  f("endlessTreasureShopPacks", r.endlessTreasureShopPacks);
}

struct EndlessTreasureConfig {
  int endlessTreasureUnlockLevel = 0;
  // Stored apart from the isPackFree flags inside generalPacks and not compared with them in this
  // record, so look at both when changing either.
  int freeShopPackagesCountInEachPacks = 0;
  MonetizationFormula monetizationFormula;
  MonetizationFormula foreignMonetizationFormula;
  std::vector<EndlessTreasurePack> generalPacks;
  std::vector<PurchasablePackage> specialPackages;
  int cardCount = 3;
};

TILVANE_JSON_RECORD(EndlessTreasureConfig) {
  f("endlessTreasureUnlockLevel", r.endlessTreasureUnlockLevel, json::Check::NonNegative);
  f("freeShopPackagesCountInEachPacks", r.freeShopPackagesCountInEachPacks, json::Check::NonNegative);
  f("monetizationFormula", r.monetizationFormula);
  f("foreignMonetizationFormula", r.foreignMonetizationFormula);
  f("generalPacks", r.generalPacks);
  f("specialPackages", r.specialPackages);
  // Positive where the other two numbers are NonNegative: 0 is a valid unlock level but not a
  // valid number of cards.
  f("cardCount", r.cardCount, json::Check::Positive);
}

}  // namespace tilvane::app
