// Save, load, save: whatever loads, saves; the saved file loads, and saves again to the
// same bytes.

#include "fuzz/fuzz_support.h"
#include "setup/main_doc.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Silence();
    const std::string dir = fuzz::ScratchFolder();
    const std::string input = dir + "trip-in.btl";
    const std::string first = dir + "trip-1.btl";
    const std::string second = dir + "trip-2.btl";
    if (!fuzz::WriteFile(input, data, size)) return 0;

    CMainDoc doc(dir);
    doc.MakeContainers();
    if (!doc.ReadBattleFile(input)) return 0;
    if (!doc.WriteBattleFile(first)) std::abort();

    CMainDoc back(dir);
    back.MakeContainers();
    if (!back.ReadBattleFile(first)) std::abort();
    if (!back.WriteBattleFile(second)) std::abort();
    if (fuzz::ReadFile(first) != fuzz::ReadFile(second)) std::abort();
    return 0;
}
