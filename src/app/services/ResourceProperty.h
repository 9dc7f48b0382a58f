// The resource path of an asset of type T. Load asks T to read itself from that path
// (a static T::FromResource(path)).
#pragma once
#include <string>

namespace tilvane::app {

template <class T>
struct ResourceProperty {
  std::string resourcePath;

  bool IsEmpty() const { return resourcePath.empty(); }
  T Load() const { return T::FromResource(resourcePath); }
};

}  // namespace tilvane::app
