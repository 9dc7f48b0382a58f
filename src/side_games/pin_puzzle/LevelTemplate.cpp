/*
 * Turns the text of level and item templates into records, throwing TemplateError at the first
 * thing that does not hold. The two load functions check the path, fetch the text and hand it to
 * the matching parse function, with the path as the source name for errors. Parsing fills a record
 * through the generic reader, then makes the checks that need more than one field or piece. For a
 * level, the names of the pieces are gathered before any piece is checked, so a reference may
 * point to a piece further down the list.
 */
#include "side_games/pin_puzzle/LevelTemplate.h"

#include <map>
#include <set>

#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

using Reader = json::FieldReader<TemplateError>;

// Matching is exact, case included. A kind missing from this set makes the whole level fail to
// load, so a new kind has to be added here too.
const std::set<std::string, std::less<>>& Kinds() {
  static const std::set<std::string, std::less<>> kinds = {
      "LevelBoundary", "Background", "Barrier", "Zone", "DisappearZone", "Item", "InitialItemSpawner", "ItemBox",
      "Bomb", "Spike", "FadeAwayPin", "SpringyPin", "TogglePin", "TeleportingPin", "SlidingPin", "Fan", "Pusher",
      "Portal", "Spinner", "FloatingPlatform", "WeightTriggeredMover"};
  return kinds;
}

// Goes by the ending, so a new kind whose name ends in "Pin" gets the pin checks below. The length
// is tested first because size() - 3 would wrap round for shorter names.
bool IsPin(const std::string& kind) { return kind.size() > 3 && kind.compare(kind.size() - 3, 3, "Pin") == 0; }

// Expects `kindsByName` to hold the named pieces of the whole level already. The order of the
// checks decides which problem is reported when a piece has several.
void CheckPiece(const std::string& source, std::size_t index, const PieceRecord& p,
                const std::map<std::string, std::string>& kindsByName) {
  const std::string at = "pieces[" + std::to_string(index) + "]";
  // Throws and so does not return; the lines after each call count on that, such as the use of
  // `it` once the lookup has failed.
  auto fail = [&](const std::string& field, const std::string& problem) { throw TemplateError(source, at + "." + field, problem); };
  if (p.kind.empty()) fail("kind", "missing");
  if (!Kinds().count(p.kind)) fail("kind", "unknown piece kind \"" + p.kind + "\"");
  // An empty name means "no reference" and passes. Otherwise the piece must exist and, unless
  // `kind` is empty, be of that kind.
  auto names = [&](const std::string& field, const std::string& name, const std::string& kind) {
    if (name.empty()) return;
    auto it = kindsByName.find(name);
    if (it == kindsByName.end()) fail(field, "names no piece (\"" + name + "\")");
    if (!kind.empty() && it->second != kind) fail(field, "\"" + name + "\" is a " + it->second + ", not a " + kind);
  };
  auto blocking = [&](const std::string& field, const BlockingPinsRecord& b) {
    for (std::size_t i = 0; i < b.fadeAwayPins.size(); ++i)
      names(field + ".fadeAwayPins[" + std::to_string(i) + "]", b.fadeAwayPins[i], "FadeAwayPin");
    for (std::size_t i = 0; i < b.togglePins.size(); ++i)
      names(field + ".togglePins[" + std::to_string(i) + "].togglePin", b.togglePins[i].togglePin, "TogglePin");
    for (std::size_t i = 0; i < b.teleportingPins.size(); ++i)
      names(field + ".teleportingPins[" + std::to_string(i) + "]", b.teleportingPins[i], "TeleportingPin");
  };
  if (p.kind == "Item" && p.itemTemplate.empty()) fail("template", "missing");
  // Spawners and item boxes may leave the template out, while an Item was refused above without
  // one. Entries of itemsToSpawn have no such leave: an empty one is refused.
  if ((p.kind == "Item" || p.kind == "InitialItemSpawner" || p.kind == "ItemBox")) {
    if (!p.itemTemplate.empty() && !IsSafeTemplatePath(p.itemTemplate)) fail("template", "path leaves the assets folder");
    for (std::size_t i = 0; i < p.itemsToSpawn.size(); ++i)
      if (!IsSafeTemplatePath(p.itemsToSpawn[i])) fail("itemsToSpawn[" + std::to_string(i) + "]", "path leaves the assets folder");
  }
  if (p.kind == "Barrier" && p.points.size() < 2) fail("points", "a barrier needs at least 2 points");
  if ((p.kind == "Zone" || p.kind == "DisappearZone" || p.kind == "Pusher") && !p.size) fail("size", "missing");
  // Applies to any kind that gives a size, not just to those that must have one.
  if (p.size && (p.size->x <= 0.0f || p.size->y <= 0.0f)) fail("size", "not above 0");
  if (p.kind == "SlidingPin" && p.slidingLine.size() < 2) fail("slidingLine", "a track needs at least 2 points");
  // The index names a segment, not a point: a track of 4 points has segments 0 to 2, so 3 is
  // refused. The cast keeps the subtraction signed; negative indexes are left to the reader's own
  // check.
  if (p.kind == "SlidingPin" && p.positionIndex > static_cast<int>(p.slidingLine.size()) - 2) fail("positionIndex", "beyond the track");
  if (IsPin(p.kind)) {
    blocking("blockingPins", p.blockingPins);
    blocking("blockingPinsToOpen", p.blockingPinsToOpen);
    blocking("blockingPinsToClose", p.blockingPinsToClose);
    names("nextPin", p.nextPin, "TeleportingPin");
  }
  names("zone", p.zone, "Zone");
  names("disableZone", p.disableZone, "Zone");
  names("nextPortal", p.nextPortal, "Portal");
}

