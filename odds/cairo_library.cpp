/*
 * Loads cairo at run time and hands out a table of its functions. The first LoadCairo call runs
 * Load, which opens the library and fills the table through Find; later calls return the same
 * result, success or failure. A table is handed out only when every lookup succeeded.
 */
#include "odds/cairo_library.h"

#include <dlfcn.h>

#include <memory>

namespace {

// The name cairo's library has had since its first stable version.
constexpr const char* CAIRO_SONAME = "libcairo.so.2";

/// Looks up the function; false when the library has none of that name.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    // The cast takes its type from the member passed in and nothing checks it against the name, so
    // each name must be paired with its own member.
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

// Holds either the full table or, when loading failed, the reason with a null table.
struct Loaded {
    std::unique_ptr<CairoLibrary> functions;
    std::string error;
};

Loaded Load() {
    Loaded loaded;
    // RTLD_NOW resolves the library's undefined symbols here, so a broken install fails at this
    // call and not in the middle of a drawing. RTLD_LOCAL keeps its symbols out of the lookups of
    // libraries loaded later.
    void* library = ::dlopen(CAIRO_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // Read once into a variable, because dlerror clears its message when read and a second
        // call would return null.
        const char* why = ::dlerror();
        loaded.error = std::string("cannot load ") + CAIRO_SONAME + (why ? std::string(": ") + why : "");
        return loaded;
    }
    auto f = std::make_unique<CairoLibrary>();
    // The chain stops at the first missing name, leaving later members null; such a table is
    // dropped below. A new function needs both a member and a line here.
    const bool found = Find(library, "cairo_image_surface_create", f->image_surface_create) &&
                       Find(library, "cairo_surface_status", f->surface_status) &&
                       Find(library, "cairo_surface_flush", f->surface_flush) &&
                       Find(library, "cairo_surface_write_to_png", f->surface_write_to_png) &&
                       Find(library, "cairo_surface_destroy", f->surface_destroy) &&
                       Find(library, "cairo_status_to_string", f->status_to_string) &&
                       Find(library, "cairo_create", f->create) &&
                       Find(library, "cairo_destroy", f->destroy) &&
                       Find(library, "cairo_set_source_rgb", f->set_source_rgb) &&
                       Find(library, "cairo_set_line_width", f->set_line_width) &&
                       Find(library, "cairo_paint", f->paint) &&
                       Find(library, "cairo_move_to", f->move_to) &&
                       Find(library, "cairo_line_to", f->line_to) &&
                       Find(library, "cairo_stroke", f->stroke) &&
                       Find(library, "cairo_rectangle", f->rectangle) &&
                       Find(library, "cairo_fill", f->fill) &&
                       Find(library, "cairo_select_font_face", f->select_font_face) &&
                       Find(library, "cairo_set_font_size", f->set_font_size) &&
                       Find(library, "cairo_text_extents", f->text_extents) &&
                       Find(library, "cairo_font_extents", f->font_extents) &&
                       Find(library, "cairo_show_text", f->show_text) &&
                       Find(library, "cairo_save", f->save) &&
                       Find(library, "cairo_restore", f->restore) &&
                       Find(library, "cairo_translate", f->translate) &&
                       Find(library, "cairo_rotate", f->rotate);
    if (!found) {
        // Closing is possible here because no pointer into the library outlives this return: the
        // partly filled table goes with f.
        loaded.error = std::string(CAIRO_SONAME) + " lacks a function the charts draw with";
        ::dlclose(library);
        return loaded;
    }
    // The library stays loaded until the program ends: its functions are kept.
    loaded.functions = std::move(f);
    return loaded;
}

}  // namespace

const CairoLibrary* LoadCairo(std::string& error) {
    // A function-local static is initialised once even when threads race here. A failed load is
    // kept too, so it is not tried again during the run.
    static const Loaded loaded = Load();
    // On success the caller's string is left untouched. The static keeps ownership of the table,
    // so callers must not delete it.
    if (!loaded.functions) error = loaded.error;
    return loaded.functions.get();
}
