/*
 * Overwrites whichever unit held the point; IsFree follows from the stored reference.
 */
#include "objects/work_point.h"

#include "objects/crew/unit.h"

namespace hearthward {

void WorkPoint::SetCurrentWorker(Unit* worker) {
    currentWorker = worker;
}

}  // namespace hearthward
