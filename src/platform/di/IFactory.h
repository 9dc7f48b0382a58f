// Something that makes values from arguments. A custom factory implements this and is bound with
// Container.BindFactory<...>().FromFactory<CustomFactory>().
//
// CanCreate says beforehand whether Create can make anything now: a factory of views from a template that
// is not registered (a board played without its views) answers false, so a caller for whom the view is
// optional skips it instead of paying for a failed Create. CanCreateFrom asks the same of a factory whose
// first argument is the template's path.
#pragma once
#include <string_view>

namespace tilvane::di {

template <class TValue, class... TArgs>
class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual TValue Create(TArgs... args) = 0;
  virtual bool CanCreate() const { return true; }
  virtual bool CanCreateFrom(std::string_view /*path*/) const { return CanCreate(); }
};

}  // namespace tilvane::di
