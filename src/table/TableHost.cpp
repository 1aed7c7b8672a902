/*
 * Forwards static calls to the current GameHost, looked up anew through Host on each call, so a
 * change made with Use takes effect at once.
 */
#include "table/TableHost.h"

#include "host/NullGameHost.h"

void TableHost::Use(GameHost* host) {
    // Only the pointer is kept: the host must outlive its use here, or be replaced with
    // Use(nullptr).
    host_ = host;
}

GameHost& TableHost::Host() {
    return host_ ? *host_ : NullGameHost::instance();
}

void TableHost::OnPlaySound(const std::string& key) {
    Host().playSound(key);
}

std::string TableHost::FormatMoneyDot(std::int64_t money) {
    return Host().money(money);
}

std::string TableHost::Text(int id) {
    return Host().text(id);
}

void TableHost::ShowNotification(const std::string& content) {
    Host().showToast(content);
}

void TableHost::AskYesNo(const std::string& title, const std::string& content,
                         std::function<void()> onYes) {
    Host().askYesNo(title, content, std::move(onYes));
}

void TableHost::LoadLobby() {
    Host().loadLobby();
}
