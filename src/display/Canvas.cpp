/*
 * Draws through a Cairo context straight into a Bitmap's premultiplied pixels, without a buffer in
 * between. Shapes are traced into the context's path and then filled or stroked, which also
 * empties that path for the next call. Text takes the same way, as glyph outlines. Transforms stay
 * in the context and add up from call to call.
 */
#include "display/Canvas.h"

#include <cairo.h>

namespace display {

namespace {

constexpr double mitreLimit = 16;

using CairoSurface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

/// Over the bitmap's own pixels, which are in Cairo's format.
CairoSurface surfaceOver(const Bitmap& bitmap) {
    // NOLINTNEXTLINE(*-const-cast): Cairo has no read-only surface, and never writes to a source.
    auto* pixels = const_cast<std::uint32_t*>(bitmap.pixels().data());
    // Cairo borrows the pixels, so the bitmap must keep its storage while the surface is in use.
    // Rows have no padding: a width of 10 gives a stride of 40 bytes.
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                                CAIRO_FORMAT_ARGB32, bitmap.width(),
                                                bitmap.height(), bitmap.width() * 4),
            cairo_surface_destroy};
}

// For 0xFF8000 and a shift of 8 this is 0x80, or 128 / 255, about 0.5.
double channel(Color color, int shift) {
    return (color >> shift & 0xFF) / 255.0;
}

} // namespace

// The context holds its own reference to the surface, so the temporary owner may let go at once.
Canvas::Canvas(Bitmap& target)
    : target_(&target), cairo_(cairo_create(surfaceOver(target).get()), cairo_destroy) {
    cairo_set_miter_limit(cairo_.get(), mitreLimit);
}

Canvas& Canvas::translate(double x, double y) {
    cairo_translate(cairo_.get(), x, y);
    return *this;
}

Canvas& Canvas::scale(double factor) {
    cairo_scale(cairo_.get(), factor, factor);
    return *this;
}

Canvas& Canvas::rotate(double radians) {
    cairo_rotate(cairo_.get(), radians);
    return *this;
}

Canvas& Canvas::fill(const Path& path, Color color, double alpha) {
    trace(path);
    setColor(color, alpha);
    cairo_fill(cairo_.get());
    return *this;
}

Canvas& Canvas::fill(const Path& path, const LinearGradient& gradient) {
    const auto& [from, to, stops] = gradient;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (const auto [position, color] : stops)
        cairo_pattern_add_color_stop_rgb(pattern, position, channel(color, 16), channel(color, 8),
                                         channel(color, 0));
    cairo_set_source(cairo_.get(), pattern);
    // The context has taken its own reference; this gives up the one from creation, which would
    // otherwise leak.
    cairo_pattern_destroy(pattern);
    trace(path);
    cairo_fill(cairo_.get());
    return *this;
}

Canvas& Canvas::stroke(const Path& path, Color color, double width) {
    trace(path);
    setColor(color, 1);
    cairo_set_line_width(cairo_.get(), width);
    cairo_stroke(cairo_.get());
    return *this;
}

Canvas& Canvas::drawBitmap(const Bitmap& source, Point at) {
    // Onto itself it would read pixels that it has just written.
    if (&source == target_)
        return drawBitmap(Bitmap(source), at);

    // Restoring drops the source picture from the context. Without it the context would go on
    // pointing at pixels that the caller may free.
    cairo_save(cairo_.get());
    cairo_set_source_surface(cairo_.get(), surfaceOver(source).get(), at.x, at.y);
    cairo_paint(cairo_.get());
    cairo_restore(cairo_.get());
    return *this;
}

Canvas& Canvas::drawText(const Font& font, std::string_view text, Point at,
                         const TextStyle& style) {
    // A text 40 wide that is centred on x = 100 starts at 100 - 40 * 0.5 = 80.
    at.x -= font.textWidth(text, style.size) * shareBefore(style.align);
    return fill(font.outline(text, style.size, at), style.color);
}

void Canvas::trace(const Path& path) {
    cairo_t* cairo = cairo_.get();
    for (const auto& [kind, end, first, second] : path.steps()) {
        switch (kind) {
        case Path::Step::Kind::Move:
            // Ends the previous outline before a new one starts, so that its last corner is joined
            // like the others. Before the first outline there is nothing to close, and Cairo
            // ignores the call.
            cairo_close_path(cairo);
            cairo_move_to(cairo, end.x, end.y);
            break;
        case Path::Step::Kind::Line: cairo_line_to(cairo, end.x, end.y); break;
        case Path::Step::Kind::Curve:
            cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
            break;
        }
    }
    cairo_close_path(cairo);
}

void Canvas::setColor(Color color, double alpha) {
    cairo_set_source_rgba(cairo_.get(), channel(color, 16), channel(color, 8), channel(color, 0),
                          alpha);
}

} // namespace display
