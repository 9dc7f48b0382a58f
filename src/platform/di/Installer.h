// A group of bindings. Installers of a context run in the order they were added; each is injected from
// what the installers before it bound, so configuration installers go first.
//
//   class ProjectInstaller final : public di::Installer {
//    public:
//     using Installer::Installer;
//     void Inject(di::Injector& in) { in(_audioPrefabs)(_buildConfigs); }
//     void InstallBindings() override;
//   };
#pragma once

namespace tilvane::di {

class DiContainer;

class Installer {
 public:
  explicit Installer(DiContainer& container) : Container(container) {}
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;
  virtual ~Installer() = default;

  virtual void InstallBindings() = 0;

 protected:
  DiContainer& Container;
};

}  // namespace tilvane::di
