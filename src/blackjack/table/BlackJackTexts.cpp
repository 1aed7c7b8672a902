/*
 * Turns the outcome of a blackjack comparison into its localized text; LOSS breaks out to the
 * final return, so any value without a case reads as a loss too.
 */
#include "blackjack/table/BlackJackTexts.h"

std::string BlackJackTexts::resultText(const Texts& texts,
                                       BlackJackLogic::BlackJackCompareType result) {
    switch (result) {
        case BlackJackLogic::BlackJackCompareType::WIN:
            return texts.get(kWinId);
        case BlackJackLogic::BlackJackCompareType::DRAW:
            return texts.get(kDrawId);
        case BlackJackLogic::BlackJackCompareType::LOSS:
            break;
    }
    return texts.get(kLoseId);
}
