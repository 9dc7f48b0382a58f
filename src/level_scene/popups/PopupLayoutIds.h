// A popup family names its layouts by the ids its factory knows, one template path per id: the template path of
// an id, and the check that a family's layouts file covers exactly its ids.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "platform/json/JsonFields.h"

namespace tilvane::level {

// The template path of `id`, the path at the id's place in `ids`; an unknown id throws std::out_of_range, e.g.
// "[LosePopup]: no lose popup layout ..." for the family "LosePopup" of "lose popup".
template <std::size_t N>
const std::string& LayoutPath(const app::UIPrefabs& prefabs, const std::array<std::string_view, N>& ids,
                              const std::array<std::string app::UIPrefabs::*, N>& paths, std::string_view id,
                              std::string_view family, std::string_view popup) {
  for (std::size_t i = 0; i < N; ++i)
    if (ids[i] == id) return prefabs.*paths[i];
  throw std::out_of_range("[" + std::string(family) + "]: no " + std::string(popup) + " layout \"" + std::string(id) +
                          "\"");
}

// Each layout read into `layouts` (the file's `field`) names one of `ids` (else "... is no `unknown`"), and
// every id has a layout; a fault fails the read naming the field.
template <class Layout, std::size_t N>
void CheckLayoutIds(json::FieldReader<app::ConfigLoadError>& reader, const std::vector<Layout>& layouts,
                    const std::array<std::string_view, N>& ids, const std::string& field, std::string_view unknown) {
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (std::find(ids.begin(), ids.end(), layouts[i].id) == ids.end())
      reader.FailAt(field + "[" + std::to_string(i) + "].id", "\"" + layouts[i].id + "\" is no " + std::string(unknown));
  for (std::string_view id : ids)
    if (std::none_of(layouts.begin(), layouts.end(), [id](const Layout& layout) { return layout.id == id; }))
      reader.FailAt(field, "no layout for \"" + std::string(id) + "\"");
}

}  // namespace tilvane::level
