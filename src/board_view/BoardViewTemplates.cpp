#include "board_view/BoardViewTemplates.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "board/model/data/AssetLoadError.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Items.h"
#include "board_view/AppleBasketTargetController.h"
#include "board_view/BalloonController.h"
#include "board_view/BoardBadge.h"
#include "board_view/BombEffectController.h"
#include "board_view/BonusTimeScoreCoinEffectController.h"
#include "board_view/ButterflyController.h"
#include "board_view/CannedFishBoxController.h"
#include "board_view/CannedFishController.h"
#include "board_view/CannedFishPackController.h"
#include "board_view/CarpetRollInASideController.h"
#include "board_view/ChocolateBoxBorderController.h"
#include "board_view/CottonCandyConeInASideController.h"
#include "board_view/CounterBadgeController.h"
#include "board_view/EffectMovementController.h"
#include "board_view/EffectTrail.h"
#include "board_view/EncouragementController.h"
#include "board_view/EncouragementWords.h"
#include "board_view/FadeController.h"
#include "board_view/FlowerPotController.h"
#include "board_view/FrameController.h"
#include "board_view/HammerEffectController.h"
#include "board_view/HighlightController.h"
#include "board_view/ItemBorderController.h"
#include "board_view/ItemController.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ItemInstaller.h"
#include "board_view/ItemStackController.h"
#include "board_view/IvyHitEffectController.h"
#include "board_view/LampController.h"
#include "board_view/LandingSlotArrowController.h"
#include "board_view/MagicHatController.h"
#include "board_view/MagicHatEffectController.h"
#include "board_view/NonPoolableItemSpawner.h"
#include "board_view/NonPoolableSlotAttachmentSpawner.h"
#include "board_view/NonPoolableTileSpawner.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "board_view/ObjectMovementToTargetController.h"
#include "board_view/PaperPlaneEffectController.h"
#include "board_view/PoolableItemSpawner.h"
#include "board_view/PowerUpPlacementEffectController.h"
#include "board_view/RainbowEffectController.h"
#include "board_view/RainbowTargetController.h"
#include "board_view/RocketEffectController.h"
#include "board_view/RocketTargetParticleController.h"
#include "board_view/SledgehammerEffectController.h"
#include "board_view/SlotAttachmentController.h"
#include "board_view/SlotAttachmentFacadeView.h"
#include "board_view/SlotAttachmentInstaller.h"
#include "board_view/SlotBorderController.h"
#include "board_view/SlotFacade.h"
#include "board_view/SlotInputController.h"
#include "board_view/SlotInstaller.h"
#include "board_view/StitchController.h"
#include "board_view/TileBorderController.h"
#include "board_view/TileController.h"
#include "board_view/TileFacadeView.h"
#include "board_view/TileInstaller.h"
#include "board_view/TutorialArrowController.h"
#include "board_view/TutorialHandController.h"
#include "board_view/TutorialStepController.h"
#include "board_view/VacuumCleanerItemController.h"
#include "board_view/VacuumCleanerTargetEffectController.h"
#include "board_view/WoolController.h"
#include "board_view/WoolPathObjectController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::board_view {

namespace {

void Register(const std::string& path, engine::Resources::Builder builder) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, std::move(builder));
}

engine::SpriteRenderer& AddSprite(engine::GameObject& root, std::string sprite) {
  auto& renderer = root.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  return renderer;
}

// Where an entity's view lies among the board's drawings: its models' sorting, so tiles lie under items and
// covers over them.
struct Sorting {
  std::string layer = "Default";
  int order = 0;
};

// A view whose models name a skeleton draws and animates through the skeletal player, which takes its data
// from the model when the entity is set up; the others draw a plain sprite.
void AddLook(engine::GameObject& root, bool skeletal, std::string sprite, const Sorting& sorting) {
  if (skeletal) {
    auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
    skeleton.sortingLayerName = sorting.layer;
    skeleton.sortingOrder = sorting.order;
  } else {
    auto& renderer = AddSprite(root, std::move(sprite));
    renderer.sortingLayerName = sorting.layer;
    renderer.sortingOrder = sorting.order;
  }
}

// A plain sprite view draws the art named for its template: "Board/Item/Box" for "CoreGame\\Items\\Box".
std::string SpriteFor(const char* kind, const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return std::string("Board/") + kind + "/" + (cut == std::string::npos ? path : path.substr(cut + 1));
}

