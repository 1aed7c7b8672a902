#pragma once

#include "host/GameHost.h"
#include "host/Texts.h"

// Mixed into a game's component that talks to its host. The frame sets the host on
// every such component it makes; one made without (in a test) gets the silent
// NullGameHost, or a recording one through setHost.
class GameHostClient {
  public:
    virtual ~GameHostClient() = default;

    void setHost(GameHost* host) { host_ = host; }
    GameHost& host() const;
    Texts texts() const { return Texts(host()); }

  private:
    GameHost* host_ = nullptr;
};
