#pragma once

#include "host/GameHostClient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "poker/rules/TournamentRoster.h"

// One row of the tournament standings.
//
// File fields: "txtRank", "txtNickname", "txtMoney".
class TournamentRankItem : public Behaviour, public GameHostClient {
  public:
    void bind(Binder& binder) override;
    // rank is 0-based and shown from 1.
    void ParseRank(int rank, const TournamentRoster::Entrant& model);

    Ref<Text> txtRank;
    Ref<Text> txtNickname;
    Ref<Text> txtMoney;
};
