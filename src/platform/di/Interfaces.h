// The interfaces a class is bound under when a binding asks for "self and interfaces". C++ cannot list a
// class's bases, so the class names them once, beside its base list:
//
//   class ServerStorageManager : public storage::IServerStorage {
//    public:
//     using Interfaces = di::Interfaces<storage::IServerStorage>;
//
// BindInterfacesAndSelfTo<T>() and BindInterfacesTo<T>() then bind T under each of them, as well as under
// any interface the binding names itself. The lifecycle interfaces need no entry: they are found anyway.
#pragma once

namespace tilvane::di {

template <class... TInterfaces>
struct Interfaces {};

namespace detail {

template <class TConcrete>
struct DeclaredInterfaces {
  using Type = Interfaces<>;
};

template <class TConcrete>
  requires requires { typename TConcrete::Interfaces; }
struct DeclaredInterfaces<TConcrete> {
  using Type = typename TConcrete::Interfaces;
};

}  // namespace detail
}  // namespace tilvane::di
