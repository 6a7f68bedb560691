// SPDX-License-Identifier: GPL-3.0-or-later
#include "CreatureArt.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Paint.hpp"

namespace assetgen {

namespace {

using Eyes = CreaturePose::Eyes;
using Mouth = CreaturePose::Mouth;
// Draws one creature from vector shapes, turning a pose's numbers into positions, angles and
// sizes. drawCreature sets up nested cairo transforms, then paints from back to front: shadow,
// feet, arms, headwear, body, face, and last the spat drop and stars. The helpers work in the
// unscaled frame coordinates of the constants below and rely on the transform active when they are
// called. Cairo's current path is not part of its saved state, so the helpers clear or rebuild it
// around clips.
constexpr double PI = std::numbers::pi;

// The frame's anchor points: feet on the ground at (FOOT_X, GROUND), the face a little to the
// left of the body's middle so that the creature looks towards the play area.
constexpr double FOOT_X = 180, GROUND = 374;
constexpr double BODY_X = 180, BODY_Y = 222, BODY_RX = 124, BODY_RY = 136;
constexpr double MOUTH_X = 170, MOUTH_Y = 273;
constexpr double EYE_Y = 186, EYE_LEFT_X = 124, EYE_RIGHT_X = 214;
constexpr double OUTLINE = 5.5;
// The whole creature is drawn at this scale about its mouth, which leaves headroom in the
// frame for the jump and the antennae.
constexpr double SCALE = 0.84;
constexpr bool near(double a, double b) { return a - b < 1e-9 && b - a < 1e-9; }
// Ties the header's feet position to these anchors: 170 + 10 * 0.84 = 178.4 and 273 + 101 * 0.84 =
// 357.84. Moving the ground, the mouth or the scale stops the build until the header follows.
static_assert(near(CREATURE_FEET_X, MOUTH_X + (FOOT_X - MOUTH_X) * SCALE) &&
              near(CREATURE_FEET_Y, MOUTH_Y + (GROUND - MOUTH_Y) * SCALE));

// Yellow is the fallback here, whereas drawHeadwear falls back to the tuft, so callers should pass
// exactly one of the three names.
Rgb bodyColour(std::string_view colour) {
  if (colour == "pink") return palette::PINK;
  if (colour == "blue") return Rgb::hex(0x45A6FF);
  return Rgb::hex(0xFFD21F);
}

Rgb outlineOf(Rgb c) { return c.darker(0.5).mix(palette::INK, 0.25); }

// What grows on top of the head tells the three creatures apart at a glance.
void drawHeadwear(cairo_t* cr, std::string_view colour, Rgb body, const CreaturePose& pose) {
  // Tips shift by this amount while roots stay put, so the headwear seems to bend. At the idle
  // wiggle's peak, look 0.25 and tilt 0.06 give 2.5 + 2.4 = 4.9 pixels.
  double sway = pose.look * 10 + pose.tilt * 40;
  if (colour == "yellow") {  // two antennae with bobbles
    for (int side : {-1, 1}) {
      // The root lies 22 pixels below the top of the body, which is painted later and hides the
      // join.
      double baseX = BODY_X - 10 + side * 42, baseY = BODY_Y - BODY_RY + 22;
      double tipX = baseX + side * 26 + sway, tipY = baseY - 58 + pose.arms * -6;
      cairo_move_to(cr, baseX, baseY);
      cairo_curve_to(cr, baseX, baseY - 35, tipX, tipY + 30, tipX, tipY);
      paint::stroke(cr, outlineOf(body), 7);
      paint::ellipse(cr, tipX, tipY, 17, 17);
      paint::fillOutlined(cr, palette::ORANGE, OUTLINE);
      paint::gloss(cr, tipX - 5, tipY - 6, 5, 4);
    }
  } else if (colour == "pink") {  // two round ears with light insides
    for (int side : {-1, 1}) {
      double cx = BODY_X - 8 + side * 66 + sway * 0.4, cy = BODY_Y - BODY_RY + 30;
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // Turns each ear about its root, so both lean outwards.
      cairo_rotate(cr, side * 0.35);
      paint::ellipse(cr, 0, -26, 30, 44);
      paint::fillOutlined(cr, body, OUTLINE);
      paint::ellipse(cr, 0, -24, 16, 28);
      paint::fillFlat(cr, body.lighter(0.55));
      cairo_restore(cr);
    }
  } else {  // a tuft of three soft spikes
    double cx = BODY_X - 6, cy = BODY_Y - BODY_RY + 14;
    cairo_move_to(cr, cx - 42, cy + 12);
    // Only the upper points carry the sway; the two base corners stay inside the body's outline.
    // The middle spike is the tallest.
    cairo_curve_to(cr, cx - 48, cy - 30, cx - 30 + sway, cy - 52, cx - 22 + sway, cy - 58);
    cairo_curve_to(cr, cx - 16, cy - 30, cx - 8, cy - 30, cx - 2 + sway, cy - 78);
    cairo_curve_to(cr, cx + 10, cy - 36, cx + 18, cy - 34, cx + 30 + sway, cy - 60);
    cairo_curve_to(cr, cx + 40, cy - 30, cx + 48, cy - 10, cx + 42, cy + 12);
    cairo_close_path(cr);
    paint::fillOutlined(cr, body.darker(0.12), OUTLINE);
  }
}

void drawEye(cairo_t* cr, double cx, double cy, const CreaturePose& pose, int side) {
  const double rx = 36, ry = 44;
  Rgb ink = palette::INK;
  switch (pose.eyes) {
    case Eyes::Happy:  // closed, smiling arcs
      // With y pointing down, cairo's angles grow clockwise on screen: an arc through 1.5 PI bows
      // upwards, while those of the shut lids pass 0.5 PI and sag.
      cairo_arc(cr, cx, cy + 12, 26, PI * 1.1, PI * 1.9);
      paint::stroke(cr, ink, 8);
      return;
    case Eyes::Squeeze:  // squeezed shut: > <
      cairo_move_to(cr, cx - side * 22, cy - 16);
      cairo_line_to(cr, cx + side * 16, cy);
      cairo_line_to(cr, cx - side * 22, cy + 16);
      paint::stroke(cr, ink, 8);
      return;
    case Eyes::Closed:
      cairo_arc(cr, cx, cy - 4, 26, PI * 0.15, PI * 0.85);
      paint::stroke(cr, ink, 7);
      return;
    default:
      break;
  }
  double open = std::clamp(pose.eyeOpen, 0.0, 1.0);
  // At 0.12 the eye would be only about 5 pixels high from its centre (44 * 0.12), too thin to
  // hold a pupil, so a line replaces it.
  if (open < 0.12) {  // a blink: the shut lid line
    cairo_arc(cr, cx, cy - 4, 28, PI * 0.15, PI * 0.85);
    paint::stroke(cr, ink, 7);
    return;
  }
  double wide = pose.eyes == Eyes::Wide ? 1.12 : 1.0;
  cairo_save(cr);
  paint::ellipse(cr, cx, cy, rx * wide, ry * wide * open);
  paint::setColor(cr, palette::WHITE);
  cairo_fill_preserve(cr);
  // Confines the pupil or spiral to the white of the eye. The restore below lifts the clip, and
  // the rim is then stroked at full width over the pupil's edges.
  cairo_clip_preserve(cr);
  if (pose.eyes == Eyes::Dizzy) {  // spiral eyes
    // Without a fresh path the first cairo_line_to would join the spiral to the eye's outline; on
    // an empty path it simply sets the starting point.
    cairo_new_path(cr);
    // Makes 2.75 turns, with the radius growing from 2 to about 34.7, just inside the eye's
    // half-width of 36.
    for (double t = 0; t < 5.5 * PI; t += 0.2) {
      double r = 2 + t * 1.9;
      cairo_line_to(cr, cx + side * r * std::cos(t), cy + r * std::sin(t));
    }
    paint::stroke(cr, ink, 5);
  } else {
    // Full gaze moves the pupil 12 pixels sideways; with its radius of 21 that makes 33, still
    // within 36.
    double px = cx + pose.pupilX * 12, py = cy + 6 + pose.pupilY * 14;
    cairo_new_path(cr);
    paint::ellipse(cr, px, py, 21 * wide, 25 * wide);
    paint::fillFlat(cr, ink);
    paint::gloss(cr, px - 7, py - 9, 8, 9, 0.95);
    paint::gloss(cr, px + 8, py + 9, 4, 4, 0.8);
  }
  cairo_restore(cr);
  paint::ellipse(cr, cx, cy, rx * wide, ry * wide * open);
  paint::stroke(cr, ink, 4.5);
}

void drawMouth(cairo_t* cr, double cx, double cy, const CreaturePose& pose, Rgb body) {
  Rgb ink = palette::INK;
  Rgb inside = Rgb::hex(0x7A1E3A);
  Rgb tongue = Rgb::hex(0xFF6F8E);
  double open = std::clamp(pose.mouthOpen, 0.0, 1.0);
  // Smile, Frown and Yuck are plain lines and ignore mouthOpen; the other shapes grow with it.
  switch (pose.mouth) {
    case Mouth::Smile:
      cairo_arc(cr, cx, cy - 24, 34, PI * 0.22, PI * 0.78);
      paint::stroke(cr, ink, 6.5);
      break;
    case Mouth::Frown:
      cairo_arc(cr, cx, cy + 26, 30, PI * 1.25, PI * 1.75);
      paint::stroke(cr, ink, 6.5);
      break;
    case Mouth::Yuck:  // a wobbly line
      cairo_move_to(cr, cx - 30, cy + 2);
      cairo_curve_to(cr, cx - 18, cy - 12, cx - 8, cy + 12, cx, cy);
      cairo_curve_to(cr, cx + 8, cy - 12, cx + 18, cy + 12, cx + 30, cy - 2);
      paint::stroke(cr, ink, 6);
      break;
    case Mouth::Pucker:
      paint::ellipse(cr, cx - 4, cy, 12 + open * 6, 10 + open * 8);
      paint::fillOutlined(cr, inside, 5);
      break;
    case Mouth::Grin:
    case Mouth::Open:
    case Mouth::Chew:
    case Mouth::Tongue: {
      double w = pose.mouth == Mouth::Grin ? 44 : (pose.mouth == Mouth::Chew ? 26 : 32);
      // Opening height: a grin at 0.5 gets 6 + 17 = 23, while a fully open mouth gets 52. The 6
      // keeps a closed chewing mouth visible.
      double h = 6 + open * (pose.mouth == Mouth::Grin ? 34 : 46);
      cairo_save(cr);
      cairo_new_path(cr);
      if (pose.mouth == Mouth::Grin) {  // D-shaped: flat top, round bottom
        cairo_move_to(cr, cx - w, cy - 8);
        // A cubic curve reaches three quarters of the way to its two lower control points, so 1.3
        // * h makes the grin about 0.975 * h deep.
        cairo_curve_to(cr, cx - w, cy - 8 + h * 1.3, cx + w, cy - 8 + h * 1.3, cx + w, cy - 8);
        cairo_close_path(cr);
      } else {
        paint::ellipse(cr, cx, cy, w, h / 2 + 2);
      }
      paint::setColor(cr, inside);
      cairo_fill_preserve(cr);
      cairo_clip_preserve(cr);
      cairo_new_path(cr);
      // Centred low in the mouth and partly below it; the clip cuts it to the mouth's shape.
      paint::ellipse(cr, cx + 4, cy + h * 0.55, w * 0.7, h * 0.45);
      paint::fillFlat(cr, tongue);
      if (pose.mouth == Mouth::Grin) {  // a row of top teeth
        paint::roundedRect(cr, cx - w * 0.7, cy - 12, w * 1.4, 11, 4);
        paint::fillFlat(cr, palette::WHITE);
      }
      if (pose.food >= 0) {
        paint::ellipse(cr, cx - 2, cy + 2, 14 * pose.food, 12 * pose.food);
        paint::fillFlat(cr, palette::ORANGE.darker(0.1));
      }
      cairo_restore(cr);
      // Drawing the inside used up the path, so the mouth shape is built again, with the clip
      // gone, for a full-width outline. Keep both copies of the shape the same.
      cairo_new_path(cr);
      if (pose.mouth == Mouth::Grin) {
        cairo_move_to(cr, cx - w, cy - 8);
        cairo_curve_to(cr, cx - w, cy - 8 + h * 1.3, cx + w, cy - 8 + h * 1.3, cx + w, cy - 8);
        cairo_close_path(cr);
      } else {
        paint::ellipse(cr, cx, cy, w, h / 2 + 2);
      }
      paint::stroke(cr, ink, 5.5);
      if (pose.mouth == Mouth::Tongue) {  // tongue hanging out to one side
        // Starts just above the mouth's lower edge and is painted after the outline, so the tongue
        // laps over the lip.
        cairo_move_to(cr, cx + 4, cy + h / 2 - 2);
        cairo_curve_to(cr, cx + 4, cy + h / 2 + 26, cx + 30, cy + h / 2 + 26, cx + 30,
                       cy + h / 2 - 2);
        cairo_close_path(cr);
        paint::fillOutlined(cr, tongue, 4);
      }
      break;
    }
  }
  (void)body;
}

void drawStars(cairo_t* cr, double cx, double cy, double phase) {
  for (int i = 0; i < 3; ++i) {
    double a = 2 * PI * (phase + i / 3.0);
    double x = cx + std::cos(a) * 78, y = cy + std::sin(a) * 20;
    // A flat ellipse reads as a ring seen from slightly above: stars at the front (sin = 1) sit
    // lower and measure 28, those at the back 16.
    double size = 22 + 6 * std::sin(a);
    paint::star(cr, x, y, size, size * 0.45, 5, a * 0.3);
    paint::fillOutlined(cr, palette::YELLOW, 3.5);
  }
}

}  // namespace

void drawCreature(cairo_t* cr, std::string_view colour, const CreaturePose& pose) {
  Rgb body = bodyColour(colour);
  cairo_save(cr);
  // Scaling about the mouth leaves (170, 273) where it is, while everything else moves towards it.
  cairo_translate(cr, MOUTH_X, MOUTH_Y);
  cairo_scale(cr, SCALE, SCALE);
  cairo_translate(cr, -MOUTH_X, -MOUTH_Y);
  // Only upward offsets count. At dy = -50 the shadow shrinks from 120 x 16 to 95 x 13. It is
  // drawn before the body's transform, so it stays on the ground and follows only dx.
  double lift = -std::min(pose.dy, 0.0);
  paint::shadow(cr, FOOT_X + pose.dx, GROUND - 2, 120 - lift * 0.5, 16 - lift * 0.06);

  cairo_save(cr);
  // Cairo applies these in reverse order: the feet go to the origin, then the body is squashed,
  // tilted and put back with the offset. The feet point therefore stays put under squash and tilt;
  // squashY 0.8 brings the body's top from 86 down to 143.6.
  cairo_translate(cr, FOOT_X + pose.dx, GROUND + pose.dy);
  cairo_rotate(cr, pose.tilt);
  cairo_scale(cr, pose.squashX, pose.squashY);
  cairo_translate(cr, -FOOT_X, -GROUND);

  // Feet, then arms behind the body, then the body with its headwear.
  for (int side : {-1, 1}) {
    double fx = FOOT_X + side * 58, fy = GROUND - 16 - pose.feet * 22;
    paint::ellipse(cr, fx + side * 6, fy, 42, 20);
    paint::fillOutlined(cr, body.darker(0.18), OUTLINE);
  }
  for (int side : {-1, 1}) {
    // The arm is drawn hanging down and turned outwards by this angle: about 66 degrees at 0 and
    // 146 at 1, which points it upwards. The shoulder rises by up to 30 pixels too.
    double angle = side * (1.15 + pose.arms * 1.4);  // 0: out and down, 1: raised high
    double sx = BODY_X + side * (BODY_RX - 14), sy = BODY_Y + 30 - pose.arms * 30;
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    // The arm moves with the squashed body but keeps its own shape, so that a squash does
    // not stretch it out of the frame.
    cairo_scale(cr, 1 / pose.squashX, 1 / pose.squashY);
    cairo_rotate(cr, -angle);
    paint::ellipse(cr, 0, 44, 19, 46);
    paint::fillOutlined(cr, body.darker(0.08), OUTLINE);
    cairo_restore(cr);
  }
  drawHeadwear(cr, colour, body, pose);
  paint::ellipse(cr, BODY_X, BODY_Y, BODY_RX, BODY_RY);
  paint::fillOutlined(cr, body, OUTLINE, BODY_Y - BODY_RY, BODY_Y + BODY_RY);
  paint::ellipse(cr, BODY_X - 6, BODY_Y + 70, BODY_RX * 0.62, BODY_RY * 0.42);
  paint::fillFlat(cr, body.lighter(0.45), 0.8);
  paint::gloss(cr, BODY_X - 62, BODY_Y - 92, 30, 17, 0.45);

  // The face slides sideways with `look`, and is clipped to the body so it turns round it.
  double faceShift = pose.look * 34;
  cairo_save(cr);
  // The 3 pixel inset keeps the cheeks off the body's outline, which reaches 2.75 pixels inwards.
  paint::ellipse(cr, BODY_X, BODY_Y, BODY_RX - 3, BODY_RY - 3);
  cairo_clip(cr);
  double blushAlpha = 0.45 + pose.cheeks * 0.35;
  for (double ex : {EYE_LEFT_X, EYE_RIGHT_X}) {
    // The side is chosen from the unshifted eye position, so turning the face never swaps the
    // cheeks' outward offsets.
    double cheekX = ex + faceShift + (ex < BODY_X ? -20 : 22);
    if (pose.cheeks > 0) {
      paint::ellipse(cr, cheekX, MOUTH_Y - 4, 26 + pose.cheeks * 16, 20 + pose.cheeks * 14);
      paint::fillOutlined(cr, body.lighter(0.1), 3.5);
    }
    paint::ellipse(cr, cheekX, MOUTH_Y - 16, 20, 12);
    paint::fillFlat(cr, Rgb::hex(0xFF5A7A), blushAlpha);
  }
  if (colour == "yellow") {  // freckles
    for (int i = 0; i < 3; ++i) {
      paint::ellipse(cr, EYE_LEFT_X - 26 + i * 9 + faceShift, MOUTH_Y - 30 + (i % 2) * 6, 3, 3);
      paint::fillFlat(cr, palette::ORANGE.darker(0.2), 0.7);
    }
  }
  // The clip covers only cheeks, blush and freckles; eyes, brows and mouth are drawn after it is
  // lifted.
  cairo_restore(cr);

  int side = -1;
  for (double ex : {EYE_LEFT_X, EYE_RIGHT_X}) {
    drawEye(cr, ex + faceShift, EYE_Y, pose, side);
    if (colour == "pink" && pose.eyes == Eyes::Open && pose.eyeOpen > 0.5) {  // lashes
      for (int k = 0; k < 3; ++k) {
        // Three lashes at the upper left, top and upper right. Their roots follow the lid through
        // r, and below half open they are left out, as in the idle blink at 0.45.
        double a = PI * (1.25 + k * 0.25);
        double r = 44 * pose.eyeOpen;
        double x = ex + faceShift + std::cos(a) * 34, y = EYE_Y + std::sin(a) * r;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 12, y + std::sin(a) * 12);
        paint::stroke(cr, palette::INK, 4);
      }
    }
    if (pose.brows != 0) {  // frowning tips the inner ends down, raised brows lift them
      // Points from each eye towards the nose. With brows at -1 the inner end drops 12 pixels; at
      // 1 the whole brow rises 10 and its inner end 12 more.
      double inner = (ex < BODY_X) ? 1 : -1;
      double x0 = ex + faceShift - inner * 30, x1 = ex + faceShift + inner * 24;
      double y = EYE_Y - 60 - std::max(pose.brows, 0.0) * 10;
      cairo_move_to(cr, x0, y);
      cairo_line_to(cr, x1, y - pose.brows * 12);
      paint::stroke(cr, outlineOf(body), 8);
    }
    side = -side;
  }
  drawMouth(cr, MOUTH_X + faceShift, MOUTH_Y, pose, body);
  cairo_restore(cr);

