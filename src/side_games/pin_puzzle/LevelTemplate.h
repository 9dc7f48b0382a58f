// The puzzle's level and item templates: JSON files of our own format under assets/, read through the one
// generic field reader. A level is a list of pieces, one per component, each with its `kind` and the
// settings of that kind under their own names (absent settings keep their defaults). Reading checks every
// value and names the file and the field of the first problem; nothing in a template runs.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/json/JsonRecord.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/ItemSpecs.h"

namespace tilvane::side_games::pin_puzzle {

// A template that cannot be used; what() names the file and the field.
class TemplateError : public std::runtime_error {
 public:
  TemplateError(const std::string& source, const std::string& path, const std::string& problem)
      : std::runtime_error(source + (path.empty() ? "" : ": " + path) + ": " + problem) {}
};

struct ColorRecord {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};
TILVANE_JSON_RECORD(ColorRecord) {
  f("r", r.r, json::Check::Fraction);
  f("g", r.g, json::Check::Fraction);
  f("b", r.b, json::Check::Fraction);
  f("a", r.a, json::Check::Fraction);
}

struct TogglePinDependencyRecord {
  std::string togglePin;
  bool open = false;
};
TILVANE_JSON_RECORD(TogglePinDependencyRecord) {
  f("togglePin", r.togglePin);
  f("open", r.open);
}

struct BlockingPinsRecord {
  std::vector<std::string> fadeAwayPins;
  std::vector<TogglePinDependencyRecord> togglePins;
  std::vector<std::string> teleportingPins;
};
TILVANE_JSON_RECORD(BlockingPinsRecord) {
  f("fadeAwayPins", r.fadeAwayPins);
  f("togglePins", r.togglePins);
  f("teleportingPins", r.teleportingPins);
}

// Every setting any piece kind has; a piece uses those of its kind.
struct PieceRecord {
  std::string kind;
  std::string name;
  engine::Vector2 position;
  float rotation = 0.0f;
  std::optional<engine::Vector2> size;
  ColorRecord color;
  // items and spawners
  std::string itemTemplate;
  ItemType itemType = ItemType::None;
  std::vector<std::string> itemsToSpawn;
  float radius = 0.1f;
  int count = 10;
  // zones
  std::vector<ItemSpecs> targetItems;
  std::vector<ItemSpecs> loseItems;
  float loseItemsStayDuration = 0.0f;
  bool loseOnOtherItemEnter = true;
  bool loseOnBombEnter = true;
  float requiredTargetFraction = 0.99f;
  float requiredLoseFraction = 0.0f;
  std::string zone;
  // bombs
  float discardRadius = 1.0f;
  float impactRadius = 5.0f;
  float impactForce = 10.0f;
  float explosionDelay = 1.0f;
  // barriers
  std::vector<engine::Vector2> points;
  float lineWidth = 0.1f;
  float colliderLeftWidth = 0.05f;
  float colliderRightWidth = 0.05f;
  bool continuous = false;
  bool mirrorHorizontally = false;
  bool mirrorVertically = false;
  int endVertices = 4;
  bool spike = false;
  // pins
  float pinLength = 1.0f;
  float pinHandleOffset = 0.0f;
  float pinBodyPositionOffset = 0.0f;
  float pinWidth = 0.12f;
  BlockingPinsRecord blockingPins;
  BlockingPinsRecord blockingPinsToOpen;
  BlockingPinsRecord blockingPinsToClose;
  bool isOpen = false;
  bool appeared = false;
  std::string nextPin;
  std::vector<engine::Vector2> slidingLine;
  int positionIndex = 0;
  float positionOffset = 0.0f;
  float slidingDeltaLimit = 0.02f;
  std::optional<engine::Vector2> pushAreaSize;
  // props
  engine::Vector2 areaSize{1.0f, 4.0f};
  float pushIntensity = 0.0f;
  bool isTurnedOn = false;
  bool toggleOnClick = true;
  float acceleration = 10.0f;
  float spawnRadius = 0.1f;
  std::string nextPortal;
  float speed = 1.0f;
  bool clockwise = false;
  bool toggleDirectionOnClick = true;
  float offset = 0.1f;
  engine::Vector2 floatingDirection{0.0f, 1.0f};
  float timeOffset = 0.0f;
  std::string disableZone;
  engine::Vector2 emptyPosition;
  engine::Vector2 fullPosition;
  float springSpeed = 1.0f;
  float maxSpeed = 1.0f;
};

TILVANE_JSON_RECORD(PieceRecord) {
  using json::Check;
  f("kind", r.kind);
  f("name", r.name);
  f("position", r.position);
  f("rotation", r.rotation);
  f("size", r.size);
  f("color", r.color);
  f("template", r.itemTemplate);
  f("itemType", r.itemType);
  f("itemsToSpawn", r.itemsToSpawn);
  f("radius", r.radius, Check::NonNegative);
  f("count", r.count, Check::NonNegative);
  f("targetItems", r.targetItems);
  f("loseItems", r.loseItems);
  f("loseItemsStayDuration", r.loseItemsStayDuration, Check::NonNegative);
  f("loseOnOtherItemEnter", r.loseOnOtherItemEnter);
  f("loseOnBombEnter", r.loseOnBombEnter);
  f("requiredTargetFraction", r.requiredTargetFraction, Check::Fraction);
  f("requiredLoseFraction", r.requiredLoseFraction, Check::Fraction);
  f("zone", r.zone);
  f("discardRadius", r.discardRadius, Check::NonNegative);
  f("impactRadius", r.impactRadius, Check::NonNegative);
  f("impactForce", r.impactForce);
  f("explosionDelay", r.explosionDelay, Check::NonNegative);
  f("points", r.points);
  f("lineWidth", r.lineWidth, Check::NonNegative);
  f("colliderLeftWidth", r.colliderLeftWidth, Check::NonNegative);
  f("colliderRightWidth", r.colliderRightWidth, Check::NonNegative);
  f("continuous", r.continuous);
  f("mirrorHorizontally", r.mirrorHorizontally);
  f("mirrorVertically", r.mirrorVertically);
  f("endVertices", r.endVertices, Check::NonNegative);
  f("spike", r.spike);
  f("pinLength", r.pinLength, Check::NonNegative);
  f("pinHandleOffset", r.pinHandleOffset);
  f("pinBodyPositionOffset", r.pinBodyPositionOffset);
  f("pinWidth", r.pinWidth, Check::Positive);
  f("blockingPins", r.blockingPins);
  f("blockingPinsToOpen", r.blockingPinsToOpen);
  f("blockingPinsToClose", r.blockingPinsToClose);
  f("isOpen", r.isOpen);
  f("appeared", r.appeared);
  f("nextPin", r.nextPin);
  f("slidingLine", r.slidingLine);
  f("positionIndex", r.positionIndex, Check::NonNegative);
  f("positionOffset", r.positionOffset, Check::Fraction);
  f("slidingDeltaLimit", r.slidingDeltaLimit);
  f("pushAreaSize", r.pushAreaSize);
  f("areaSize", r.areaSize);
  f("pushIntensity", r.pushIntensity);
  f("isTurnedOn", r.isTurnedOn);
  f("toggleOnClick", r.toggleOnClick);
  f("acceleration", r.acceleration);
  f("spawnRadius", r.spawnRadius, Check::NonNegative);
  f("nextPortal", r.nextPortal);
  f("speed", r.speed);
  f("clockwise", r.clockwise);
  f("toggleDirectionOnClick", r.toggleDirectionOnClick);
  f("offset", r.offset);
  f("floatingDirection", r.floatingDirection);
  f("timeOffset", r.timeOffset);
  f("disableZone", r.disableZone);
  f("emptyPosition", r.emptyPosition);
  f("fullPosition", r.fullPosition);
  f("springSpeed", r.springSpeed, Check::NonNegative);
  f("maxSpeed", r.maxSpeed, Check::NonNegative);
}

// A pointer action of a level's solution, at a physics step number.
struct SolutionStep {
  int step = 0;
  std::string action = "click";  // "click", or "drag" by `delta` world units
  std::string target;
  engine::Vector2 delta;
};
TILVANE_JSON_RECORD(SolutionStep) {
  f("step", r.step, json::Check::NonNegative);
  f("action", r.action);
  f("target", r.target);
  f("delta", r.delta);
}

// The hand that shows a new player what to do until the first pin is touched: the gesture it plays (0 none,
// 1 click, 2 double click, 3 to 6 swipes left, right, down and up) and where, in level units.
struct TutorialHandRecord {
  int handAction = 0;
  engine::Vector2 position;
};
TILVANE_JSON_RECORD(TutorialHandRecord) {
  f("handAction", r.handAction, json::Check::NonNegative);
  f("position", r.position);
}

struct LevelTemplate {
  std::string name;
  std::vector<PieceRecord> pieces;
  std::vector<SolutionStep> solution;
  TutorialHandRecord tutorialHand;
};
TILVANE_JSON_RECORD(LevelTemplate) {
  f("name", r.name);
  f("pieces", r.pieces);
  f("solution", r.solution);
  f("tutorialHand", r.tutorialHand);
}

struct ItemStateRecord {
  std::string sprite;
  ColorRecord color;
  bool colliderEnabled = true;
  bool physicsEnabled = true;
};
TILVANE_JSON_RECORD(ItemStateRecord) {
  f("sprite", r.sprite);
  f("color", r.color);
  f("colliderEnabled", r.colliderEnabled);
  f("physicsEnabled", r.physicsEnabled);
}

struct ItemTemplate {
  ItemType itemType = ItemType::None;
  int state = 0;
  float radius = 0.08f;
  float density = 1.0f;
  float friction = 0.3f;
  float restitution = 0.1f;
  std::vector<ItemStateRecord> states;
  std::vector<ItemTransitionSpecs> transitions;
};
TILVANE_JSON_RECORD(ItemTemplate) {
  using json::Check;
  f("itemType", r.itemType);
  f("state", r.state, Check::NonNegative);
  f("radius", r.radius, Check::Positive);
  f("density", r.density, Check::Positive);
  f("friction", r.friction, Check::NonNegative);
  f("restitution", r.restitution, Check::Fraction);
  f("states", r.states);
  f("transitions", r.transitions);
}

// Whether a template path stays inside the assets folder: no absolute path, no "..", no empty part.
bool IsSafeTemplatePath(const std::string& path);

// Reads and checks a level template from its text; `source` names it in errors.
LevelTemplate ParseLevelTemplate(std::string_view text, const std::string& source);
ItemTemplate ParseItemTemplate(std::string_view text, const std::string& source);
// By resource path, through the resource loader. Throws TemplateError when missing, unsafe or bad.
LevelTemplate LoadLevelTemplate(const std::string& path);
ItemTemplate LoadItemTemplate(const std::string& path);

}  // namespace tilvane::side_games::pin_puzzle
