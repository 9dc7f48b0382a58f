// The catalogue of every sound the game makes, split into music, interface, board, map and mini-game
// sounds, authored in assets/config/app/AudioItems.json. An entry the catalogue leaves empty is absent; it
// reaches AudioManager as a null item, which is an authoring fault.
#pragma once
#include <optional>
#include <string_view>

#include "app/audio/AudioItem.h"

namespace tilvane::app {

using AudioEntry = std::optional<AudioItem>;

// The item of an entry, or null when the entry is empty.
inline const AudioItem* ItemOf(const AudioEntry& entry) { return entry ? &*entry : nullptr; }

// The reader reaches these members only through Fields, which pairs each with its JSON key. A
// member added without a line there stays empty whatever the asset says, and nothing warns of it.
// Renaming a member leaves the key alone, since the key is a separate string.
struct Music {
  AudioEntry MetaMusic;
  AudioEntry CoreMusic;
  AudioEntry CoreNLMusic;
  AudioEntry FashionMusic;
  AudioEntry MiniGameMusic;

  // Self is deduced, so the one list serves a const record, whose entries can only be read, and a
  // mutable one, whose entries the reader fills. The visitor is called once per member and so is
  // used as an lvalue, never forwarded on.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    // The key must match the asset exactly, capitals included: "metaMusic" in the asset would not
    // be found and the entry would stay empty.
    field("MetaMusic", self.MetaMusic);
    field("CoreMusic", self.CoreMusic);
    field("CoreNLMusic", self.CoreNLMusic);
    field("FashionMusic", self.FashionMusic);
    field("MiniGameMusic", self.MiniGameMusic);
  }
};

// Each member is an item of its own with its own address, and players are matched by address. Two
// entries that name the same clip therefore get two players and can sound together, while one
// entry started twice restarts its single player.
struct UiSfx {
  AudioEntry click;
  AudioEntry chest;
  AudioEntry coin;
  AudioEntry dailyReward;
  AudioEntry giftBox;
  AudioEntry popup;
  AudioEntry reward;
  AudioEntry grantReward;
  AudioEntry youAreDone;
  AudioEntry win;
  AudioEntry lose;
  AudioEntry clap;
  AudioEntry piggyBankCoin;
  AudioEntry piggyBankInfo;
  AudioEntry preloadCore;
  AudioEntry preloadMeta;
  AudioEntry doTaskButton;
  AudioEntry holdItem;
  AudioEntry itemTransform;
  AudioEntry newTask;
  AudioEntry star;
  AudioEntry cash;
  AudioEntry openTaskList;
  // The capital L is part of the JSON key as well; the two spellings have to stay alike only by
  // convention, as the compiler compares neither.
  AudioEntry nLPopup;
  AudioEntry rewardBoxOpen;
  AudioEntry rewardItemMove;
  AudioEntry letter;
  AudioEntry prizeInBoxCoin;
  AudioEntry jokerOpened;
  AudioEntry prizeInBoxGrandPrize;
  AudioEntry prizeInBoxOpened;
  AudioEntry prizeInBoxEnterPopup;
  // Start, loop and stop are three unrelated entries as far as the catalogue goes. Whether the
  // middle one repeats is decided by its authored IsRepeat, which is false when left out, and not
  // by its name.
  AudioEntry fastForwardStart;
  AudioEntry fastForwardLoop;
  AudioEntry fastForwardStop;
  // Repeats only if the asset sets IsRepeat on it, or if the caller uses a play method that takes
  // the loop flag.
  AudioEntry showDownMatchmakeLoop;
  AudioEntry showDownChestClick;
  AudioEntry showDownFoundOpponent;
  AudioEntry showDownLose;
  AudioEntry showDownWin;
  AudioEntry showDownRewardChestGranted;
  AudioEntry showDownWhistle;

