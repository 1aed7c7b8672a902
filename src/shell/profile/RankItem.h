#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// One row of the ranking list.
//
// File fields: "txtNickname", "txtMoney", "txtRank".
class RankItem : public Behaviour {
  public:
    void bind(Binder& binder) override;
    // rank is 0-based and shown from 1.
    void OnParseData(const std::string& nickname, int rank, std::int64_t money);

    Ref<Text> txtNickname;
    Ref<Text> txtMoney;
    Ref<Text> txtRank;
};
