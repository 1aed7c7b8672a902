/*
 * Passes sequence calls on to the current engine's scheduler, with this behaviour as the owner so
 * that its sequences can be stopped together.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"

SequenceId Behaviour::startSequence(Sequence sequence) {
    // Like any coroutine start on an inactive object, this is refused.
    if (!isActiveAndEnabled())
        return 0;
    return Engine::current().sequences().start(this, std::move(sequence));
}

void Behaviour::stopSequence(SequenceId id) {
    // Without a current engine there is no scheduler to reach, so the call does nothing.
    if (Engine::hasCurrent())
        Engine::current().sequences().stop(id);
}

void Behaviour::stopAllSequences() {
    if (Engine::hasCurrent())
        Engine::current().sequences().stopAllOf(this);
}

bool Behaviour::isSequenceRunning(SequenceId id) const {
    return Engine::hasCurrent() && Engine::current().sequences().isRunning(id);
}
