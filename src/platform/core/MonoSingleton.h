#pragma once

#include <memory>
#include <string>

#include "base/RuleLog.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/services/TypeName.h"

// The generic base of every application-wide manager: one instance per manager
// type, found in the loaded views or created on first use, initialised once.
//
// The instance slot holds a weak reference, so when the manager's view goes away
// (a temporary instance left with its scene, or the engine shut down) the next
// lookup finds or creates a new one, and Init runs once for each instance.
template <class T>
class MonoSingleton : public Behaviour {
  public:
    static T* Instance();

    // One-time set-up of the manager.
    virtual void Init() {}

    // Claims the slot explicitly; a second claimant is destroyed.
    void DontDestroy();

    // Whether a live instance is registered right now (no lookup, no creation).
    static bool HasInstance() { return static_cast<bool>(m_Instance); }

  protected:
    // A manager created in a scene registers itself here. Managers with their own
    // creation step override this and are registered by the first lookup instead.
    void awake() override { RegisterIfFree(); }

    void RegisterIfFree();

  private:
    static void RunInitOnce(T* instance);

    static inline Ref<T> m_Instance;
    static inline Ref<T> _isInitialized;  // the instance Init has run for
};

template <class T>
T* MonoSingleton<T>::Instance() {
    if (T* registered = m_Instance.get())
        return registered;
    if (!Engine::hasCurrent())
        return nullptr;
    Engine& engine = Engine::current();
    T* found = engine.sceneRoot().getComponentInChildren<T>();
    if (!found)
        found = engine.keptRoot().getComponentInChildren<T>();
    if (!found) {
        std::string name = typeNameOf<T>();
        RuleLog::warning("No instance of " + name + ", a temporary one is created.");
        View* holder = engine.sceneRoot().createChild("Temp Instance of " + name);
        m_Instance = holder->addComponent<T>();
        found = m_Instance.get();
        if (!found) {
            RuleLog::error("Problem during the creation of " + name);
            return nullptr;
        }
    }
    m_Instance = found;
    RunInitOnce(found);
    return found;
}

template <class T>
void MonoSingleton<T>::DontDestroy() {
    T* self = static_cast<T*>(this);
    if (!m_Instance) {
        m_Instance = self;
    } else if (m_Instance.get() != self) {
        RuleLog::error("Another instance of " + typeNameOf<T>() +
                       " is already exist! Destroying self...");
        view().destroy();
        return;
    }
    if (_isInitialized.get() != self) {
        // Kept across scene changes: move its root under the engine's kept objects.
        View* root = &view();
        while (root->parent() && root->parent()->parent())
            root = root->parent();
        if (Engine::hasCurrent() && root->parent() == &Engine::current().sceneRoot()) {
            Engine::current().keep(*root);
        }
        RunInitOnce(self);
    }
}

template <class T>
void MonoSingleton<T>::RegisterIfFree() {
    if (m_Instance)
        return;
    T* self = static_cast<T*>(this);
    m_Instance = self;
    RunInitOnce(self);
}

template <class T>
void MonoSingleton<T>::RunInitOnce(T* instance) {
    if (_isInitialized.get() == instance)
        return;
    _isInitialized = instance;
    instance->Init();
}
