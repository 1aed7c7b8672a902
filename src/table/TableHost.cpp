#include "table/TableHost.h"

void TableHost::Install(PlaySound playSound, FormatMoney formatMoneyDot) {
    playSound_ = std::move(playSound);
    formatMoneyDot_ = std::move(formatMoneyDot);
}

void TableHost::OnPlaySound(const std::string& key) {
    if (playSound_)
        playSound_(key);
}

std::string TableHost::FormatMoneyDot(std::int64_t money) {
    return formatMoneyDot_ ? formatMoneyDot_(money) : std::to_string(money);
}