// A flower pot stands on a background that joins it to its same-skin neighbours, and on a joint to the pot above
// it; both lie just under the pot, the joint hidden until a pot stands above.
void AddFlowerPotBackground(engine::GameObject& root, const Sorting& sorting) {
  auto& pot = root.AddComponent<FlowerPotController>();
  auto& background = engine::GameObject::Create("Background", &root.transform());
  pot.spriteRenderer = &AddSprite(background, "Board/FlowerPotSingle");
  pot.spriteRenderer->sortingLayerName = sorting.layer;
  pot.spriteRenderer->sortingOrder = sorting.order - 1;
  pot.singleSprite = "Board/FlowerPotSingle";
  pot.centerSprite = "Board/FlowerPotCenter";
  pot.leftSprite = "Board/FlowerPotLeft";
  pot.rightSprite = "Board/FlowerPotRight";
  auto& joint = engine::GameObject::Create("VerticalConnection", &root.transform());
  joint.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  auto& jointSprite = AddSprite(joint, "Board/FlowerPotConnection");
  jointSprite.sortingLayerName = sorting.layer;
  jointSprite.sortingOrder = sorting.order - 1;
  joint.SetActive(false);
  pot.verticalConnection = &joint;
}

// A clock's or ice bomb's number, drawn over the piece; its pulse scales the drawn number.
BoardBadge& AddCounterBadge(CounterBadgeController& counter, engine::Vector3 offset) {
  auto& badge = counter.gameObject().AddComponent<BoardBadge>();
  badge.offset = offset;
  counter.badge = &badge;
  counter.backImage = &badge.Group();
  return badge;
}

void RegisterItemView(const std::string& path, board::ItemType itemType, bool skeletal, const Sorting& sorting) {
  Register(path, [path, itemType, skeletal, sorting](engine::GameObject& root) {
    root.AddComponent<ItemInstaller>().itemType = itemType;
    if (ItemInstaller::IsPoolable(itemType))
      root.AddComponent<PoolableItemSpawner>();
    else
      root.AddComponent<NonPoolableItemSpawner>();
    root.AddComponent<ItemFacadeView>();
    root.AddComponent<ItemController>();
    // The clock's number sits dark on the lower half of its white face, under the hands' hub.
    if (itemType == board::ItemType::AlarmClock) {
      BoardBadge& number = AddCounterBadge(root.AddComponent<AlarmClockController>(), {0.0f, -0.14f, 0.0f});
      number.height = 0.28f;
      number.Label().color = engine::Color::FromHex("#2A3557");
    }
    if (itemType == board::ItemType::IceBomb) AddCounterBadge(root.AddComponent<IceBombController>(), {0.0f, -0.04f, 0.0f});
    // A canned-fish box or pack throws its two contents to two target points, the first one's first.
    if (itemType == board::ItemType::CannedFishBox || itemType == board::ItemType::CannedFishPack) {
      auto& facade = *root.GetComponent<ItemFacadeView>();
      CannedFishPackController* pack =
          itemType == board::ItemType::CannedFishPack ? &root.AddComponent<CannedFishPackController>() : nullptr;
      if (!pack) root.AddComponent<CannedFishBoxController>();
      for (const char* name : {"Target1", "Target2"}) {
        auto& point = engine::GameObject::Create(name, &root.transform());
        point.AddComponent<CannedFishController>();
        facade.components.push_back(&point.transform());
        if (pack) pack->targetBones.push_back(&point.transform());
      }
    }
    if (itemType == board::ItemType::Wool) {
      // The tail of yarn, shown towards the next cell of the path.
      auto& tail = engine::GameObject::Create("Tail", &root.transform());
      auto& strand = tail.AddComponent<anim::SkeletonAnimation>();
      strand.skeletonDataName = "CoreGame\\Spine\\WoolStrand";
      strand.sortingLayerName = sorting.layer;
      strand.sortingOrder = sorting.order - 1;
      tail.SetActive(false);
      root.AddComponent<WoolController>().tailSkeletonAnimation = &strand;
    }
    if (itemType == board::ItemType::VacuumCleaner) {
      // How many pieces the current leg still needs, on the cleaner's lower rim.
      auto& counter = root.AddComponent<VacuumCleanerItemController>();
      counter.badge = &root.AddComponent<BoardBadge>();
      counter.badge->offset = {0.0f, -0.3f, 0.0f};
      counter.badge->height = 0.34f;
    }
    AddLook(root, skeletal, SpriteFor("Item", path), sorting);
    if (itemType == board::ItemType::FlowerPot) AddFlowerPotBackground(root, sorting);
    if (itemType == board::ItemType::MagicHat) {
      auto& counter = root.AddComponent<MagicHatController>();
      counter.badge = &root.AddComponent<BoardBadge>();
      counter.badge->offset = {0.0f, -0.55f, 0.0f};
      counter.badge->height = 0.45f;
    }
    // An ice cream fires like a rainbow and its own view glows in place of a rainbow's effect view.
    if (itemType == board::ItemType::Balloon)
      root.AddComponent<BalloonController>().skeletonAnimation = root.GetComponent<anim::SkeletonAnimation>();
    if (itemType == board::ItemType::IceCream)
      root.AddComponent<RainbowEffectController>().skeletonAnimation = root.GetComponent<anim::SkeletonAnimation>();
  });
}

