#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"

// The small plates beside a hand (its point, its status): each new value unfolds the
// plate from a flat line to full height.
class TablePlate {
  public:
    static constexpr float kUnfoldSeconds = 0.2f;

    static void Show(const Ref<View>& panel, const Ref<Text>& label, const std::string& value);
    static void Hide(const Ref<View>& panel);
};
