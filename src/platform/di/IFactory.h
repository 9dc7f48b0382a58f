// Something that makes values from arguments. A custom factory implements this and is bound with
// Container.BindFactory<...>().FromFactory<CustomFactory>().
//
// CanCreate says beforehand whether Create can make anything now: a factory of views from a template that
// is not registered (a board played without its views) answers false, so a caller for whom the view is
// optional skips it instead of paying for a failed Create.
#pragma once

namespace tilvane::di {

template <class TValue, class... TArgs>
class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual TValue Create(TArgs... args) = 0;
  virtual bool CanCreate() const { return true; }
};

}  // namespace tilvane::di
