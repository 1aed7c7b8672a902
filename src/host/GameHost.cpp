/*
 * Words the question with two host texts and leaves the answer to askYesNo.
 */
#include "host/GameHost.h"

void GameHost::askToLeave(std::function<void()> onLeave) {
    askYesNo(text(kLeaveTitleId), text(kLeaveQuestionId), std::move(onLeave));
}