  // The order of these lines is the order in which the entries are read, and so the order of any
  // warnings. It has no effect on the values, because each entry is looked up by key.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("click", self.click);
    field("chest", self.chest);
    field("coin", self.coin);
    field("dailyReward", self.dailyReward);
    field("giftBox", self.giftBox);
    field("popup", self.popup);
    field("reward", self.reward);
    field("grantReward", self.grantReward);
    field("youAreDone", self.youAreDone);
    field("win", self.win);
    field("lose", self.lose);
    field("clap", self.clap);
    field("piggyBankCoin", self.piggyBankCoin);
    field("piggyBankInfo", self.piggyBankInfo);
    field("preloadCore", self.preloadCore);
    field("preloadMeta", self.preloadMeta);
    field("doTaskButton", self.doTaskButton);
    field("holdItem", self.holdItem);
    field("itemTransform", self.itemTransform);
    field("newTask", self.newTask);
    field("star", self.star);
    field("cash", self.cash);
    field("openTaskList", self.openTaskList);
    field("nLPopup", self.nLPopup);
    field("rewardBoxOpen", self.rewardBoxOpen);
    field("rewardItemMove", self.rewardItemMove);
    field("letter", self.letter);
    field("prizeInBoxCoin", self.prizeInBoxCoin);
    field("jokerOpened", self.jokerOpened);
    field("prizeInBoxGrandPrize", self.prizeInBoxGrandPrize);
    field("prizeInBoxOpened", self.prizeInBoxOpened);
    field("prizeInBoxEnterPopup", self.prizeInBoxEnterPopup);
    field("fastForwardStart", self.fastForwardStart);
    field("fastForwardLoop", self.fastForwardLoop);
    field("fastForwardStop", self.fastForwardStop);
    field("showDownMatchmakeLoop", self.showDownMatchmakeLoop);
    field("showDownChestClick", self.showDownChestClick);
    field("showDownFoundOpponent", self.showDownFoundOpponent);
    field("showDownLose", self.showDownLose);
    field("showDownWin", self.showDownWin);
    field("showDownRewardChestGranted", self.showDownRewardChestGranted);
    field("showDownWhistle", self.showDownWhistle);
  }
};

// Some names here, such as hammer and telephone, occur in MetaSfx too. The section keeps them
// apart: "CoreSFX.hammer" and "MetaSFX.hammer" are read from different objects, and either may be
// empty while the other is filled.
struct CoreSfx {
  AudioEntry hammer;
  AudioEntry glove;
  AudioEntry sledgehammer;
  AudioEntry rocket;
  AudioEntry rainbow;
  AudioEntry doubleRainbow;
  AudioEntry bomb;
  // An entry in its own right: when the asset omits it, it stays empty and does not fall back to
  // bomb.
  AudioEntry bombBombCombination;
  AudioEntry paperPlaneTakeOff;
  AudioEntry paperPlaneHit;
  AudioEntry cookie;
  AudioEntry appleBasket;
  AudioEntry hotdogMaker;
  AudioEntry cottonCandy;
  AudioEntry oil;
  AudioEntry surpriseBox;
  AudioEntry wall;
  AudioEntry pistachio;
  AudioEntry ivy;
  AudioEntry iceBomb;
  AudioEntry balloon;
  AudioEntry ceramic;
  AudioEntry ring;
  AudioEntry iceCream;
  AudioEntry oilJar;
  AudioEntry cannedFish;
  AudioEntry cannedPineapple;
  AudioEntry nest;
  AudioEntry butterfly;
  AudioEntry ice;
  AudioEntry seasonPassCollectiveItem;
  AudioEntry box;
  AudioEntry cherryJelly;
  AudioEntry rope;
  AudioEntry rollerShutter;
  AudioEntry statue;
  AudioEntry cottonCandyCone;
  AudioEntry cottonCandyMaker;
  AudioEntry chocolateCottonCandy;
  AudioEntry alarmClock;
  AudioEntry chocolateBox;
  AudioEntry hotdog;
  AudioEntry telephone;
  AudioEntry match;
  AudioEntry explosiveItemGeneration;
  AudioEntry swapBack;
  AudioEntry targetProgress;
  AudioEntry targetComplete;

