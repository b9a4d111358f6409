/*
 * Hands callers one shared, writable ShipDataParts.
 */
#include "shell/ShipDataParts.h"

ShipDataParts& GetShipDataParts() {
    // Built on the first call, so static initialisation order cannot matter.
    static ShipDataParts parts;
    return parts;
}
