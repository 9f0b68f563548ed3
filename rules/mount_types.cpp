#include "rules/mount_types.h"

#include <iterator>

#include "rules/skill_rows.h"

// Tried from row 1 on. A flying mount used where flying is not possible gives at most
// maxBonusNoFlight.
const MountType MountTypes[MOUNT_COUNT] = {
   // skill     minLevel  maxBonus  maxBonusNoFlight
    { 0,               0,        0,                0 },  // 0 none
    { S_RIDING,        3,        5,                3 },  // 1 winged horse (item 35)
    { S_RIDING,        1,        3,                3 },  // 2 horse (item 26)
    { S_RIDING,        1,        2,                2 },  // 3 camel (item 125)
};
static_assert(std::size(MountTypes) == MOUNT_COUNT);
