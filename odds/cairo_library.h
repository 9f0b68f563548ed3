#pragma once

#include <cairo.h>

#include <string>

// The cairo functions the PNG charts are drawn with, looked up in the cairo library the
// first time a PNG is drawn instead of being linked. Only `odds --plot FILE.png` (and the
// desktop program's odds window, when it saves a PNG) draws with cairo, but a program
// linked with it loads cairo and the dozen libraries cairo brings (X11, xcb, fontconfig,
// freetype, png, ...) at every start: about a millisecond of every tbs-cli run.
// Each member is the cairo function of that name with "cairo_" before it.
struct CairoLibrary {
    decltype(&::cairo_image_surface_create) image_surface_create;
    decltype(&::cairo_surface_status) surface_status;
    decltype(&::cairo_surface_flush) surface_flush;
    decltype(&::cairo_surface_write_to_png) surface_write_to_png;
    decltype(&::cairo_surface_destroy) surface_destroy;
    decltype(&::cairo_status_to_string) status_to_string;
    decltype(&::cairo_create) create;
    decltype(&::cairo_destroy) destroy;
    decltype(&::cairo_set_source_rgb) set_source_rgb;
    decltype(&::cairo_set_line_width) set_line_width;
    decltype(&::cairo_paint) paint;
    decltype(&::cairo_move_to) move_to;
    decltype(&::cairo_line_to) line_to;
    decltype(&::cairo_stroke) stroke;
    decltype(&::cairo_rectangle) rectangle;
    decltype(&::cairo_fill) fill;
    decltype(&::cairo_select_font_face) select_font_face;
    decltype(&::cairo_set_font_size) set_font_size;
    decltype(&::cairo_text_extents) text_extents;
    decltype(&::cairo_font_extents) font_extents;
    decltype(&::cairo_show_text) show_text;
    decltype(&::cairo_save) save;
    decltype(&::cairo_restore) restore;
    decltype(&::cairo_translate) translate;
    decltype(&::cairo_rotate) rotate;
};

/// The cairo functions, loaded on the first call (from any thread) and kept for the rest
/// of the run; nullptr when the library or one of its functions cannot be found, with
/// `error` saying why.
const CairoLibrary* LoadCairo(std::string& error);
