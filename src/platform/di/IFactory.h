// Something that makes values from arguments. A custom factory implements this and is bound with
// Container.BindFactory<...>().FromFactory<CustomFactory>().
#pragma once

namespace tilvane::di {

template <class TValue, class... TArgs>
class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual TValue Create(TArgs... args) = 0;
};

}  // namespace tilvane::di