void RegisterAttachmentView(const std::string& path, board::SlotAttachmentType type) {
  Register(path, [type](engine::GameObject& root) {
    root.AddComponent<SlotAttachmentInstaller>().attachmentType = type;
    root.AddComponent<NonPoolableSlotAttachmentSpawner>();
    root.AddComponent<SlotAttachmentFacadeView>();
    root.AddComponent<SlotAttachmentController>();
    AddSprite(root, "Board/Attachment");
  });
}

// Effects draw over the pieces they burst from.
constexpr int kEffectSortingOrder = 100;
// Over the level's canvas (0), under the level's popups (20 and up).
constexpr int kTutorialCanvasSortingOrder = 15;
// The no-move and shuffle notices cover the board and its heads-up display, under the popups.
constexpr int kNoticeCanvasSortingOrder = 20;
constexpr const char* kMagicHatSparks = "CoreGame\\Prefabs\\MagicHatSparks";

anim::SkeletonAnimation& AddSkeleton(engine::GameObject& root, std::string skeleton) {
  auto& animation = root.AddComponent<anim::SkeletonAnimation>();
  animation.skeletonDataName = std::move(skeleton);
  animation.sortingOrder = kEffectSortingOrder;
  return animation;
}

// A part of an effect view: a child object, hidden until the view shows it, with a burst of the named effect.
engine::GameObject& AddPart(engine::GameObject& root, const char* name, std::string effect, bool active = false) {
  auto& part = engine::GameObject::Create(name, &root.transform());
  if (!effect.empty()) {
    auto& particles = part.AddComponent<anim::ParticleSystem>();
    particles.effectName = std::move(effect);
    particles.sortingOrder = kEffectSortingOrder;
  }
  part.SetActive(active);
  return part;
}

engine::Transform& AddTargetBone(engine::GameObject& root) {
  return engine::GameObject::Create("target", &root.transform()).transform();
}

// The views that fly, burst and glow over the board when explosives fire and goals are gathered.
// A praise word: its text over an animated burst, with the authored word lists. Without them the word shows no
// text, and still times and removes itself.
void RegisterEncouragement(const std::string& path) {
  EncouragementWords words;
  try {
    words = EncouragementWords::Load();
  } catch (const board::AssetLoadError& error) {
    core::Log::Error(std::string("Praise words show no text: ") + error.what());
  }
  Register(path, [words = std::move(words)](engine::GameObject& root) {
    auto& view = root.AddComponent<EncouragementController>();
    view.text = &engine::GameObject::Create("Text", &root.transform()).AddComponent<gui::Text>();
    view.animationObject = &AddPart(root, "Animation", "fireworks");
    view.duration = words.duration;
    view.combinationStrings = words.combinationStrings;
    view.encourageStrings = words.encourageStrings;
  });
}

