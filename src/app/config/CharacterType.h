// The story characters and what they can play. Character numbers are grouped by thousands: the family and
// neighbours (1xxx), the bird (2xxx), the pets (3xxx), the goats (4xxx), the foreign edition's cast (5xxx) and
// the fashion game's model (6xxx). The numbers are stored in authored records and must never change.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// A new character has to be added in three places: here, in the switch of CharacterTypeName, and
// in the value list at the foot of the file that names the numbers a record may hold.
enum class CharacterType {
  // Zero is in the list of accepted values, so a record can name no character at all and code that
  // uses the type must handle that.
  None = 0,
  Morvessa = 1001,
  Arash = 1002,
  Zara = 1003,
  Heshmat = 1004,
  Shirin = 1005,
  OldMan = 1006,
  Lady = 1007,
  Kid = 1008,
  Delroba = 1009,
  Mehrdad = 1010,
  Bahador = 1011,
  Houtan = 1012,
  Fardin = 1013,
  Habib = 1014,
  Houshang = 1015,
  Chef = 1016,
  ChefEn = 1017,
  TilaTila = 2001,
  Cat = 3001,
  Dog = 3002,
  Turtle = 3003,
  GoatNaked = 4001,
  GoatCloth = 4002,
  DuruvoZavoruri = 5001,
  RositaRedwood = 5002,
  RedorTerner = 5003,
  RayanCooper = 5004,
  HenryLuckman = 5005,
  WilliamGray = 5006,
  David = 5007,
  Sandra = 5008,
  RyanWheelchair = 5009,
  FashionCharacter = 6001,
};

// These numbers are separate from the thousands groups of CharacterType: Animal is 3, while the
// animals there are spread over 3xxx and 4xxx. A category therefore can't be had by dividing a
// character number by 1000.
enum class CharacterCategory { None = 0, Human = 1, Bird = 2, Animal = 3 };

// Members are not in numeric order. The values run from 0 to 37 with 27 unused, and 102, 302, 501,
// 1001 and 1002 lie outside that run, so look through the whole list before choosing a number for
// a new member, and add it to the value list below as well.
enum class CharacterAnimation {
  None = 0,
  Walk = 1,
  WalkWithSomething = 102,
  Talk = 2,
  Stand = 3,
  StandWithSomething = 302,
  StandGesture1 = 18,
  StandGesture2 = 19,
  StandToSit = 4,
  Sit = 5,
  SittingCrossLegged = 501,
  SitTalk = 20,
  SitReadBook = 21,
  SitToStand = 6,
  SitGround = 22,
  Drinking = 23,
  Phone = 7,
  Handshake = 8,
  Clap = 9,
  FaceCleaning = 10,
  HandsOnWaist = 11,
  Shit = 12,
  Sweeping = 13,
  TalkToCamera = 14,
  TwoHandPointing = 15,
  Watering = 16,
  Idle = 17,
  Falling = 24,
  Love = 25,
  Hair = 26,
  Listen = 28,
  LookHand = 29,
  Shock = 30,
  TalkPowerful = 31,
  Think = 32,
  // 1001 and 1002 are also the numbers of Morvessa and Arash in CharacterType. Only the enum type
  // tells them apart, so a bare number must not be passed between the two.
  HelpLuke = 1001,
  FallOnEmilie = 1002,
  Repair = 33,
  Photography = 34,
  Design = 35,
  Mopping = 36,
  Gardening = 37,
};

// The values are contiguous, so a plain range is enough to check them, and Normal being 0 makes it
// the state of a value-initialised variable.
enum class CharacterState { Normal = 0, Happy = 1, Sad = 2, Angry = 3, Surprised = 4 };

// The member's name, as analytics and logs report a character.
constexpr const char* CharacterTypeName(CharacterType type) {
  // There is no default label, which lets a compiler that warns about unhandled enum members point
  // out a character added without a name.
  switch (type) {
    case CharacterType::None: return "None";
    case CharacterType::Morvessa: return "Morvessa";
    case CharacterType::Arash: return "Arash";
    case CharacterType::Zara: return "Zara";
    case CharacterType::Heshmat: return "Heshmat";
    case CharacterType::Shirin: return "Shirin";
    case CharacterType::OldMan: return "OldMan";
    case CharacterType::Lady: return "Lady";
    case CharacterType::Kid: return "Kid";
    case CharacterType::Delroba: return "Delroba";
    case CharacterType::Mehrdad: return "Mehrdad";
    case CharacterType::Bahador: return "Bahador";
    case CharacterType::Houtan: return "Houtan";
    case CharacterType::Fardin: return "Fardin";
    case CharacterType::Habib: return "Habib";
    case CharacterType::Houshang: return "Houshang";
    case CharacterType::Chef: return "Chef";
    case CharacterType::ChefEn: return "ChefEn";
    case CharacterType::TilaTila: return "TilaTila";
    case CharacterType::Cat: return "Cat";
    case CharacterType::Dog: return "Dog";
    case CharacterType::Turtle: return "Turtle";
    case CharacterType::GoatNaked: return "GoatNaked";
    case CharacterType::GoatCloth: return "GoatCloth";
    case CharacterType::DuruvoZavoruri: return "DuruvoZavoruri";
    case CharacterType::RositaRedwood: return "RositaRedwood";
    case CharacterType::RedorTerner: return "RedorTerner";
    case CharacterType::RayanCooper: return "RayanCooper";
    case CharacterType::HenryLuckman: return "HenryLuckman";
    case CharacterType::WilliamGray: return "WilliamGray";
    case CharacterType::David: return "David";
    case CharacterType::Sandra: return "Sandra";
    case CharacterType::RyanWheelchair: return "RyanWheelchair";
    case CharacterType::FashionCharacter: return "FashionCharacter";
  }
  // Reached only by a number that has no member, for example 1018 cast to the enum; the caller
  // gets an empty name, not a null pointer.
  return "";
}

// The name of a state's dialog animation: the member's name in lower case.
constexpr const char* CharacterStateAnimation(CharacterState state) {
  switch (state) {
    case CharacterState::Normal: return "normal";
    case CharacterState::Happy: return "happy";
    case CharacterState::Sad: return "sad";
    case CharacterState::Angry: return "angry";
    case CharacterState::Surprised: return "surprised";
  }
  // Unlike CharacterTypeName, an unknown state falls back to a usable name: a state of 9 gives
  // "normal", so a dialog still has an animation to ask for.
  return "normal";
}

}  // namespace tilvane::app

// The numbers are listed one by one because they have gaps: a range from 0 to 6001 would also let
// through 1018 or 2500. Each list must match its enum member for member, though the order does not
// matter.
TILVANE_JSON_ENUM_VALUES(tilvane::app::CharacterType, 0, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010,
                         1011, 1012, 1013, 1014, 1015, 1016, 1017, 2001, 3001, 3002, 3003, 4001, 4002, 5001, 5002,
                         5003, 5004, 5005, 5006, 5007, 5008, 5009, 6001)
TILVANE_JSON_ENUM_RANGE(tilvane::app::CharacterCategory, 0, 3)
TILVANE_JSON_ENUM_VALUES(tilvane::app::CharacterAnimation, 0, 1, 102, 2, 3, 302, 18, 19, 4, 5, 501, 20, 21, 6, 22, 23,
                         7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 25, 26, 28, 29, 30, 31, 32, 1001, 1002, 33, 34,
                         35, 36, 37)
TILVANE_JSON_ENUM_RANGE(tilvane::app::CharacterState, 0, 4)