template <class T>
T ReadRoot(std::string_view text, const std::string& source) {
  Reader reader(source);
  const json::Json root = reader.Parse(text);
  if (!root.is_object()) reader.Fail("expected an object");
  T value;
  reader.ReadRoot(root, value);
  return value;
}

}  // namespace

// Looks at the text alone, not at the file system. Both slash directions separate parts, and a
// colon is refused anywhere, which rules out drive prefixes. "items/ball.json" passes;
// "items//ball.json" and "items/../ball.json" do not.
bool IsSafeTemplatePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos) return false;
  std::string part;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    // One step past the end a slash is pretended, so the last part is checked by the same branch
    // as the others. A path ending in a real slash, such as "items/", then closes an empty part
    // and is refused.
    const char c = i < path.size() ? path[i] : '/';
    if (c == '/' || c == '\\') {
      if (part.empty() || part == "." || part == "..") return false;
      part.clear();
    } else {
      part += c;
    }
  }
  return true;
}

LevelTemplate ParseLevelTemplate(std::string_view text, const std::string& source) {
  LevelTemplate level = ReadRoot<LevelTemplate>(text, source);
  std::map<std::string, std::string> kindsByName;
  for (std::size_t i = 0; i < level.pieces.size(); ++i) {
    const PieceRecord& p = level.pieces[i];
    // A piece without a name is allowed, but nothing can refer to it.
    if (p.name.empty()) continue;
    // emplace keeps the first entry and reports false for a second one with the same name.
    if (!kindsByName.emplace(p.name, p.kind).second)
      throw TemplateError(source, "pieces[" + std::to_string(i) + "].name", "\"" + p.name + "\" is used twice");
  }
  for (std::size_t i = 0; i < level.pieces.size(); ++i) CheckPiece(source, i, level.pieces[i], kindsByName);
  for (std::size_t i = 0; i < level.solution.size(); ++i) {
    const SolutionStep& s = level.solution[i];
    const std::string at = "solution[" + std::to_string(i) + "]";
    if (s.action != "click" && s.action != "drag") throw TemplateError(source, at + ".action", "unknown action \"" + s.action + "\"");
    // Unlike a piece's references, the target may not be empty: unnamed pieces are not in the map,
    // so "" is not found.
    if (!kindsByName.count(s.target)) throw TemplateError(source, at + ".target", "names no piece (\"" + s.target + "\")");
  }
  // Just the top end is tested here, as the reader already refuses negative values.
  if (level.tutorialHand.handAction > 6) throw TemplateError(source, "tutorialHand.handAction", "not a hand gesture (0 to 6)");
  return level;
}

ItemTemplate ParseItemTemplate(std::string_view text, const std::string& source) {
  ItemTemplate item = ReadRoot<ItemTemplate>(text, source);
  if (item.states.empty()) throw TemplateError(source, "states", "an item needs at least one state");
  const int count = static_cast<int>(item.states.size());
  // `state` is an index into `states`: with 3 states, 2 passes and 3 is refused. The same bound
  // holds for the transition targets below.
  if (item.state >= count) throw TemplateError(source, "state", "not one of the item's states");
  for (std::size_t i = 0; i < item.transitions.size(); ++i)
    if (item.transitions[i].transitionToState >= count)
      throw TemplateError(source, "transitions[" + std::to_string(i) + "].transitionToState", "not one of the item's states");
  return item;
}

namespace {
std::string LoadTemplateText(const std::string& path) {
  // The path is checked before the loader sees it, so a refused path does not reach the resources.
  if (!IsSafeTemplatePath(path)) throw TemplateError(path, "", "path leaves the assets folder");
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) throw TemplateError(path, "", "no such template");
  return *text;
}
}  // namespace

LevelTemplate LoadLevelTemplate(const std::string& path) { return ParseLevelTemplate(LoadTemplateText(path), path); }

ItemTemplate LoadItemTemplate(const std::string& path) { return ParseItemTemplate(LoadTemplateText(path), path); }

}  // namespace tilvane::side_games::pin_puzzle
