#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/core/SequenceScheduler.h"

// Base of the game's own classes. Adds timed sequences to the component lifecycle:
// they run while the behaviour is enabled, and disabling or destroying it ends
// them all (they do not come back when it is enabled again).
class Behaviour : public Component {
  public:
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    bool isSequenceRunning(SequenceId id) const;

  protected:
    void afterDisable() override { stopAllSequences(); }
};
