/*
 * Reports a refusal and picks its exit code, keeping exhausted memory apart from every other
 * reason.
 */
#include "cli/cli.h"

ExitCode RefusedBattle(BattleRefusal refusal) {
    if (refusal == BattleRefusal::OutOfMemory) {
        Complain(RefusalReason(refusal));
        return EXIT_NO_MEMORY;
    }
    Complain("the battle cannot be fought: " + RefusalReason(refusal));
    return EXIT_CANNOT_RUN;
}
