/*
 * Keeps the two machine definitions as function-local statics, built on first use and never copied
 * by Find, so the references and pointers given out stay valid until the program exits.
 */
#include "slots/rules/SlotMachineInfo.h"

const SlotMachineInfo& SlotMachineInfo::Fruit() {
    static const SlotMachineInfo fruit{
        "fruit", "Games/Slots/Fruit/", {1, 5, 10, 20, 50, 100, 200}, 5, 20};
    return fruit;
}

const SlotMachineInfo& SlotMachineInfo::Ocean() {
    static const SlotMachineInfo ocean{
        "ocean", "Games/Slots/Ocean/", {100, 500, 1000, 2000, 5000, 10000, 20000}, 5, 20};
    return ocean;
}

const SlotMachineInfo* SlotMachineInfo::Find(std::string_view name) {
    for (const SlotMachineInfo* machine : {&Fruit(), &Ocean()}) {
        if (machine->name == name) {
            return machine;
        }
    }
    return nullptr;
}
