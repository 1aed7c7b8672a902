#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// One line of a tournament room's details.
//
// File fields: "txtInfo".
class TournamentInfoItem : public Behaviour {
  public:
    void bind(Binder& binder) override;
    void ParseInfo(const std::string& text);

    Ref<Text> txtInfo;
};