void RegisterEffects(const board::CoreGamePrefabs& prefabs) {
  // A bonus-time coin with its sparkle, flying to the coin counter.
  Register(prefabs.bonusTimeScoreCoinEffect, [](engine::GameObject& root) {
    AddSprite(root, "coin");
    auto& view = root.AddComponent<BonusTimeScoreCoinEffectController>();
    view.moveSpeed = 12.0f;
    view.controlPointOffsetRange = {-1.5f, 1.5f};
    view.destroyDelay = 0.3f;
    auto& sparkle = AddPart(root, "Sparkle", "hit_spark", true);
    view.coinParticle = sparkle.GetComponent<anim::ParticleSystem>();
  });
  // Trails: a glowing spark that flies on a bend with a fading tail and bursts where it lands; a piece made at a
  // distance flies gold, anything pulled or sent flies pale blue.
  const std::pair<const std::string*, const char*> trails[] = {{&prefabs.itemTrailEffect, "#FFD65C"},
                                                               {&prefabs.pointTrailEffect, "#BFEAFF"}};
  for (const auto& [path, tint] : trails) {
    Register(*path, [color = engine::Color::FromHex(tint)](engine::GameObject& root) {
      auto& spark = engine::GameObject::Create("Spark", &root.transform());
      auto& head = AddSprite(spark, "Board/TrailSpark");
      head.size = {0.5f, 0.5f};
      head.color = color;
      head.sortingOrder = kEffectSortingOrder;
      auto& tail = spark.AddComponent<EffectTrail>();
      tail.sprite = "Board/TrailSpark";
      tail.color = color;
      tail.startSize = 0.4f;
      tail.sortingOrder = kEffectSortingOrder;
      auto& view = root.AddComponent<EffectMovementController>();
      view.controlPointOffsetRange = {-1.0f, 1.0f};
      view.destroyDelay = 0.5f;
      view.flyingEffect = &spark;
      view.onReachedEffect = &AddPart(root, "Reached", "explosion_burst");
    });
  }
  // The glow on the cell a vacuum cleaner drives to next: a bright frame over the cell, under the pieces' effects.
  Register(prefabs.vacuumCleanerTargetEffect, [](engine::GameObject& root) {
    auto& glow = AddSprite(root, "Board/CellHighlight");
    glow.sortingOrder = kEffectSortingOrder - 1;
    root.AddComponent<VacuumCleanerTargetEffectController>().glow = &glow;
  });
  Register(prefabs.paperPlaneEffect, [](engine::GameObject& root) {
    auto& skeleton = AddSkeleton(root, "paper_plane");
    auto& view = root.AddComponent<PaperPlaneEffectController>();
    view.skeletonAnimation = &skeleton;
    view.targetBone = &AddTargetBone(root);
    view.targetParticle = &AddPart(root, "TargetBurst", "explosion_burst");
    view.targetParticleDuration = 1.0f;
    view.singleExplosionParticles = &AddPart(root, "SingleTrail", "hit_spark");
    view.doubleExplosionParticles = &AddPart(root, "DoubleTrail", "fireworks");
  });
  Register(prefabs.rocketEffect, [](engine::GameObject& root) {
    auto& view = root.AddComponent<RocketEffectController>();
    view.skeletonAnimation = &AddSkeleton(engine::GameObject::Create("Rocket", &root.transform()), "rocket");
    view.trail = &AddPart(root, "Trail", "rocket_trail", true);
    view.flame = &AddPart(root, "Flame", "hit_spark", true);
  });
  // The hammers strike at once: they have no animation of their own yet, and without one the strike lands in the
  // view's first frame. Without a view the strike would never land and the board would stay locked.
  Register(prefabs.hammer, [](engine::GameObject& root) { root.AddComponent<HammerEffectController>(); });
  Register(prefabs.sledgehammer, [](engine::GameObject& root) { root.AddComponent<SledgehammerEffectController>(); });
  Register(prefabs.bombEffect, [](engine::GameObject& root) {
    auto& view = root.AddComponent<BombEffectController>();
    view.duration = 2.0f;
    view.singleExplosionParticles = &AddPart(root, "Single", "explosion_burst");
    view.doubleExplosionParticles = &AddPart(root, "Double", "fireworks");
  });
  const std::string singleBurst = prefabs.rainbowEffect + "SingleBurst";
  const std::string doubleBurst = prefabs.rainbowEffect + "DoubleBurst";
  Register(singleBurst, [](engine::GameObject& root) { AddPart(root, "Burst", "explosion_burst", true); });
  Register(doubleBurst, [](engine::GameObject& root) { AddPart(root, "Burst", "fireworks", true); });
  Register(prefabs.rainbowEffect, [singleBurst, doubleBurst](engine::GameObject& root) {
    auto& skeleton = AddSkeleton(root, "rainbow");
    auto& view = root.AddComponent<RainbowEffectController>();
    view.skeletonAnimation = &skeleton;
    view.singleRainbowEffect = singleBurst;
    view.doubleRainbowEffect = doubleBurst;
    view.doubleRainbowDestroyDelay = 1.0f;
    view.superRainbowBallAnimation = "super_rainbow_ball";
  });
  Register(prefabs.rainbowTarget, [](engine::GameObject& root) {
    auto& view = root.AddComponent<RainbowTargetController>();
    view.rayEffect = &AddPart(root, "Ray", "rocket_trail");
    view.targetIdleEffect = &AddPart(root, "Idle", "hit_spark");
    view.targetIdleParticleSystem = view.targetIdleEffect->GetComponent<anim::ParticleSystem>();
    view.targetExplosionEffect = &AddPart(root, "Burst", "explosion_burst");
  });
  Register(prefabs.powerUpPlacementEffect, [](engine::GameObject& root) {
    root.AddComponent<PowerUpPlacementEffectController>();
    AddPart(root, "Marker", "placement", true);
  });
  // The flying look is the gathered item's own skeleton, taken when the flight starts.
  Register(prefabs.targetObject, [](engine::GameObject& root) {
    auto& skeleton = AddSkeleton(root, "item");
    auto& view = root.AddComponent<ObjectMovementToTargetController>();
    view.skeletonAnimation = &skeleton;
    view.targetBone = &AddTargetBone(root);
  });
  Register(prefabs.appleBasketTarget, [](engine::GameObject& root) {
    auto& skeleton = AddSkeleton(root, "apple_target");
    auto& view = root.AddComponent<AppleBasketTargetController>();
    view.skeletonAnimation = &skeleton;
    view.targetBone = &AddTargetBone(root);
  });
}

}  // namespace

