#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Image;
class Text;

// The demo start-up screen: fills a progress bar with a tween and moves on to the next
// scene once it is full.
//
// File fields: "bar" (the Image that fills, required), "percent" (a Text showing the
// progress), "duration" (seconds, default 1.5), "nextScene" (default "Demo/Home").
class DemoLoadingScene : public Behaviour {
  public:
    void bind(Binder& binder) override;

  protected:
    void start() override;
    void update(float dt) override;

  private:
    Ref<Image> bar_;
    Ref<Text> percent_;
    float duration_ = 1.5f;
    std::string nextScene_ = "Demo/Home";
};
