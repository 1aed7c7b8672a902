/*
 * Holds the free spins owed by each slot machine, finds them by machine name, clears unplayable
 * entries and converts them to and from JSON. The per-machine record does the work, and the
 * collection forwards to its two members.
 */
#include "account/UserSlotFreeSpins.h"

#include "account/JsonFields.h"

// True only when spins were dropped. A count of 3 with 0 lines is cleared and gives true; a count
// of 0 with a leftover bet is cleared and gives false.
bool UserSlotFreeSpins::mendValues() {
    if (Count > 0 && BetInLine > 0 && Lines > 0)
        return false;
    // No spins left is nothing owed, whatever stake they were played at: not damage.
    const bool damaged = Count != 0;
    *this = UserSlotFreeSpins();
    return damaged;
}

nlohmann::ordered_json UserSlotFreeSpins::toJson() const {
    nlohmann::ordered_json json;
    json["Count"] = Count;
    json["BetInLine"] = BetInLine;
    json["Lines"] = Lines;
    return json;
}

void UserSlotFreeSpins::readJson(const JsonFields& fields) {
    fields.read("Count", Count);
    fields.read("BetInLine", BetInLine);
    fields.read("Lines", Lines);
}

// The pointer leads into this object, so writes through it change the record directly.
UserSlotFreeSpins* UserSlotMachinesData::find(std::string_view machine) {
    if (machine == "fruit")
        return &fruit;
    if (machine == "ocean")
        return &ocean;
    return nullptr;
}

bool UserSlotMachinesData::mendValues() {
    // Both calls run before the results are combined; joined directly with ||, a mended fruit
    // would skip ocean.
    const bool fruitMended = fruit.mendValues();
    const bool oceanMended = ocean.mendValues();
    return fruitMended || oceanMended;
}

nlohmann::ordered_json UserSlotMachinesData::toJson() const {
    nlohmann::ordered_json json;
    json["fruit"] = fruit.toJson();
    json["ocean"] = ocean.toJson();
    return json;
}

void UserSlotMachinesData::readJson(const JsonFields& fields) {
    fields.readObject("fruit", fruit);
    fields.readObject("ocean", ocean);
}
