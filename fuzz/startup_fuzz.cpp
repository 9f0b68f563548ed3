// Start-up with any "tbs.dat": the program starts, and ends writing a "tbs.dat" that it
// reads back at the next start.

#include "fuzz/fuzz_support.h"
#include "setup/main_doc.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Silence();
    const std::string dir = fuzz::ScratchFolder();
    const std::string setUp = dir + SETUP_FILE_NAME;
    if (!fuzz::WriteFile(setUp, data, size)) return 0;
    CMainDoc doc(dir);
    doc.SetResultsPath("");
    if (!doc.StartUp()) std::abort();
    const bool armed = doc.AutosaveArmed();
    doc.ShutDown();
    if (armed) {
        CMainDoc again(dir);
        if (!again.StartUp() || !again.AutosaveArmed()) std::abort();
        again.ShutDown();
    }
    return 0;
}