  // The visitor receives a reference to the member itself, not a copy. That matters twice: the
  // reader assigns through it, and an address taken from it is the one by which a player is later
  // found.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("hammer", self.hammer);
    field("glove", self.glove);
    field("sledgehammer", self.sledgehammer);
    field("rocket", self.rocket);
    field("rainbow", self.rainbow);
    field("doubleRainbow", self.doubleRainbow);
    field("bomb", self.bomb);
    field("bombBombCombination", self.bombBombCombination);
    field("paperPlaneTakeOff", self.paperPlaneTakeOff);
    field("paperPlaneHit", self.paperPlaneHit);
    field("cookie", self.cookie);
    field("appleBasket", self.appleBasket);
    field("hotdogMaker", self.hotdogMaker);
    field("cottonCandy", self.cottonCandy);
    field("oil", self.oil);
    field("surpriseBox", self.surpriseBox);
    field("wall", self.wall);
    field("pistachio", self.pistachio);
    field("ivy", self.ivy);
    field("iceBomb", self.iceBomb);
    field("balloon", self.balloon);
    field("ceramic", self.ceramic);
    field("ring", self.ring);
    field("iceCream", self.iceCream);
    field("oilJar", self.oilJar);
    field("cannedFish", self.cannedFish);
    field("cannedPineapple", self.cannedPineapple);
    field("nest", self.nest);
    field("butterfly", self.butterfly);
    field("ice", self.ice);
    field("seasonPassCollectiveItem", self.seasonPassCollectiveItem);
    field("box", self.box);
    field("cherryJelly", self.cherryJelly);
    field("rope", self.rope);
    field("rollerShutter", self.rollerShutter);
    field("statue", self.statue);
    field("cottonCandyCone", self.cottonCandyCone);
    field("cottonCandyMaker", self.cottonCandyMaker);
    field("chocolateCottonCandy", self.chocolateCottonCandy);
    field("alarmClock", self.alarmClock);
    field("chocolateBox", self.chocolateBox);
    field("hotdog", self.hotdog);
    field("telephone", self.telephone);
    field("match", self.match);
    field("explosiveItemGeneration", self.explosiveItemGeneration);
    field("swapBack", self.swapBack);
    field("targetProgress", self.targetProgress);
    field("targetComplete", self.targetComplete);
  }
};

// Same arrangement as the other records: an entry is either a full item or empty, and an empty one
// has to be checked for, or it reaches the manager as null and throws.
struct MetaSfx {
  AudioEntry cat;
  // Numbered names are separate entries, not an array. Nothing in the record picks among them, and
  // a gap in the numbering is just an empty entry.
  AudioEntry tilaTila1;
  AudioEntry tilaTila2;
  AudioEntry tilaTila3;
  AudioEntry tilaTila4;
  AudioEntry clap1;
  AudioEntry clap2;
  AudioEntry doorBell;
  AudioEntry dreaming;
  AudioEntry gardening;
  AudioEntry sweeping;
  AudioEntry newYear1;
  AudioEntry newYear2;
  AudioEntry jenabKhanLabeDarya;
  AudioEntry jenabKhanTavallod;
  AudioEntry goat1;
  AudioEntry goat2;
  AudioEntry goatMusic;
  AudioEntry goatSad;
  AudioEntry rooster;
  AudioEntry guitar;
  AudioEntry piano;
  AudioEntry dog;
  AudioEntry cheerSound;
  AudioEntry compIdle;
  AudioEntry seasonPassScreen;
  AudioEntry tvCountDown;
  AudioEntry clockAlarm;
  // Not the hammer of CoreSfx: its volume, clip and output kind are authored separately.
  AudioEntry hammer;
  AudioEntry monster;
  AudioEntry objectTransform;
  AudioEntry shocked;
  AudioEntry shockedLight;
  AudioEntry startNewDay;
  AudioEntry telephone;
  AudioEntry camera;
  AudioEntry ambulance;
  AudioEntry guitar2;
  AudioEntry abdoSad;
  AudioEntry pirates;
  AudioEntry japanese;
  AudioEntry loudThunder;

