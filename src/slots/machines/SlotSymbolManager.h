#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/MonoSingleton.h"
#include "slots/machines/SlotSymbolAtlas.h"

// A machine scene's symbol pictures as a scene singleton. T names the folder in
// T::kSymbolFolder. Its creation step loads the pictures; the first lookup registers it.
template <class T>
class SlotSymbolManager : public MonoSingleton<T> {
  public:
    std::shared_ptr<Sprite> GetSymbolById(int id) const { return atlas_.GetSymbolById(id); }

  protected:
    void awake() override { atlas_.Load(Engine::current().resources(), T::kSymbolFolder); }

  private:
    SlotSymbolAtlas atlas_;
};
