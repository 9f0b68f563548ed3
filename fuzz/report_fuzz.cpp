// "Load Report" on any bytes: the report parser ends, never reads outside the text, and
// every region it keeps has a terrain of the table.

#include "fuzz/fuzz_support.h"
#include "rules/terrain_types.h"
#include "setup/main_doc.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Silence();
    // The reader hands the parser the bytes and a zero byte after them.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    CMainDoc doc;
    doc.ParseReport(text.data(), size);
    if (AList* regions = doc.ReportRegions())
        for (const AListElem* e = regions->Head(); e; e = AList::NextOf(e))
            if (!ValidTerrain(static_cast<const ARegion*>(e)->terrain)) std::abort();
    return 0;
}
