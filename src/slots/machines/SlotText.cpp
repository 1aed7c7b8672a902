/*
 * Passes the id straight to TableHost and keeps no state.
 */
#include "slots/machines/SlotText.h"

#include "shell/startup/LanguageManager.h"
#include "table/TableHost.h"

std::string SlotText::Get(int id) {
    return TableHost::Text(id);
}