  // Drawn after the body's transform is undone, so tilt and squash do not bend the flight.
  if (pose.spit >= 0) {  // a spat-out drop flying off to the left, shrinking
    double t = pose.spit;
    // The sine makes an arc and t * 30 lets it fall: t = 1/6 gives (125, 248) and t = 1 gives (0,
    // 293), with the drop's size down to 14.4. The two droplets trail on the right.
    double x = MOUTH_X - 20 - t * 150, y = MOUTH_Y - 10 - std::sin(t * PI) * 40 + t * 30;
    paint::drop(cr, x, y, 24 * (1 - t * 0.4));
    paint::fillOutlined(cr, Rgb::hex(0xA8E6FF), 3.5);
    for (int k = 1; k <= 2; ++k) {
      paint::ellipse(cr, x + 24 * k, y + 5 * k, 7.0 / k + 2, 7.0 / k + 2);
      paint::fillFlat(cr, Rgb::hex(0xA8E6FF));
    }
  }
  if (pose.starsPhase >= 0)
    drawStars(cr, BODY_X + pose.dx + pose.tilt * 120,
              BODY_Y - BODY_RY - 20 + pose.dy + (1 - pose.squashY) * 260, pose.starsPhase);
  cairo_restore(cr);
}

void drawCreatureAt(cairo_t* cr, std::string_view colour, double x, double y, double scale,
                    const CreaturePose& pose) {
  // The translation comes before the scale, so x and y stay in the caller's units. To stand the
  // feet on a point at scale 0.5, subtract 89.2 and 178.92 from it.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  drawCreature(cr, colour, pose);
  cairo_restore(cr);
}

}  // namespace assetgen
