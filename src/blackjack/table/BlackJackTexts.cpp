#include "blackjack/table/BlackJackTexts.h"

#include "shell/startup/LanguageManager.h"

std::string BlackJackTexts::text(int id) {
    return LanguageManager::Text(id);
}

std::string BlackJackTexts::resultText(BlackJackLogic::BlackJackCompareType result) {
    switch (result) {
        case BlackJackLogic::BlackJackCompareType::WIN:
            return text(kWinId);
        case BlackJackLogic::BlackJackCompareType::DRAW:
            return text(kDrawId);
        case BlackJackLogic::BlackJackCompareType::LOSS:
            break;
    }
    return text(kLoseId);
}