void BoardViewTemplates::Register(const board::CoreGamePrefabs& prefabs, const board::Items& items) {
  board_view::Register(prefabs.Slot, [](engine::GameObject& root) {
    root.AddComponent<SlotInstaller>();
    root.AddComponent<SlotFacade>();
    AddSprite(root, "Board/Slot");
    root.AddComponent<HighlightController>().backgroundSprite = root.GetComponent<engine::SpriteRenderer>();
    // The mask that dims a cell outside the current region; hidden until a region change dims it.
    auto& mask = engine::GameObject::Create("Mask", &root.transform());
    AddSprite(mask, "Board/SlotMask");
    mask.GetComponent<engine::SpriteRenderer>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
    mask.SetActive(false);
    root.AddComponent<FadeController>().maskSpriteRenderer = mask.GetComponent<engine::SpriteRenderer>();
    // Touches hit the whole cell.
    root.AddComponent<engine::BoxCollider2D>();
    root.AddComponent<SlotInputController>();
    auto& frame = engine::GameObject::Create("Frame", &root.transform());
    AddSprite(frame, "Board/SlotFrame");
    root.AddComponent<FrameController>().frame = &frame;
    auto& arrow = engine::GameObject::Create("LandingArrow", &root.transform());
    AddSprite(arrow, "Board/LandingArrow");
    arrow.SetActive(false);
    root.AddComponent<LandingSlotArrowController>().arrow = &arrow;
  });
  // The frame's pieces lie under the cells, whose edges cover their inner rims.
  board_view::Register(prefabs.SlotBorder, [](engine::GameObject& root) {
    auto& sprite = AddSprite(root, {});
    sprite.sortingOrder = -1;
    root.AddComponent<SlotBorderController>().spriteRenderer = &sprite;
  });
  board_view::Register(prefabs.itemStack, [](engine::GameObject& root) { root.AddComponent<ItemStackController>(); });
  // The target marker shows while its short burst plays, then waits in its pool for the next rocket.
  board_view::Register(prefabs.rocketTargetParticle, [](engine::GameObject& root) {
    auto& marker = root.AddComponent<RocketTargetParticleController>();
    AddSprite(root, "Board/RocketTarget").sortingOrder = kEffectSortingOrder;
    auto& burst = root.AddComponent<anim::ParticleSystem>();
    burst.main.loop = false;
    burst.main.playOnAwake = false;
    burst.main.duration = 0.4f;
    burst.main.startLifetime = 0.3f;
    burst.sortingOrder = kEffectSortingOrder;
    marker.particle = &burst;
  });
  RegisterEffects(prefabs);
  RegisterEncouragement(prefabs.encouragement);
  // What the player sees when the board runs out of moves, before and as it shuffles: a wide banner across the
  // middle of the screen. Each is an overlay of its own, so it shows over a board alone as over a level's
  // heads-up display.
  const auto notice = [](const char* name, const char* line) {
    return [name, line](engine::GameObject& root) {
      namespace widgets = gui::widgets;
      root.SetName(name);
      widgets::ScreenRoot(root, kNoticeCanvasSortingOrder).blocksRaycasts = false;
      root.GetComponent<gui::Canvas>()->overrideSorting = true;
      auto& banner = widgets::Child(root, "Banner");
      widgets::Place(banner, {900.0f, 220.0f});
      widgets::Picture(banner, "popup_bg");
      widgets::Label(banner, "Text", 72, {860.0f, 200.0f}, {}).SetText(line);
    };
  };
  board_view::Register(prefabs.noMoveFeedBack, notice("NoMoveFeedBack", "No more moves!"));
  board_view::Register(prefabs.shuffleFeedBack, notice("ShuffleFeedBack", "Shuffle!"));
  // A tutorial step: the blur around the step's cells, the explanation panel with its text and continue
  // button, and the hand and the arrow pointing at what the step is about. They stand on screen points, so
  // the step is an overlay of its own, over the level's canvas and under the popups.
  board_view::Register(prefabs.TutorialStepCanvas, [](engine::GameObject& root) {
    namespace widgets = gui::widgets;
    root.AddComponent<gui::RectTransform>();
    root.AddComponent<gui::Canvas>().sortingOrder = kTutorialCanvasSortingOrder;
    auto& step = root.AddComponent<TutorialStepController>();

    auto& blur = widgets::Child(root, "Blur");
    blur.AddComponent<gui::RectTransform>().StretchToParent();
    step.blur = &blur.AddComponent<gui::CanvasGroup>();
    const char* pieces[4] = {"Below", "Above", "Left", "Right"};
    for (int i = 0; i < 4; ++i) {
      auto& piece = widgets::Child(blur, pieces[i]);
      step.blurPieces[i] = &widgets::Place(piece, {0.0f, 0.0f});
      widgets::Picture(piece, "Tutorial/Blur", engine::Color::White(), true);  // it keeps touches off what it dims
    }

    auto& panel = widgets::Child(root, "Panel");
    step.panelTransform = &widgets::Place(panel, {600.0f, 160.0f});
    auto& panelImage = widgets::Picture(panel, "Tutorial/StepPanel");
    panelImage.type = gui::Image::Type::Sliced;
    step.descriptionText = &widgets::Label(panel, "Description", 30, {540.0f, 110.0f}, {0.0f, 6.0f});
    step.continueButton = &widgets::PressButton(panel, "ContinueButton", "Tutorial/ContinueButton", {160.0f, 64.0f},
                                                {0.0f, -80.0f});  // astride the panel's lower edge
    step.continueButtonImage = step.continueButton->gameObject().GetComponent<gui::Image>();

    const auto pointer = [&root](const char* name, const char* sprite, engine::Vector2 size) -> engine::GameObject& {
      auto& part = engine::GameObject::Create(name, &root.transform());
      part.AddComponent<gui::RectTransform>().sizeDelta = size;
      auto& image = part.AddComponent<gui::Image>();
      image.sprite = sprite;
      image.preserveAspect = true;
      image.raycastTarget = false;  // the player's touches go through to the board
      return part;
    };
    auto& hand = pointer("Hand", "tutorial_hand", {120.0f, 120.0f});
    auto& handController = hand.AddComponent<board_view::TutorialHandController>();
    // The gesture's timing; the overlay draws the hand, so the skeleton itself is not drawn over the world.
    handController.skeleton = &AddSkeleton(hand, "tutorial_hand");
    handController.skeleton->color.a = 0.0f;
    step.handController = &handController;
    step.arrowController = &pointer("Arrow", "Board/LandingArrow", {90.0f, 90.0f}).AddComponent<board_view::TutorialArrowController>();
  });
  // A template shared by several models declares their family; it is skeletal when any of its models is.
  std::map<std::string, std::set<board::ItemType>> kindsByPath;
  std::map<std::string, board::ItemType> familyByPath;
  std::set<std::string> skeletalPaths;
  std::set<board::ItemType> skeletalFamilies;
  std::map<std::string, Sorting> sortingByPath;
  std::map<board::ItemType, Sorting> sortingByFamily;
  for (const board::ItemModel* model : items.allItems) {
    kindsByPath[model->prefab].insert(model->itemType);
    familyByPath[model->prefab] = model->parentItemType;
    const Sorting sorting{model->visualSortingLayerName.empty() ? "Default" : model->visualSortingLayerName,
                          model->visualSortingOrder};
    sortingByPath.try_emplace(model->prefab, sorting);
    sortingByFamily.try_emplace(model->parentItemType, sorting);
    if (model->skeletonDataAsset.empty()) continue;
    skeletalPaths.insert(model->prefab);
    skeletalFamilies.insert(model->itemType);
    skeletalFamilies.insert(model->parentItemType);
  }
  RegisterItemView(prefabs.beadItem, board::ItemType::Bead, skeletalFamilies.contains(board::ItemType::Bead),
                   sortingByFamily[board::ItemType::Bead]);
  RegisterItemView(prefabs.explosiveItem, board::ItemType::ExplosiveItem,
                   skeletalFamilies.contains(board::ItemType::ExplosiveItem),
                   sortingByFamily[board::ItemType::ExplosiveItem]);
  for (const auto& [path, kinds] : kindsByPath)
    RegisterItemView(path, kinds.size() > 1 ? familyByPath[path] : *kinds.begin(), skeletalPaths.contains(path),
                     sortingByPath[path]);
  for (const board::TileModel* model : items.allTiles)
    if (!model->skeletonDataAsset.empty()) skeletalPaths.insert(model->prefab);
  for (const board::TileModel* model : items.allTiles) {
    const board::TileType type = model->tileType;
    const bool skeletal = skeletalPaths.contains(model->prefab);
    const Sorting sorting{model->visualSortingLayerName.empty() ? "Default" : model->visualSortingLayerName,
                          model->visualSortingOrder};
    board_view::Register(model->prefab, [type, skeletal, sorting, sprite = SpriteFor("Tile", model->prefab)](
                                            engine::GameObject& root) {
      root.AddComponent<TileInstaller>().tileType = type;
      root.AddComponent<NonPoolableTileSpawner>();
      root.AddComponent<TileFacadeView>();
      root.AddComponent<TileController>();
      AddLook(root, skeletal, sprite, sorting);
    });
  }

  using board::SlotAttachmentType;
  RegisterAttachmentView(prefabs.entrancePortalPrefab, SlotAttachmentType::EntrancePortal);
  RegisterAttachmentView(prefabs.exitPortalPrefab, SlotAttachmentType::ExitPortal);
  RegisterAttachmentView(prefabs.horizontalWallPrefab, SlotAttachmentType::Wall);
  RegisterAttachmentView(prefabs.verticalWallPrefab, SlotAttachmentType::Wall);
  RegisterAttachmentView(prefabs.staticWallPrefab, SlotAttachmentType::Wall);
  RegisterAttachmentView(prefabs.generatorPrefab, SlotAttachmentType::Generator);

  // Pieces thrown from an obstacle fly on a skeleton of their own, the flight authored in it.
  for (const auto& [path, skeleton] : {std::pair{prefabs.crownPinCreation, "CoreGame\\Spine\\CrownPin"},
                                       std::pair{prefabs.chocolateCreation, "CoreGame\\Spine\\Chocolate"},
                                       std::pair{prefabs.cookieCreation, "CoreGame\\Spine\\Cookie"},
                                       std::pair{prefabs.hotdogCreation, "CoreGame\\Spine\\Hotdog"},
                                       std::pair{prefabs.bookshelfBookCreation, "CoreGame\\Spine\\Book"},
                                       std::pair{prefabs.pineappleTarget, "CoreGame\\Spine\\PineappleRing"},
                                       std::pair{prefabs.butterflyCreation, "CoreGame\\Spine\\Butterfly"}}) {
    const bool butterfly = path == prefabs.butterflyCreation;
    board_view::Register(path, [skeleton, butterfly](engine::GameObject& root) {
      root.AddComponent<anim::SkeletonAnimation>().skeletonDataName = skeleton;
      auto& movement = root.AddComponent<ObjectMovementToSlotController>();
      if (!butterfly) return;
      // The butterfly's flight runs from a bone on the flower to one on the bead.
      auto& view = root.AddComponent<ButterflyController>();
      view.flowerBone = &engine::GameObject::Create("flower", &root.transform()).transform();
      view.targetBone = &AddTargetBone(root);
      movement.targetBone = view.targetBone;
    });
  }
  // A lamp of a lamp chunk, flying to the lamp goal when it is put out.
  board_view::Register(prefabs.lamp, [](engine::GameObject& root) {
    auto& lamp = root.AddComponent<LampController>();
    lamp.skeletonAnimation = &root.AddComponent<anim::SkeletonAnimation>();
    lamp.skeletonAnimation->skeletonDataName = "CoreGame\\Spine\\Lamp";
    lamp.skeletonAnimation->sortingLayerName = "Entities";
    lamp.skeletonAnimation->sortingOrder = 16;
    lamp.targetBone = &AddTargetBone(root);
  });
  // A firing magic hat's burst: its skeleton's double explosion, then sparks that go with it.
  board_view::Register(kMagicHatSparks, [](engine::GameObject& root) {
    auto& particles = root.AddComponent<anim::ParticleSystem>();
    particles.effectName = "explosion_burst";
    particles.sortingOrder = kEffectSortingOrder;
  });
  board_view::Register(prefabs.magicHatEffect, [](engine::GameObject& root) {
    auto& effect = root.AddComponent<MagicHatEffectController>();
    effect.skeletonAnimation = &AddSkeleton(root, "CoreGame\\Spine\\MagicHatEffect");
    effect.explosionEffectParticle = kMagicHatSparks;
    effect.explosionEffectDestroyDelay = 1.0f;
  });
  board_view::Register(prefabs.ivyEffect, [](engine::GameObject& root) {
    root.AddComponent<IvyHitEffectController>();
    AddPart(root, "Leaves", "hit_spark", true);
  });
  board_view::Register(prefabs.chocolateBoxBorder, [](engine::GameObject& root) {
    auto& piece = root.AddComponent<ChocolateBoxBorderController>();
    piece.spriteRenderer = &AddSprite(root, {});
    piece.interiorBorder = "Board/ChocolateBoxBorderInterior";
    piece.exteriorBorder = "Board/ChocolateBoxBorderExterior";
  });
  // Outline pieces: one cell-sized sprite centred on the point of the outline its quarter owns (the cell's corner,
  // or the middle of a side for a straight stretch, which runs from this cell's centre to its neighbour's), turned
  // by its quarter. They lie just above the art of the area they surround and under the pieces on it.
  auto outline = [](auto* kind, const char* sprites, int sortingOrder) {
    return [sprites, sortingOrder](engine::GameObject& root) {
      using Piece = std::remove_pointer_t<decltype(kind)>;
      auto& piece = root.AddComponent<Piece>();
      piece.spriteRenderer = &root.AddComponent<engine::SpriteRenderer>();
      piece.spriteRenderer->sortingLayerName = "Entities";
      piece.spriteRenderer->sortingOrder = sortingOrder;
      piece.straightSprite = std::string(sprites) + "Straight";
      piece.edgeSprite = std::string(sprites) + "Edge";
      piece.cornerSprite = std::string(sprites) + "Corner";
      piece.generalOffset = 0.5f;
      piece.straightOffset = 0.5f;
      piece.edgeOffset = 0.5f;
      piece.cornerOffset = 0.5f;
    };
  };
  board_view::Register(prefabs.carpetBorder,
                       outline(static_cast<TileBorderController*>(nullptr), "Board/CarpetBorder", 4));
  board_view::Register(prefabs.oilBorder, outline(static_cast<TileBorderController*>(nullptr), "Board/OilBorder", 5));
  board_view::Register(prefabs.waterBorder,
                       outline(static_cast<TileBorderController*>(nullptr), "Board/WaterBorder", 7));
  board_view::Register(prefabs.blanketBorder,
                       outline(static_cast<ItemBorderController*>(nullptr), "Board/BlanketBorder", 16));
  // An unrolling carpet roll passes over everything on the board; one drawing for each axis.
  board_view::Register(prefabs.carpetRollInASide, [](engine::GameObject& root) {
    auto& view = root.AddComponent<CarpetRollInASideController>();
    auto skeleton = [&root](const char* name, const char* data) {
      auto& part = engine::GameObject::Create(name, &root.transform());
      auto& animation = part.AddComponent<anim::SkeletonAnimation>();
      animation.skeletonDataName = data;
      animation.sortingLayerName = "Entities";
      animation.sortingOrder = 45;
      return &animation;
    };
    view.horizontalSkeletonAnimation = skeleton("Horizontal", "CoreGame\\Spine\\CarpetRollHorizontal");
    view.verticalSkeletonAnimation = skeleton("Vertical", "CoreGame\\Spine\\CarpetRollVertical");
    view.destroyDelay = 0.3f;
  });
  // A cotton candy cone rolling out, drawn once per side it can roll to.
  board_view::Register(prefabs.cottonCandyConeInASide, [](engine::GameObject& root) {
    auto& view = root.AddComponent<CottonCandyConeInASideController>();
    auto skeleton = [&root](const char* name) {
      auto& part = engine::GameObject::Create(name, &root.transform());
      auto& animation = part.AddComponent<anim::SkeletonAnimation>();
      animation.skeletonDataName = "CoreGame\\Spine\\CottonCandyConeRoll";
      animation.sortingLayerName = "Entities";
      animation.sortingOrder = 45;
      return &animation;
    };
    view.topSkeletonAnimation = skeleton("Top");
    view.rightSkeletonAnimation = skeleton("Right");
    view.bottomSkeletonAnimation = skeleton("Bottom");
    view.leftSkeletonAnimation = skeleton("Left");
    view.destroyDelay = 0.3f;
  });
  // A piece of a wool's strand lies under the pieces of its cell.
  board_view::Register(prefabs.woolPathObject, [](engine::GameObject& root) {
    auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
    skeleton.skeletonDataName = "CoreGame\\Spine\\WoolStrand";
    skeleton.sortingLayerName = "Entities";
    skeleton.sortingOrder = 5;
    root.AddComponent<WoolPathObjectController>().skeletonAnimation = &skeleton;
  });
  // A stitch sits just above the blanket piece it holds down.
  board_view::Register(prefabs.stitch, [](engine::GameObject& root) {
    auto& skeleton = root.AddComponent<anim::SkeletonAnimation>();
    skeleton.skeletonDataName = "CoreGame\\Spine\\Stitch";
    skeleton.sortingOrder = 20;
    root.AddComponent<StitchController>().skeletonAnimation = &skeleton;
  });
}

}  // namespace tilvane::board_view
