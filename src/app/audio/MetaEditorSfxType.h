// The map and story sounds that story steps name. Each member selects the map sound entry of the same name.
// The numbers are part of the authored task format.
#pragma once
#include <cstdint>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class MetaEditorSfxType : std::int32_t {
  None = 0,
  Cat = 1,
  TilaTila1 = 2,
  TilaTila2 = 3,
  TilaTila3 = 4,
  TilaTila4 = 5,
  Clap1 = 6,
  Clap2 = 7,
  DoorBell = 8,
  Dreaming = 9,
  Gardening = 10,
  Sweeping = 11,
  NewYear1 = 12,
  NewYear2 = 13,
  JenabKhanLabeDarya = 14,
  JenabKhanTavallod = 15,
  Goat1 = 16,
  Goat2 = 17,
  GoatMusic = 18,
  GoatSad = 19,
  ClockAlarm = 20,
  Hammer = 21,
  Monster = 22,
  ObjectTransform = 23,
  Shocked = 24,
  ShockedLight = 25,
  StartNewDay = 26,
  Telephone = 27,
  Rooster = 28,
  Guitar = 29,
  Piano = 30,
  Dog = 31,
  CheerSound = 32,
  CompIdle = 33,
  SeasonPassScreen = 34,
  TVCountDown = 35,
  Camera = 36,
  Ambulance = 37,
  Guitar2 = 38,
  AbdoSad = 39,
  Pirates = 40,
  Japanese = 41,
  LoudThunder = 42,
};

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::MetaEditorSfxType, 0, 42)
