// "Open Battle File" on any bytes: no crash, no leak, no endless loop, and a file that
// fails to load leaves the set-up as it was.

#include "fuzz/fuzz_support.h"
#include "setup/main_doc.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Silence();
    const std::string path = fuzz::ScratchFolder() + "input.btl";
    if (!fuzz::WriteFile(path, data, size)) return 0;
    CMainDoc doc(fuzz::ScratchFolder());
    doc.MakeContainers();
    doc.DesignUnit()->SetName("Untouched");
    if (!doc.OpenBattleFile(path)) {
        // A refused file changes nothing.
        if (doc.AttackerUnits()->Count() != 0 || doc.DefenderObjects()->Count() != 0) std::abort();
        if (std::string(TextOf(doc.DesignUnit()->name.get())) != "Untouched") std::abort();
    }
    return 0;
}
