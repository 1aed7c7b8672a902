/*
 * Forwards each table request to a hook held in static state, testing it first because calling an
 * empty std::function throws. Requests that return text fall back to plain digits; the others do
 * nothing.
 */
#include "table/TableHost.h"

void TableHost::Install(PlaySound playSound, FormatMoney formatMoneyDot) {
    playSound_ = std::move(playSound);
    formatMoneyDot_ = std::move(formatMoneyDot);
}

// Replaces all four hooks together, so one left empty in the new frame is lost.
void TableHost::InstallFrame(Frame frame) {
    frame_ = std::move(frame);
}

void TableHost::OnPlaySound(const std::string& key) {
    if (playSound_)
        playSound_(key);
}

std::string TableHost::FormatMoneyDot(std::int64_t money) {
    return formatMoneyDot_ ? formatMoneyDot_(money) : std::to_string(money);
}

std::string TableHost::Text(int id) {
    return frame_.text ? frame_.text(id) : std::to_string(id);
}

void TableHost::ShowNotification(const std::string& content) {
    if (frame_.showNotification)
        frame_.showNotification(content);
}

void TableHost::AskYesNo(const std::string& title, const std::string& content,
                         std::function<void()> onYes) {
    // Without the hook onYes is dropped, not run: no answer never counts as "Yes".
    if (frame_.askYesNo)
        frame_.askYesNo(title, content, std::move(onYes));
}

void TableHost::LoadLobby() {
    if (frame_.loadLobby)
        frame_.loadLobby();
}
