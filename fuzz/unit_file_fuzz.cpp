// "Load Unit" on any bytes: no crash, no leak, no endless loop; a refused file leaves the
// design unit as it was.

#include "fuzz/fuzz_support.h"
#include "setup/main_doc.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Silence();
    const std::string path = fuzz::ScratchFolder() + "input.unt";
    if (!fuzz::WriteFile(path, data, size)) return 0;
    CMainDoc doc(fuzz::ScratchFolder());
    doc.MakeContainers();
    doc.DesignUnit()->SetName("Untouched");
    if (!doc.LoadUnitFile(path) && std::string(TextOf(doc.DesignUnit()->name.get())) != "Untouched") std::abort();
    // Whatever was loaded can be described, as the design form does at once.
    TextBuffer text;
    doc.DesignUnit()->Describe(text);
    return 0;
}
