/*
 * Turns a dependency check's result into text by a fixed table, with no state of its own.
 */
#include "platform/phone/CloudBackend.h"

std::string CloudBackend::statusName(DependencyStatus status) {
    // There is no default case, so compilers that check enum switches can point out a newly added
    // status. A value outside the enum falls through to the last return.
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}
