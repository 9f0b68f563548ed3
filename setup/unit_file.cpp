/*
 * Loads and saves the design unit as a file of its own. A load fills a separate unit first and
 * copies it over the design unit only once every field has been read, so a refused or damaged file
 * leaves the current design as it was.
 */
#include "setup/main_doc.h"

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "setup/load_error.h"
#include "setup/replace_file.h"

#include <memory>
#include <new>

bool CMainDoc::LoadUnitFile(const std::string& path) {
    if (!containersReady) return false;
    FieldReader in;
    if (!in.Open(path)) return false;
    std::unique_ptr<AString> header(in.ReadString());
    if (!header) return false;
    // A battle file starts with its design unit, so it serves as a unit file too.
    if (*header != UNIT_HEADER && *header != BATTLE_HEADER) {
        ShowHeaderError("Incorrect Unit File Format:", path, *header);
        return false;
    }
    std::unique_ptr<Unit> read;
    try {
        read = std::make_unique<Unit>();
        if (!read->ReadFields(in)) {
            ShowDamageError("Damaged Unit File:", path, "the unit");
            return false;
        }
    } catch (const std::bad_alloc&) {
        // The partly read unit is freed before the message is shown, so that its memory is
        // available again when the message needs some.
        read.reset();
        ShowMemoryError("Not enough memory to read the unit file:", path);
        return false;
    }
    designUnit->CopyFrom(*read);
    NoteSetUpChanged();
    return true;
}

bool CMainDoc::SaveUnitFile(const std::string& path) {
    if (!containersReady) return false;
    lastSave = WriteReplacing(path, [this](FieldWriter& out) {
        out.WriteText(UNIT_HEADER);
        designUnit->WriteFields(out);
    });
    return lastSave.Saved();
}
