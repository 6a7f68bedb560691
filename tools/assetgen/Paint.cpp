// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paint.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

// Draws shapes with cairo in two stages: the path builders add an outline to the context's current
// path, then a painter fills or strokes that path and leaves it empty. Helpers such as `gloss`,
// `sparkle` and `colourMotif` do both in one call, so a path left pending by the caller would be
// painted along with theirs. Source colour, line width, caps and joins stay set on the context
// after a painter returns, so no drawing code should count on their earlier values. Colour names
// match exactly, including case.
Rgb palette::ofName(std::string_view name) {
  if (name == "red") return RED;
  if (name == "blue") return BLUE;
  if (name == "brown") return BROWN;
  if (name == "yellow") return YELLOW;
  if (name == "orange") return ORANGE;
  if (name == "green") return GREEN;
  if (name == "pink") return PINK;
  return INK;
}

namespace paint {

constexpr double PI = std::numbers::pi;

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Cairo puts the context into an error state on a scale of zero, so flat ellipses keep a tiny
  // radius.
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
  cairo_close_path(cr);
  // The path survives the restore, but the scale does not, so a later stroke has an even width all
  // round.
  cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side: 100 x 20 with r = 15 uses 10, which gives a pill
  // shape.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // The corners run clockwise from the top right; cairo_arc joins each to the previous point with
  // a straight line, which draws the sides.
  cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr, x + r, y + r, r, PI, 1.5 * PI);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner corners alternate in half steps, starting straight up: five points give ten
    // corners 36 degrees apart.
    double a = rotation - PI / 2 + i * PI / points;
    double r = (i % 2 == 0) ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  // Starts at the bottom tip, goes up the left side to the notch at 0.35 s above the centre, and
  // comes back down the mirrored right side.
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.4, cy + s * 0.05, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.4, cy + s * 0.05, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - s);
  cairo_curve_to(cr, cx + s * 0.25, cy - s * 0.4, cx + s * 0.75, cy, cx + s * 0.75, cy + s * 0.35);
  // With y pointing down, the arc from 0 to PI passes through the bottom, starting just where the
  // right-hand curve ended.
  cairo_arc(cr, cx, cy + s * 0.35, s * 0.75, 0, PI);
  cairo_curve_to(cr, cx - s * 0.75, cy, cx - s * 0.25, cy - s * 0.4, cx, cy - s);
  cairo_close_path(cr);
}

void leaf(cairo_t* cr, double cx, double cy, double s, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Turning after the translation rotates the leaf about its own centre; its tips lie at -s and s
  // on the turned axis.
  cairo_rotate(cr, angle);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -s, 0);
  cairo_curve_to(cr, -s * 0.4, -s * 0.75, s * 0.5, -s * 0.6, s, 0);
  cairo_curve_to(cr, s * 0.5, s * 0.6, -s * 0.4, s * 0.75, -s, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void fillOutlined(cairo_t* cr, Rgb fill, double outline, double y0, double y1) {
  cairo_pattern_t* light = cairo_pattern_create_linear(0, y0, 0, y1);
  Rgb top = fill.lighter(0.28);
  Rgb bottom = fill.darker(0.08);
  cairo_pattern_add_color_stop_rgb(light, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(light, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, light);
  // Keeps the path, since the outline below is stroked along the same one.
  cairo_fill_preserve(cr);
  // Drops only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(light);
  if (outline > 0) {
    setColor(cr, fill.darker(0.5).mix(palette::INK, 0.25));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  } else {
    // The fill kept the path, so without an outline it has to be cleared here, or it would run
    // into the next shape.
    cairo_new_path(cr);
  }
}

void fillOutlined(cairo_t* cr, Rgb fill, double outline) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  fillOutlined(cr, fill, outline, y0, y1);
}

void stroke(cairo_t* cr, Rgb c, double width) {
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void fillFlat(cairo_t* cr, Rgb fill, double alpha) {
  setColor(cr, fill, alpha);
  cairo_fill(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  ellipse(cr, cx, cy, rx, ry);
  fillFlat(cr, palette::WHITE, alpha);
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale stretches the unit circle and its gradient together, so the shadow fades to nothing
  // exactly at the ellipse's edge.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* soft = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(soft, 0, 0.1, 0.05, 0.15, 0.35);
  cairo_pattern_add_color_stop_rgba(soft, 1, 0.1, 0.05, 0.15, 0);
  cairo_set_source(cr, soft);
  cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
  cairo_fill(cr);
  cairo_pattern_destroy(soft);
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
  star(cr, cx, cy, size, size * 0.22, 4);
  fillFlat(cr, palette::WHITE, alpha);
  ellipse(cr, cx, cy, size * 0.25, size * 0.25);
  fillFlat(cr, palette::YELLOW.lighter(0.6), alpha);
}

void colourMotif(cairo_t* cr, std::string_view colour, double cx, double cy, double s) {
  Rgb ink = palette::WHITE;
  if (colour == "red") {
    heart(cr, cx, cy, s * 0.8);
  } else if (colour == "blue") {
    // A drop reaches further below its centre than above; raised by 0.1 s it spans from 0.95 s
    // above `cy` to about 0.84 s below.
    drop(cr, cx, cy - s * 0.1, s * 0.85);
  } else if (colour == "brown") {
    roundedRect(cr, cx - s * 0.6, cy - s * 0.6, s * 1.2, s * 1.2, s * 0.2);
  } else if (colour == "yellow") {
    star(cr, cx, cy, s, s * 0.45, 5);
  } else if (colour == "orange") {
    ellipse(cr, cx, cy, s * 0.75, s * 0.75);
    ellipse(cr, cx, cy, s * 0.35, s * 0.35);
    // Both circles run the same way, so the winding rule would fill the hole; even-odd leaves the
    // ring open.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  } else if (colour == "green") {
    leaf(cr, cx, cy, s, -0.6);
  } else {
    // A colour without an emblem, "pink" for instance, draws nothing.
    return;
  }
  setColor(cr, ink, 0.95);
  cairo_fill_preserve(cr);
  setColor(cr, palette::INK, 0.35);
  // Small emblems keep a visible edge: s = 10 would give 1.2 and gets 1.5, while s = 25 gives 3.
  cairo_set_line_width(cr, std::max(1.5, s * 0.12));
  cairo_stroke(cr);
  // The fill rule stays on the context, so the ring's even-odd must not leak into later fills.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace paint
}  // namespace assetgen
