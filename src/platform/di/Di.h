// The injection container: contexts with parents, bindings, injection after construction, lifecycle in
// binding order, factories, memory pools and a signal bus. Include this for all of it; the engine-backed
// kinds (components of the scene, views from templates) are in platform/di/EngineBindings.h.
#pragma once
#include "platform/di/BindingId.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IFactory.h"
#include "platform/di/Injector.h"
#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/di/SignalBus.h"