  // Adding a sound takes a member above, a line here and a value in the asset. Forgetting the
  // asset is silent, as an absent key is a legal empty entry.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cat", self.cat);
    field("tilaTila1", self.tilaTila1);
    field("tilaTila2", self.tilaTila2);
    field("tilaTila3", self.tilaTila3);
    field("tilaTila4", self.tilaTila4);
    field("clap1", self.clap1);
    field("clap2", self.clap2);
    field("doorBell", self.doorBell);
    field("dreaming", self.dreaming);
    field("gardening", self.gardening);
    field("sweeping", self.sweeping);
    field("newYear1", self.newYear1);
    field("newYear2", self.newYear2);
    field("jenabKhanLabeDarya", self.jenabKhanLabeDarya);
    field("jenabKhanTavallod", self.jenabKhanTavallod);
    field("goat1", self.goat1);
    field("goat2", self.goat2);
    field("goatMusic", self.goatMusic);
    field("goatSad", self.goatSad);
    field("rooster", self.rooster);
    field("guitar", self.guitar);
    field("piano", self.piano);
    field("dog", self.dog);
    field("cheerSound", self.cheerSound);
    field("compIdle", self.compIdle);
    field("seasonPassScreen", self.seasonPassScreen);
    field("tvCountDown", self.tvCountDown);
    field("clockAlarm", self.clockAlarm);
    field("hammer", self.hammer);
    field("monster", self.monster);
    field("objectTransform", self.objectTransform);
    field("shocked", self.shocked);
    field("shockedLight", self.shockedLight);
    field("startNewDay", self.startNewDay);
    field("telephone", self.telephone);
    field("camera", self.camera);
    field("ambulance", self.ambulance);
    field("guitar2", self.guitar2);
    field("abdoSad", self.abdoSad);
    field("pirates", self.pirates);
    field("japanese", self.japanese);
    field("loudThunder", self.loudThunder);
  }
};

// A mini-game item kind's collision sound and the random pause before the kind may sound again.
struct MiniGameItemCollisionAudio {
  // May be empty while the numbers below are set, since they are read independently; check it
  // before use.
  AudioEntry audioItem;
  // Taken as authored with no range check, and kept at 1 when the asset gives no usable number.
  float minImpact = 1.0f;    // the slowest impact speed that sounds
  float minInterval = 0.1f;  // seconds
  // Reading raises this to minInterval when it would be smaller, so a catalogue that was parsed
  // has maxInterval at or above minInterval. A value built by hand has no such guarantee.
  float maxInterval = 0.2f;
};

// Mixes plain entries with collision records, so a visitor for this record must accept both types,
// through a generic lambda or overloads.
struct MiniGameSfx {
  AudioEntry gameplayMusic;
  // Separate from the win and lose of UiSfx, with players of their own.
  AudioEntry win;
  AudioEntry lose;
  AudioEntry pinInteraction;
  AudioEntry bombExplosion;
  // The collision records differ only in what the asset gives them. One that the asset omits has
  // no item and keeps the default impact and pause.
  MiniGameItemCollisionAudio coinCollision;
  MiniGameItemCollisionAudio coalCollision;
  MiniGameItemCollisionAudio waterCollision;
  MiniGameItemCollisionAudio iceCollision;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("gameplayMusic", self.gameplayMusic);
    field("win", self.win);
    field("lose", self.lose);
    field("pinInteraction", self.pinInteraction);
    field("bombExplosion", self.bombExplosion);
    // Passed whole, not as its inner entry. The reader's overload for this type then descends one
    // level, so a fault in the sound is reported under "MiniGameSFX.coinCollision.audioItem".
    field("coinCollision", self.coinCollision);
    field("coalCollision", self.coalCollision);
    field("waterCollision", self.waterCollision);
    field("iceCollision", self.iceCollision);
  }
};

// Holds its items by value, so a pointer from ItemOf points inside this object. It must stay in
// place and alive while a player refers to one of its items: a copy of the catalogue has other
// addresses, and its items would match none of the existing players.
struct AudioItems {
  static constexpr std::string_view AssetPath = "config/app/AudioItems.json";

  // The type is qualified because the member takes the same name, which hides the type inside this
  // struct.
  app::Music Music;
  // Parse finds the sections under literal keys spelled like these members, with their mixed
  // capitals: "uiSfx" but "CoreSFX".
  UiSfx uiSfx;
  CoreSfx CoreSFX;
  MetaSfx MetaSFX;
  MiniGameSfx MiniGameSFX;

  // The catalogue from its asset. A missing or broken asset is logged and gives an empty catalogue; an entry
  // with a bad field is logged and left empty.
  static AudioItems Load(std::string_view path = AssetPath);
  // Touches no file, so a catalogue can be built from text in memory; `source` serves only to
  // label warnings. The text "{}" gives a catalogue with no sounds and logs nothing, whereas "[]"
  // is logged as not being an object.
  static AudioItems Parse(std::string_view text, std::string_view source = "AudioItems");
};

}  // namespace tilvane::app
