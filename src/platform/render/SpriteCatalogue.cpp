/*
 * Builds the table of sprites from JSON and answers lookups by name. LoadDefault calls Load for
 * the shapes and again for the art, Load hands the file's text and folder to Parse, and Parse
 * turns one entry at a time into a definition that goes in through Add. Overlay then lays the
 * second table over the first. Problems go to the log and cost an entry, a value or the whole
 * catalogue, so callers get a catalogue back, perhaps an empty one.
 */
#include "platform/render/SpriteCatalogue.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::render {
namespace {

// The sizes are compared first because std::equal is given no end for b and would read past a
// shorter one. The casts matter as well: std::tolower is undefined for a negative char.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A file name that stays inside the catalogue's folder.
bool IsSafeRelative(const std::filesystem::path& p) {
  // A root name alone counts too: on Windows "C:x.png" is not absolute, yet joining it to the base
  // folder would throw the folder away.
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Compares whole path parts, so "a/../b.png" is refused while "a..b.png" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

std::optional<SpriteShape> SpriteCatalogue::ShapeFromName(std::string_view name) {
  struct Entry {
    const char* name;
    SpriteShape shape;
  };
  static const Entry shapes[] = {
      {"rect", SpriteShape::Rect},         {"roundedRect", SpriteShape::RoundedRect}, {"circle", SpriteShape::Circle},
      {"ring", SpriteShape::Ring},         {"diamond", SpriteShape::Diamond},         {"star", SpriteShape::Star},
      {"triangle", SpriteShape::Triangle}, {"heart", SpriteShape::Heart},
  };
  for (const auto& e : shapes)
    if (EqualsIgnoreCase(name, e.name)) return e.shape;
  return std::nullopt;
}

std::optional<engine::Color> SpriteCatalogue::ParseColor(std::string_view hex) {
  // 7 is '#' with six digits, 9 is '#' with eight. The size test comes first, so hex[0] is not
  // read from an empty view.
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
  for (std::size_t i = 1; i < hex.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return std::nullopt;
  const std::string text(hex);
  return engine::Color::FromHex(text.c_str());
}

void SpriteCatalogue::Add(SpriteDefinition definition) {
  // The key is a copy of its own, which can be moved into the map while the definition keeps its
  // name. Adding a name again replaces the earlier definition.
  std::string name = definition.name;
  _sprites[std::move(name)] = std::move(definition);
}

void SpriteCatalogue::Overlay(const SpriteCatalogue& other) {
  // Definitions are replaced whole, not merged field by field. Their file paths were already
  // joined to the folder they were parsed from, so images of both catalogues are still found.
  for (const auto& [name, definition] : other._sprites) _sprites[name] = definition;
}

const SpriteDefinition* SpriteCatalogue::Find(std::string_view name) const {
  // The map's std::less<> allows the search by string_view without building a string. The pointer
  // stays good while the entry is in the map, though Add or Overlay can change what it points at.
  auto it = _sprites.find(name);
  return it == _sprites.end() ? nullptr : &it->second;
}

SpriteCatalogue SpriteCatalogue::Parse(std::string_view text, const std::filesystem::path& baseFolder) {
  SpriteCatalogue catalogue;
  std::string error;
  const auto root = json::Parse(text, &error);
  if (!root) {
    core::Log::Error("Sprite catalogue: " + error);
    return catalogue;
  }
  const json::Json* sprites = json::Find(*root, "sprites");
  if (!sprites || !sprites->is_object()) {
    core::Log::Error("Sprite catalogue: no \"sprites\" object");
    return catalogue;
  }
  for (const auto& [name, entry] : sprites->items()) {
    auto warn = [&name](const std::string& why) { core::Log::Warning("Sprite catalogue: \"" + name + "\" " + why); };
    if (name.empty() || !entry.is_object()) {
      warn("is not an object; skipped");
      continue;
    }
    SpriteDefinition def;
    def.name = name;
    // An entry whose "file" is not a string is treated as a shape, and with no "shape" either it
    // becomes a rect.
    if (const json::Json* file = json::Find(entry, "file"); file && file->is_string()) {
      const std::filesystem::path relative = file->get<std::string>();
      if (!IsSafeRelative(relative)) {
        warn("names a file outside the sprites folder; skipped");
        continue;
      }
      def.shape = SpriteShape::File;
      def.file = baseFolder / relative;
      if (const json::Json* rect = json::Find(entry, "rect")) {
        std::optional<PixelRect> region;
        // The count and types are tested before the numbers are read, and the image itself is not
        // opened here.
        if (rect->is_array() && rect->size() == 4 &&
            std::all_of(rect->begin(), rect->end(), [](const json::Json& v) { return v.is_number_integer(); })) {
          const PixelRect r{(*rect)[0].get<int>(), (*rect)[1].get<int>(), (*rect)[2].get<int>(), (*rect)[3].get<int>()};
          if (r.x >= 0 && r.y >= 0 && r.width >= 1 && r.height >= 1 && r.width <= kMaxSide && r.height <= kMaxSide) region = r;
        }
        if (!region) {
          warn("has a \"rect\" that is not [x, y, width, height] inside an image; skipped");
          continue;
        }
        // The sprite takes the region's size, so the defaults below are worked out from it unless
        // "size" says otherwise.
        def.region = region;
        def.width = region->width;
        def.height = region->height;
      }
    } else {
      const auto shape = ShapeFromName(json::GetString(entry, "shape", "rect"));
      if (!shape) {
        warn("has an unknown shape \"" + json::GetString(entry, "shape") + "\"; skipped");
        continue;
      }
      def.shape = *shape;
    }
    if (const json::Json* color = json::Find(entry, "color")) {
      const auto parsed = color->is_string() ? ParseColor(color->get<std::string>()) : std::nullopt;
      if (parsed) def.color = *parsed;
      else warn("has a colour that is not #RRGGBB or #RRGGBBAA; white is used");
    }
    if (const json::Json* size = json::Find(entry, "size")) {
      if (size->is_array() && size->size() == 2 && (*size)[0].is_number() && (*size)[1].is_number()) {
        // The range is tested on the doubles, so a huge number never reaches the cast to int.
        // Fractions are cut: 64.9 gives 64.
        const double w = (*size)[0].get<double>(), h = (*size)[1].get<double>();
        if (w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide) {
          def.width = static_cast<int>(w);
          def.height = static_cast<int>(h);
        } else {
          warn("has a size out of range; 64x64 is used");
        }
      } else {
        warn("has a size that is not [width, height]; 64x64 is used");
      }
    }
    // This has to follow the size, since the defaults and limits depend on the shorter side. For
    // 128x64 it is 64: the default radius is 12.8 and the largest allowed is 32.
    const float shortSide = static_cast<float>(std::min(def.width, def.height));
    def.radius = std::clamp(json::GetFloat(entry, "radius", shortSide * 0.2f), 0.0f, shortSide * 0.5f);
    def.thickness = std::clamp(json::GetFloat(entry, "thickness", shortSide * 0.15f), 1.0f, shortSide * 0.5f);
    def.points = std::clamp(json::GetInt(entry, "points", 5), 3, 32);
    def.innerRatio = std::clamp(json::GetFloat(entry, "innerRatio", 0.5f), 0.05f, 1.0f);
    // A rounded rectangle keeps its corners unstretched unless told otherwise; the other shapes
    // stretch as a whole.
    const float defaultBorder = def.shape == SpriteShape::RoundedRect ? def.radius : 0.0f;
    def.border = std::clamp(json::GetFloat(entry, "border", defaultBorder), 0.0f, shortSide * 0.5f);
    catalogue.Add(std::move(def));
  }
  return catalogue;
}

SpriteCatalogue SpriteCatalogue::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    core::Log::Error("Sprite catalogue: cannot read " + path.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The catalogue's own folder is the base, so image names are relative to the JSON file.
  return Parse(text.str(), path.parent_path());
}

std::filesystem::path SpriteCatalogue::ArtCataloguePath() {
  // With an error code, is_regular_file returns false for a path it cannot query instead of
  // throwing.
  std::error_code ec;
  const std::filesystem::path packed = engine::Resources::AssetsRoot() / "art" / "sprites.json";
  if (std::filesystem::is_regular_file(packed, ec)) return packed;
#ifdef TILVANE_BUILD_ART_CATALOGUE
  const std::filesystem::path built = TILVANE_BUILD_ART_CATALOGUE;
  if (std::filesystem::is_regular_file(built, ec)) return built;
#endif
  return {};
}

SpriteCatalogue SpriteCatalogue::LoadDefault() {
  SpriteCatalogue catalogue = Load(engine::Resources::AssetsRoot() / "sprites" / "catalogue.json");
  const std::filesystem::path art = ArtCataloguePath();
  if (art.empty()) {
    core::Log::Warning("Sprite catalogue: no art atlas was built; the board is drawn with plain shapes");
    return catalogue;
  }
  // The art goes on second so that it wins. If it cannot be read, Load returns an empty catalogue
  // and the shapes stay as they were.
  catalogue.Overlay(Load(art));
  return catalogue;
}

}  // namespace tilvane::render
