// The figures that walk the board: eight storybook characters, each standing
// (with a blink) and walking in every facing, the sleeping figure and the
// empty marker figure. Frames are drawn facing right or towards/away from
// the viewer; the left-hand facings are mirrors.

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/man_format.h"
#include "tools/generators.h"
#include "tools/sprites.h"
#include "tools/sprites_art.h"

namespace vornbuild {

namespace {

using raster::Colour;
using raster::Point;
using raster::Shape;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kWidth = 48;
constexpr int kHeight = 68;
// Half of kWidth, so the foot point stays in place when Mirrored flips a frame. Moving it off the
// middle would make the left-hand facings jump sideways.
constexpr float kFootX = 24;
constexpr float kFootY = 64;  // the foot point, a little above the bottom for the shadow
// The swing in CharacterMan advances a quarter turn per frame, so four frames close one cycle; at
// kWalkDelayMs each, a full step pair takes 480 ms.
constexpr int kWalkFrames = 4;
constexpr uint16_t kWalkDelayMs = 120;

// The look of one character as read from its art section. The style texts are compared by exact
// spelling in FigurePainter, and a text that matches no branch falls through to the plain tunic,
// the plain hair cap or no headwear.
struct Character {
    std::string file;
    // outfit is the main colour of the clothes, while outfit_ below is the kind of clothes, such
    // as "gown" or "tail".
    Colour skin, hair, outfit, accent, legs, shoes, headwearColour, cape;
    std::string hairStyle, outfit_, headwear;
    bool hasCape = false, eyepatch = false;
};

Character ReadCharacter(const ArtSection& s) {
    Character c;
    // Goes into the names of the frames, as in file + "_2_walk0". The path of the written file
    // comes from FigureFiles instead.
    c.file = s.Name();
    c.skin = s.Colour("skin");
    c.hair = s.Colour("hair");
    c.outfit = s.Colour("outfit_colour");
    c.accent = s.Colour("accent");
    c.legs = s.Colour("legs");
    c.shoes = s.Colour("shoes");
    c.headwearColour = s.Colour("headwear_colour");
    c.hairStyle = s.Text("hair_style");
    c.outfit_ = s.Text("outfit");
    c.headwear = s.Text("headwear");
    // One key serves two purposes: "none" means no cape, and otherwise the same entry is read
    // again as the cape's colour. With "none" the cape colour keeps its default and must not be
    // drawn.
    c.hasCape = s.Text("cape") != "none";
    if (c.hasCape) {
        c.cape = s.Colour("cape");
    }
    // The key may be left out, which means no patch. Has is asked first so that Text is not called
    // for a missing key.
    c.eyepatch = s.Has("eyepatch") && s.Text("eyepatch") == "yes";
    return c;
}

// The five drawn views. The quarter views turn to the right, and the nine facings are made from
// these five with the help of mirroring.
enum class View { Front, FrontQuarter, Side, BackQuarter, Back };

// One pose of one frame: how the figure stands in it.
struct Pose {
    View view = View::Front;
    // The sign picks which side leads: at 1 the near leg is forward in profile, and the right-hand
    // leg of the picture is lifted in the other views.
    float swing = 0;   // -1..1, the walk's leg and arm swing
    float bob = 0;     // pixels the body rises
    bool blink = false;
};

// Draws one frame of one character. Parts are painted back to front on the same canvas, so the
// order of calls in Draw decides what covers what. Positions are relative to the foot point and y
// grows downwards, so heights on the body are negative. The canvas, palette, character and pose
// are held by reference and must outlive the painter.
class FigurePainter {
public:
    FigurePainter(raster::Canvas& canvas, const Palette& palette, const Character& who, const Pose& pose)
        : c_(canvas), palette_(palette), who_(who), pose_(pose) {}

    void Draw();

private:
    Point At(float x, float y) const { return {kFootX + x, kFootY + y}; }
    // Figure-local shapes: x right of the foot point, y below it (negative up).
    Shape Circle(float x, float y, float r) const { return raster::Circle(kFootX + x, kFootY + y, r); }
    Shape Ellipse(float x, float y, float rx, float ry) const { return raster::Ellipse(kFootX + x, kFootY + y, rx, ry); }
    Shape Limb(float x0, float y0, float x1, float y1, float width) const {
        return raster::Line(At(x0, y0), At(x1, y1), width);
    }
    // Takes points relative to the foot and moves them to canvas positions, so callers must not
    // pass points that already went through At.
    Shape Poly(std::initializer_list<Point> points) const {
        std::vector<Point> out;
        for (const Point& p : points) {
            out.push_back(At(p.x, p.y));
        }
        return raster::Polygon(out);
    }
    // Fills first and strokes afterwards, so the outline lies over the fill's edge. An ink of 0
    // leaves the outline out, as the eye patch does.
    void Part(const Shape& shape, const raster::Paint& paint, float ink = 1.1f) {
        raster::Fill(c_, shape, paint);
        if (ink > 0) {
            raster::Stroke(c_, shape, raster::WithAlpha(palette_.ink, 0.9f), ink);
        }
    }
    void Part(const Shape& shape, Colour colour, float ink = 1.1f) { Part(shape, raster::Paint::Solid(colour), ink); }
    // Soft top light on round things.
    raster::Paint Rounded(Colour colour, float x, float y, float r) const {
        // The bright centre sits up and to the left of the shape's middle: for the head, with r =
        // 10.5, it is about 3.7 left and 4.7 up.
        return raster::Paint::Radial(At(x - r * 0.35f, y - r * 0.45f), r * 1.6f, raster::Lighter(colour, 0.25f),
                                     raster::Darker(colour, 0.12f));
    }

    // Facing, Back and Side divide the five views between them: exactly one of the three is true
    // for a pose.
    bool Facing() const { return pose_.view == View::Front || pose_.view == View::FrontQuarter; }
    bool Back() const { return pose_.view == View::Back || pose_.view == View::BackQuarter; }
    bool Side() const { return pose_.view == View::Side; }
    // The bob is subtracted because up is negative: a bob of 1.2 moves the head from -44 to -45.2.
    // Parts hung from HeadY and ShoulderY rise together, while the feet and the shadow keep their
    // places.
    float HeadY() const { return -44 - pose_.bob; }
    float ShoulderY() const { return -31 - pose_.bob; }
    // How far the face turns to the right: 0 front, 1 profile.
    float Turn() const {
        // Both quarter views give the same turn, so code that must tell front from back has to ask
        // Back as well.
        switch (pose_.view) {
            case View::FrontQuarter: return 0.45f;
            case View::Side: return 1.0f;
            case View::BackQuarter: return 0.45f;
            default: return 0.0f;
        }
    }

    void Shadow();
    void HairBehind();
    void Legs();
    void Body();
    void Arm(bool near);
    void Head();
    void Face();
    void HairOver();
    void Headwear();
    void Cape(bool behind);

    raster::Canvas& c_;
    const Palette& palette_;
    const Character& who_;
    const Pose& pose_;
};

void FigurePainter::Shadow() {
    raster::Fill(c_, Ellipse(0.5f, 0, 11, 3.6f), raster::WithAlpha(palette_.shadow, 0.4f), 2.5f);
}

// Draw calls this twice, once before the body and once after it. Each call paints only in its own
// views: the first when the figure is not seen from behind, the second when it is. So a frame gets
// the cape once. The hood style is left out because HairBehind draws its cape.
void FigurePainter::Cape(bool behind) {
    if (!who_.hasCape || who_.hairStyle == "hood") {
        return;
    }
    const float sy = ShoulderY(), sway = pose_.swing * 1.5f;
    if (behind && !Back()) {
        const float t = Turn();
        // The turn pulls the cape towards the figure's back. In profile, t = 1, the top runs from
        // -9 to 1 and the hem from -14 to -1 before the sway, so it trails behind a figure facing
        // right. The darker colour sets it apart from the clothes.
        Part(Poly({{-7 - t * 2, sy + 1}, {7 - t * 6, sy + 1}, {9 - t * 10 - sway, -7}, {-10 - t * 4 - sway, -7}}),
             raster::Darker(who_.cape, 0.2f));
    } else if (!behind && Back()) {
        Part(Poly({{-7, sy}, {7, sy}, {10 - sway, -7}, {-10 - sway, -7}}),
             raster::Paint::Linear(At(0, sy), At(0, -7), raster::Lighter(who_.cape, 0.1f), raster::Darker(who_.cape, 0.1f)));
        raster::Fill(c_, Limb(-6, sy + 1, 6, sy + 1, 2.2f), palette_.gold);
    }
}

void FigurePainter::HairBehind() {
    const float hy = HeadY();
    // Seen from behind, the long hair has to cover the clothes, so HairOver draws it there, after
    // the body, instead of here.
    if (who_.hairStyle == "long" && !Back()) {
        // Long hair falls behind the shoulders to the waist.
        const float t = Turn();
        Part(Poly({{-10 - t * 2, hy - 2}, {10 - t * 9, hy - 2}, {10 - t * 11, hy + 24}, {-11 - t * 3, hy + 26}}),
             who_.hair);
    }
    if (who_.hairStyle == "hood") {
        // The red cape hangs from the hood behind the body.
        const float t = Back() ? 0 : Turn();
        Part(Poly({{-8 - t * 2, hy + 6}, {8 - t * 8, hy + 6}, {12 - t * 12, -6}, {-12 - t * 2, -6}}),
             raster::Darker(who_.headwearColour, Back() ? 0.0f : 0.22f));
    }
}

void FigurePainter::Legs() {
    // The hip rises with the bob but the feet do not, so the legs stretch slightly in the passing
    // frames of the walk.
    const float hip = -17 - pose_.bob;
    const Colour legColour = who_.legs;
    // This outfit replaces both legs and returns early. The upper end follows the hip while the
    // fin stays near the ground, and s shifts the lower end to the right in profile.
    if (who_.outfit_ == "tail") {
        // A fish tail curling to a fin; a hop instead of steps.
        const float s = Side() ? 1.0f : 0.0f;
        const Shape tail = Poly({{-6.5f, hip - 2}, {6.5f, hip - 2}, {4 + s * 2, -6}, {2 + s * 5, -2}, {-2 + s * 3, -2}, {-4, -6}});
        Part(tail, raster::Paint::Linear(At(-6, 0), At(6, 0), raster::Lighter(who_.outfit, 0.15f), raster::Darker(who_.outfit, 0.1f)));
        for (int i = 0; i < 3; ++i) {
            // Three rows of scales, 4 pixels apart; without a bob the hip is at -17 and the rows
            // start at -14, -10 and -6.
            const float y = hip + 3 + static_cast<float>(i) * 4;
            raster::Fill(c_, Limb(-4, y, 0, y + 1.5f, 0.8f), raster::WithAlpha(palette_.ink, 0.3f));
            raster::Fill(c_, Limb(0, y + 1.5f, 4, y, 0.8f), raster::WithAlpha(palette_.ink, 0.3f));
        }
        // The two tips of the fin move in opposite directions, by up to 1.5 pixels each.
        const float flap = pose_.swing * 1.5f;
        const Shape fin = Poly({{1 + s * 4, -3}, {-7 + s * 6, 1 + flap}, {-4 + s * 6, -1}, {1 + s * 4, 0}, {6 + s * 6, -1}, {9 + s * 6, 1 - flap}});
        Part(fin, who_.shoes);
        return;
    }
    const float s = pose_.swing;
    if (Side()) {
        // Profile: one leg forward, the other back.
        const float far = -s, near = s;
        Part(Limb(0, hip, far * 5, -2.5f - std::max(0.0f, -far) * 2, 4.6f), raster::Darker(legColour, 0.15f));
        Part(Ellipse(far * 5 + 1.5f, -2 - std::max(0.0f, -far) * 2, 3.2f, 2), raster::Darker(who_.shoes, 0.1f));
        Part(Limb(0, hip, near * 5, -2.5f - std::max(0.0f, -near) * 2, 4.6f), legColour);
        Part(Ellipse(near * 5 + 1.5f, -2 - std::max(0.0f, -near) * 2, 3.2f, 2), who_.shoes);
        return;
    }
    for (const int side : {-1, 1}) {
        // Only the leg whose side matches the sign of the swing is lifted, by up to 2.5 pixels;
        // the other stays on the ground, and at swing 0 both do.
        const float lift = std::max(0.0f, side * s) * 2.5f;
        const float x = static_cast<float>(side) * 3.2f;
        Part(Limb(x, hip, x, -2.5f - lift, 4.6f), legColour);
        Part(Ellipse(x, -2 - lift, 2.8f, 2), who_.shoes);
    }
}

// Draws the clothes of the upper body and any skirt. The gown, dress, tail and armour branches
// each return when done, so only the plain tunic reaches the stripes, belt and front seam at the
// end.
void FigurePainter::Body() {
    const float sy = ShoulderY(), t = Turn();
    // In profile the body is drawn at 70% of its width; each horizontal measure that depends on
    // the body's width has to be multiplied by this.
    const float narrow = Side() ? 0.7f : 1.0f;
    const Colour main = who_.outfit;
    const auto shade = [&](Colour colour) {
        return raster::Paint::Linear(At(-10, 0), At(10, 0), raster::Lighter(colour, 0.12f), raster::Darker(colour, 0.14f));
    };
    if (who_.outfit_ == "gown" || who_.outfit_ == "dress") {
        // The gown's hem stays at -3 while the body bobs, so the gown stretches a little. The
        // dress's hem rises with the body, which keeps its skirt 11 pixels high, from sy + 8 to
        // the hem.
        const float hem = who_.outfit_ == "gown" ? -3.0f : -12.0f - pose_.bob;
        const float width = (who_.outfit_ == "gown" ? 13.0f : 11.0f) * narrow;
        // Only the hem takes the sway; the waist stays fixed, so the skirt swings like a bell.
        const float sway = pose_.swing * 1.2f;
        const Shape skirt = Poly({{-5 * narrow, sy + 8}, {5 * narrow, sy + 8}, {width + sway, hem}, {-width + sway, hem}});
        Part(skirt, shade(main));
        if (who_.outfit_ == "gown") {
            // Three folds run from waist to hem. The same fraction f is applied to the waist's
            // half width and to the hem's, so the outer folds spread out with the skirt.
            for (const float f : {-0.45f, 0.0f, 0.45f}) {
                raster::Fill(c_, Limb(f * 5 * narrow, sy + 9, f * width * 0.9f + sway, hem - 1, 0.9f),
                             raster::WithAlpha(raster::Darker(main, 0.35f), 0.5f));
            }
            raster::Fill(c_, Limb(-width + sway + 1, hem - 1.2f, width + sway - 1, hem - 1.2f, 1.4f), who_.accent);
        }
        const Shape bodice = raster::RoundRect(kFootX - 5.5f * narrow, kFootY + sy, 11 * narrow, 10, 3);
        // With the hood style the bodice takes the accent colour, since the apron that would
        // otherwise show it is left out below.
        Part(bodice, shade(who_.hairStyle == "hood" ? who_.accent : main));
        if (who_.outfit_ == "dress" && who_.hairStyle != "hood" && Facing()) {
            // An apron over the dress.
            Part(Poly({{-4 + t * 2, sy + 9}, {4 + t * 2, sy + 9}, {6 + t * 2, hem + 1}, {-6 + t * 2, hem + 1}}), who_.accent, 0.8f);
        }
        // The waistband is drawn last to hide the seam between skirt and bodice.
        raster::Fill(c_, Limb(-5 * narrow, sy + 8.5f, 5 * narrow, sy + 8.5f, 1.5f), raster::Darker(main, 0.3f));
        return;
    }
    if (who_.outfit_ == "tail") {
        // A shell top over bare shoulders.
        Part(raster::RoundRect(kFootX - 5 * narrow, kFootY + sy, 10 * narrow, 13, 3), Rounded(who_.skin, 0, sy + 5, 6));
        if (!Back()) {
            // One shell in profile and two in the other views, shifted with the turn; from behind
            // only a band is drawn.
            for (const float x : Side() ? std::vector<float>{2.0f} : std::vector<float>{-2.5f + t * 2, 2.5f + t * 2}) {
                Part(Ellipse(x, sy + 5, 2.6f, 2.2f), who_.accent, 0.8f);
            }
        } else {
            raster::Fill(c_, Limb(-5, sy + 5, 5, sy + 5, 1.2f), who_.accent);
        }
        return;
    }
    // Tunic or armour, to the hips.
    const float hip = -14 - pose_.bob;
    // Shoulder and hip rise by the same bob, so the height stays at 17 + 1 = 18 pixels in each
    // frame of the walk.
    const Shape torso = raster::RoundRect(kFootX - 6.5f * narrow, kFootY + sy, 13 * narrow, hip - sy + 1, 3);
    if (who_.outfit_ == "armour") {
        Part(torso, raster::Paint::Linear(At(-7, 0), At(7, 0), raster::Lighter(main, 0.35f), raster::Darker(main, 0.2f)));
        if (!Back()) {
            // A red tabard with a cross.
            Part(raster::RoundRect(kFootX - 4 * narrow + t * 2, kFootY + sy + 2, 8 * narrow, hip - sy + 2, 1.5f), who_.accent, 0.9f);
            raster::Fill(c_, Limb(t * 2, sy + 4, t * 2, sy + 11, 1.4f), palette_.white);
            raster::Fill(c_, Limb(-2.5f + t * 2, sy + 6.5f, 2.5f + t * 2, sy + 6.5f, 1.4f), palette_.white);
        }
        raster::Fill(c_, Limb(-6 * narrow, hip, 6 * narrow, hip, 1.6f), raster::Darker(main, 0.35f));
        return;
    }
    Part(torso, shade(main));
    // The eye patch also selects the sailor's clothes: the stripes here, the brown belt, and no
    // seam down the front.
    if (who_.eyepatch) {
        // Sailor stripes.
        raster::Canvas stripes(c_.Width(), c_.Height());
        for (int i = 0; i < 4; ++i) {
            const float y = sy + 2.5f + static_cast<float>(i) * 3.5f;
            raster::Fill(stripes, Limb(-8, y, 8, y, 1.5f), who_.accent);
        }
        raster::Canvas clipped(c_.Width(), c_.Height());
        raster::Fill(clipped, torso, raster::FromRgb(0xFFFFFF));
        for (int y = 0; y < c_.Height(); ++y) {
            for (int x = 0; x < c_.Width(); ++x) {
                const float a = std::min(stripes.Get(x, y).a, clipped.Get(x, y).a);
                // Pixels covered by half or less in either layer are dropped, which keeps the
                // stripes off the torso's soft edge.
                if (a > 0.5f) {
                    c_.Blend(x, y, who_.accent, a * 0.95f);
                }
            }
        }
        // The stripes may have run over the torso's outline, so it is stroked again on top.
        raster::Stroke(c_, torso, raster::WithAlpha(palette_.ink, 0.9f), 1.1f);
    }
    // Belt.
    raster::Fill(c_, Limb(-6 * narrow, hip - 1.5f, 6 * narrow, hip - 1.5f, 2.0f), who_.eyepatch ? raster::FromRgb(0x4a2e1e) : who_.accent);
    if (!Back() && !who_.eyepatch) {
        raster::Fill(c_, Limb(t * 2, sy + 1, t * 2, hip - 2, 1.0f), raster::WithAlpha(who_.accent, 0.9f));
    }
}

// In profile, near picks the arm on the viewer's side. In the other views it only picks a side of
// the picture: true is right, false is left.
void FigurePainter::Arm(bool near) {
    const float sy = ShoulderY() + 2;
    // The first match wins: bare skin for the tail outfit, then the hood's colour, then lighter
    // steel for armour, and otherwise the colour of the outfit.
    const Colour sleeve = who_.outfit_ == "tail" ? who_.skin
                          : who_.hairStyle == "hood" ? who_.headwearColour
                          : who_.outfit_ == "armour" ? raster::Lighter(who_.outfit, 0.1f)
                                                     : who_.outfit;
    if (Side()) {
        // The near arm swings against the near leg, which uses the swing with its sign unchanged
        // in Legs. The far arm does the opposite, so arms and legs cross as in a real walk.
        const float s = near ? -pose_.swing : pose_.swing;
        const Colour colour = near ? sleeve : raster::Darker(sleeve, 0.2f);
        Part(Limb(0, sy, s * 5, sy + 10, 4.2f), colour);
        Part(Circle(s * 5.3f, sy + 11, 2), near ? who_.skin : raster::Darker(who_.skin, 0.15f), 0.9f);
        return;
    }
    const float side = near ? 1.0f : -1.0f;
    const float width = who_.outfit_ == "gown" ? 6.5f : 6.0f;
    // From the front or back, the hands move up and down instead. At swing 1 the right hand drops
    // 1.5 pixels and the left one rises as much, while Legs lifts the right foot, so opposite
    // limbs rise together.
    const float swing = pose_.swing * side * 1.5f;
    Part(Limb(side * width, sy, side * (width + 2.5f), sy + 9 + swing, 4.2f), sleeve);
    Part(Circle(side * (width + 2.7f), sy + 10.5f + swing, 2), who_.skin, 0.9f);
}

void FigurePainter::Head() {
    const float hy = HeadY();
    Part(Circle(0, hy, 10.5f), Rounded(who_.skin, 0, hy, 10.5f));
    if (Side() || pose_.view == View::FrontQuarter) {
        // An ear on the far side of the turn.
        Part(Ellipse(-3 - Turn() * 3, hy + 1, 2, 2.6f), raster::Darker(who_.skin, 0.05f), 0.9f);
    }
}

void FigurePainter::Face() {
    if (Back()) {
        return;
    }
    const float hy = HeadY(), t = Turn();
    const float cx = t * 5.5f;  // the face's middle moves with the turn
    const Colour eye = raster::FromRgb(0x2A1E28);
    // Turning moves the eyes to the right and brings them closer together. From the front they are
    // at -3.8 and 3.8; in the quarter view, with t = 0.45 and cx = 2.475, at about -0.9 and 6.3,
    // so the gap shrinks from 7.6 to 7.15. Profile has one eye, at 7.
    const std::vector<float> eyes = Side() ? std::vector<float>{cx + 1.5f} : std::vector<float>{cx - 3.8f + t, cx + 3.8f};
    for (size_t i = 0; i < eyes.size(); ++i) {
        const float x = eyes[i];
        // The patch sits on the first eye in the list, the left one in the drawing. Profile shows
        // an open eye without a patch. The test comes before the blink, so a patched eye looks the
        // same in both standing frames.
        const bool patched = who_.eyepatch && i == 0 && !Side();
        if (patched) {
            raster::Fill(c_, Limb(x - 5, hy - 5, x + 6, hy - 2, 0.8f), eye);
            Part(Ellipse(x, hy + 1, 2.4f, 2.2f), eye, 0);
        } else if (pose_.blink) {
            raster::Fill(c_, Limb(x - 1.6f, hy + 1.5f, x + 1.6f, hy + 1.5f, 1.0f), eye);
        } else {
            raster::Fill(c_, Ellipse(x, hy + 1, 1.8f, 2.5f), eye);
            // The white glint is drawn after the eye and up to the right of its middle; a blink
            // has neither.
            raster::Fill(c_, Circle(x + 0.6f, hy + 0.1f, 0.75f), palette_.white);
        }
    }
    const Colour blush = raster::FromRgb(0xFF8FA0, 0.55f);
    for (const float x : Side() ? std::vector<float>{cx} : std::vector<float>{cx - 6 + t, cx + 6}) {
        raster::Fill(c_, Ellipse(x, hy + 4.5f, 2, 1.2f), blush, 1.5f);
    }
    // A small smile.
    raster::Fill(c_, Limb(cx - 1.3f + (Side() ? 2 : 0), hy + 5.5f, cx + (Side() ? 2 : 0), hy + 6.2f, 0.9f), raster::Darker(who_.skin, 0.55f));
    raster::Fill(c_, Limb(cx + (Side() ? 2 : 0), hy + 6.2f, cx + 1.3f + (Side() ? 2 : 0), hy + 5.5f, 0.9f), raster::Darker(who_.skin, 0.55f));
}

void FigurePainter::HairOver() {
    const float hy = HeadY(), t = Turn();
    // A little larger than the head's radius of 10.5, so hair cut from this circle covers the edge
    // of the head.
    const Shape skull = Circle(0, hy, 11.2f);
    // The helmet and hood branches return before the hair is drawn, because they cover it; the
    // hood paints its own fringe.
    if (who_.hairStyle == "helmet") {
        const Colour steel = who_.outfit;
        // The window is cut out so that the face painted before stays visible. From behind, a tiny
        // circle 40 pixels below the head is cut instead, which lies clear of the helmet and so
        // leaves it whole.
        const Shape window = Back() ? Circle(0, hy + 40, 1) : Ellipse(t * 5, hy + 2.5f, 7.5f - t * 2.5f, 6.5f);
        Part(raster::Subtract(Circle(0, hy - 0.5f, 11.8f), window),
             raster::Paint::Radial(At(-4, hy - 6), 18, raster::Lighter(steel, 0.5f), raster::Darker(steel, 0.25f)));
        raster::Fill(c_, Limb(-11, hy - 1, 11, hy - 1, 1.0f), raster::WithAlpha(palette_.ink, 0.4f));
        // The plume sweeps back from the crest.
        const float back = Side() ? -1.0f : 0.0f;
        Part(Poly({{-1 + back * 2, hy - 11}, {2 + back * 2, hy - 12}, {back * 12 - 2, hy - 19}, {back * 12 - 5, hy - 16}, {back * 8 - 3, hy - 10}}),
             who_.accent, 0.9f);
        Part(Ellipse(back * 3, hy - 13, 3, 3.5f), who_.accent, 0.9f);
        return;
    }
    if (who_.hairStyle == "hood") {
        const Shape hood = Back() ? Circle(0, hy - 0.5f, 12.2f)
                                  : raster::Subtract(Circle(-t * 1.5f, hy - 0.5f, 12.4f),
                                                     Ellipse(t * 4.5f, hy + 2.5f, 8.2f - t * 2.5f, 8.5f));
        Part(hood, raster::Paint::Radial(At(-4, hy - 6), 18, raster::Lighter(who_.headwearColour, 0.2f),
                                         raster::Darker(who_.headwearColour, 0.15f)));
        if (!Back()) {
            // A fringe of brown hair under the hood.
            Part(raster::Intersect(Ellipse(t * 4.5f, hy - 5.5f, 8 - t * 2, 4), skull), who_.hair, 0.8f);
            raster::Fill(c_, Limb(-2 + t * 6, hy + 9.5f, 2 + t * 6, hy + 9.5f, 1.8f), who_.headwearColour);
        }
        return;
    }
    const raster::Paint hair = raster::Paint::Radial(At(-4, hy - 8), 20, raster::Lighter(who_.hair, 0.3f), raster::Darker(who_.hair, 0.15f));
    if (Back()) {
        // From behind, hair covers the whole head, and long hair then falls 27 pixels over the
        // back.
        Part(Circle(0, hy - 0.3f, 11.3f), hair);
        if (who_.hairStyle == "long") {
            Part(raster::RoundRect(kFootX - 10.5f, kFootY + hy, 21, 27, 8), hair);
        }
    } else {
        // A fringe across the brow, thicker on the side turned away.
        const Shape cap = raster::Subtract(skull, Ellipse(t * 5.5f + 1, hy + 6.5f, 10.5f - t * 3, 8.8f));
        Part(cap, hair);
        if (who_.hairStyle == "long") {
            // Locks framing the face.
            for (const float side : Side() ? std::vector<float>{-1.0f} : std::vector<float>{-1.0f, 1.0f}) {
                const float x = side < 0 ? -9.5f + t * 2 : 9.5f;
                Part(Poly({{x - 2.6f * side, hy - 4}, {x + 2.0f * side, hy - 4}, {x + 1.6f * side, hy + 12},
                           {x - 0.6f * side, hy + 15}}),
                     hair, 1.0f);
            }
        }
    }
    if (who_.hairStyle == "bun") {
        Part(Circle(-t * 5, hy - 11, 5), hair);
    }
}

// Comes last, over the hair. From behind the turn counts as 0, so headwear sits centred in both
// back views. Each badge or bow is left out there too.
void FigurePainter::Headwear() {
    const float hy = HeadY(), t = Back() ? 0 : Turn();
    const Colour colour = who_.headwearColour;
    if (who_.headwear == "hairband") {
        // A second circle, set lower, is cut from the first, which leaves a band over the top of
        // the head that thins out towards the sides.
        Part(raster::Subtract(Circle(0, hy, 11.6f), Circle(0.5f + t * 2, hy + 2.2f, 11.2f)), colour, 0.6f);
        if (!Back()) {
            Part(Poly({{4 + t * 2, hy - 10}, {9 + t * 2, hy - 14}, {10 + t * 2, hy - 9}}), colour, 0.8f);
        }
    } else if (who_.headwear == "tiara" || who_.headwear == "crown") {
        const bool crown = who_.headwear == "crown";
        const float base = hy - (crown ? 9.5f : 10.0f), w = crown ? 7.0f : 6.0f, tall = crown ? 7.0f : 4.5f;
        const float cx = -t * 1.5f;
        // Three points with two dips between them; the middle point is a tenth taller than the
        // outer ones. For the crown, with tall = 7, the outer points rise 7 pixels, the dips 3.5
        // and the middle 7.7.
        const Shape band = Poly({{cx - w, base}, {cx - w, base - tall}, {cx - w / 2, base - tall * 0.5f}, {cx, base - tall * 1.1f},
                                 {cx + w / 2, base - tall * 0.5f}, {cx + w, base - tall}, {cx + w, base}});
        Part(band, raster::Paint::Linear(At(0, base - tall), At(0, base), raster::Lighter(colour, 0.4f), raster::Darker(colour, 0.1f)), 0.9f);
        raster::Fill(c_, Circle(cx, base - tall * 0.45f, 1.3f), crown ? raster::FromRgb(0xD8283A) : raster::FromRgb(0x8FD0FF));
    } else if (who_.headwear == "tricorn") {
        const Shape brim = Ellipse(-t * 1.5f, hy - 8, 14 - t * 3, 4.5f);
        Part(Poly({{-10 - t, hy - 8}, {-7, hy - 17}, {7 - t * 2, hy - 17}, {10 - t * 2, hy - 8}}), colour);
        // Drawn after the upper part of the hat, so the brim covers its lower edge.
        Part(brim, raster::Lighter(colour, 0.1f));
        if (!Back()) {
            // A little white skull badge.
            raster::Fill(c_, Circle(t * 3, hy - 12.5f, 2.2f), palette_.white);
            raster::Fill(c_, Limb(t * 3 - 2.5f, hy - 9.5f, t * 3 + 2.5f, hy - 9.5f, 0.9f), palette_.white);
        }
        raster::Fill(c_, Limb(-12 + t, hy - 8.5f, 12 - t * 3, hy - 8.5f, 0.9f), palette_.gold);
    }
}

// The painting order, back to front. In profile the far arm goes under the legs and body and the
// near arm over them. From behind both arms go under the body, and from the front both go over it.
// The head follows the body so that it covers the neckline, and the face comes before hair and
// helmet, whose openings leave it visible.
void FigurePainter::Draw() {
    Shadow();
    Cape(true);
    HairBehind();
    if (Side()) {
        Arm(false);
    }
    Legs();
    if (!Side() && Back()) {
        Arm(false);
        Arm(true);
    }
    Body();
    Cape(false);
    if (!Back()) {
        if (!Side()) {
            Arm(false);
        }
        Arm(true);
    }
    Head();
    Face();
    HairOver();
    Headwear();
}

// Pixel x goes to width - 1 - x: in a 48-wide frame column 0 becomes 47. The source is left
// unchanged.
raster::Canvas Mirrored(const raster::Canvas& source) {
    raster::Canvas out(source.Width(), source.Height());
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            out.Set(source.Width() - 1 - x, y, source.Get(x, y));
        }
    }
    return out;
}

vxfmt::Picture FigureFrame(const raster::Canvas& canvas, const std::string& name, uint16_t delayMs) {
    vxfmt::Picture picture = raster::ToAlphaPicture(canvas, name);
    // Offsets from the foot point to the picture's top left corner, here -24 and -64, so each
    // frame is placed by where the figure stands.
    picture.ownX = -static_cast<int32_t>(kFootX);
    picture.ownY = -static_cast<int32_t>(kFootY);
    picture.delayMs = delayMs;
    return picture;
}

// How a facing is drawn: which view to paint, and whether to flip the result afterwards.
struct FacingView {
    int facing;
    View view;
    bool mirrored;
};
// Keypad facings: 2 down (towards the viewer), 8 up, 4 left, 6 right.
constexpr FacingView kFacings[] = {
    {1, View::FrontQuarter, true}, {2, View::Front, false}, {3, View::FrontQuarter, false},
    {4, View::Side, true},         {5, View::Front, false}, {6, View::Side, false},
    {7, View::BackQuarter, true},  {8, View::Back, false},  {9, View::BackQuarter, false},
};

// Frames of all facings go into one list, and each facing and pose stores where its run starts and
// how long it is. Facing 1 has its standing frame at 0, its blink at 1 and its walk at 2 to 5, so
// facing 2 starts at 6. The start has to be taken from the list's size before the run's frames are
// added.
vxfmt::ManFile CharacterMan(const Palette& palette, const Character& who) {
    vxfmt::ManFile man;
    auto& frames = man.frames.pictures;
    const auto draw = [&](const FacingView& f, const Pose& pose) {
        raster::Canvas canvas(kWidth, kHeight);
        FigurePainter(canvas, palette, who, pose).Draw();
        return f.mirrored ? Mirrored(canvas) : canvas;
    };
    for (const FacingView& f : kFacings) {
        const std::string base = who.file + "_" + std::to_string(f.facing);
        // Standing: a long look and a short blink (faces only).
        man.At(f.facing, vxfmt::ManPose::Stand) = {static_cast<uint16_t>(frames.size()), 1};
        // No face is visible from behind, so those facings get a single standing frame with a
        // delay of 0. The others hold the open eyes for 2400 ms and the closed ones for 140 ms.
        const bool blinks = f.view != View::Back && f.view != View::BackQuarter;
        frames.push_back(FigureFrame(draw(f, {f.view, 0, 0, false}), base + "_stand", blinks ? 2400 : 0));
        if (blinks) {
            frames.push_back(FigureFrame(draw(f, {f.view, 0, 0, true}), base + "_blink", 140));
            man.At(f.facing, vxfmt::ManPose::Stand).count = 2;
        }
        man.At(f.facing, vxfmt::ManPose::Walk) = {static_cast<uint16_t>(frames.size()), kWalkFrames};
        for (int k = 0; k < kWalkFrames; ++k) {
            // Over the four frames the swing is 0, 1, 0, -1. The bob is highest when the swing is
            // 0, as the legs pass each other: 1.2, 0, 1.2, 0, or 3, 0, 3, 0 with the tail.
            const float swing = std::sin(static_cast<float>(k) * kPi / 2);
            const float bob = who.outfit_ == "tail" ? (1 - std::fabs(swing)) * 3.0f : (1 - std::fabs(swing)) * 1.2f;
            frames.push_back(FigureFrame(draw(f, {f.view, swing, bob, false}), base + "_walk" + std::to_string(k), kWalkDelayMs));
        }
    }
    return man;
}

// A little Z drawn with three strokes.
void DrawZ(raster::Canvas& canvas, const Palette& palette, Point at, float size, float alpha) {
    const Colour ink = raster::WithAlpha(raster::FromRgb(0x5A6FB8), alpha);
    const Point a{at.x - size / 2, at.y - size / 2}, b{at.x + size / 2, at.y - size / 2};
    const Point c{at.x - size / 2, at.y + size / 2}, d{at.x + size / 2, at.y + size / 2};
    // A quarter of the letter's size but at least 1.2 pixels, so small letters stay readable.
    const float width = std::max(1.2f, size / 4);
    // The white edges of all three strokes go down before any ink; stroke by stroke, the edge of
    // one would cut into the ink of the one before it where they meet.
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}}) {
        raster::Fill(canvas, raster::Line(p, q, width + 1.6f), raster::WithAlpha(palette.white, alpha));
    }
    for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, d}}) {
        raster::Fill(canvas, raster::Line(p, q, width), ink);
    }
}

// A figure tucked under a quilt with a night cap, Zzz rising.
vxfmt::ManFile SleepingMan(const Palette& palette) {
    vxfmt::ManFile man;
    constexpr int kFrames = 3;
    for (int k = 0; k < kFrames; ++k) {
        raster::Canvas c(kWidth, kHeight);
        const auto at = [](float x, float y) { return Point{kFootX + x, kFootY + y}; };
        raster::Fill(c, raster::Ellipse(kFootX + 1, kFootY - 1, 20, 4.5f), raster::WithAlpha(palette.shadow, 0.4f), 3);
        // Pillow, head, quilt.
        const Shape pillow = raster::RoundRect(kFootX - 21, kFootY - 15, 17, 10, 4);
        raster::Fill(c, pillow, raster::Paint::Linear(at(0, -15), at(0, -5), palette.white, raster::Darker(palette.white, 0.12f)));
        raster::Stroke(c, pillow, raster::WithAlpha(palette.ink, 0.9f), 1.0f);
        // In the middle frame the quilt's top rises 0.8 pixels and its height grows by the same
        // amount, so its lower edge stays at -2.
        const float breathe = k == 1 ? 0.8f : 0.0f;
        const Colour skin = raster::FromRgb(0xFFE0C8);
        const Shape head = raster::Circle(kFootX - 11, kFootY - 15, 7.5f);
        raster::Fill(c, head, raster::Paint::Radial(at(-13, -18), 10, raster::Lighter(skin, 0.2f), raster::Darker(skin, 0.1f)));
        raster::Stroke(c, head, raster::WithAlpha(palette.ink, 0.9f), 1.0f);
        for (const float x : {-13.5f, -8.5f}) {
            raster::Fill(c, raster::Line(at(x - 1.4f, -14), at(x + 1.4f, -14.6f), 1.0f), raster::FromRgb(0x2A1E28));
        }
        raster::Fill(c, raster::Ellipse(kFootX - 11, kFootY - 11, 1.3f, 1.0f), raster::FromRgb(0xC86070));
        // The night cap flops over with a pompom.
        const Shape cap = raster::Polygon({at(-18, -18), at(-5, -21), at(-2, -27), at(-14, -24)});
        raster::Fill(c, cap, raster::FromRgb(0x5A7FD0));
        raster::Stroke(c, cap, raster::WithAlpha(palette.ink, 0.9f), 1.0f);
        raster::Fill(c, raster::Circle(kFootX - 1.5f, kFootY - 27, 2.5f), palette.white);
        raster::Stroke(c, raster::Circle(kFootX - 1.5f, kFootY - 27, 2.5f), raster::WithAlpha(palette.ink, 0.8f), 0.8f);
        const Shape quilt = raster::RoundRect(kFootX - 7, kFootY - 17 - breathe, 29, 15 + breathe, 6);
        raster::Fill(c, quilt, raster::Paint::Linear(at(0, -17), at(0, -2), raster::FromRgb(0xF5A05A), raster::FromRgb(0xD8703A)));
        for (const float x : {2.0f, 11.0f}) {
            raster::Fill(c, raster::Line(at(x, -16 - breathe), at(x, -3), 0.8f), raster::WithAlpha(palette.ink, 0.35f));
        }
        raster::Fill(c, raster::Line(at(-6, -10), at(21, -10), 0.8f), raster::WithAlpha(palette.ink, 0.35f));
        raster::Stroke(c, quilt, raster::WithAlpha(palette.ink, 0.9f), 1.1f);
        raster::Fill(c, raster::Line(at(-6, -16 - breathe), at(-6, -3), 2.0f), palette.white);
        // Zzz drifting up and to the right, one more each frame.
        for (int z = 0; z <= k; ++z) {
            const float rise = static_cast<float>(z) * 10 + 4;
            DrawZ(c, palette, at(2 + static_cast<float>(z) * 6, -26 - rise), 5 + static_cast<float>(z) * 2.2f, 1.0f - 0.15f * static_cast<float>(z));
        }
        man.frames.pictures.push_back(FigureFrame(c, "sleep_" + std::to_string(k), 450));
    }
    // The sleeping figure has frames for facing 5 only, and no walk.
    man.At(5, vxfmt::ManPose::Stand) = {0, kFrames};
    return man;
}

// Turns a game path into one below the output folder: "data\man\g001.Man" becomes "man/g001.Man".
// The path must start with the five characters of "data\", which are cut off without being
// checked.
void WriteMan(const BuildContext& context, const std::string& gamePath, const vxfmt::ManFile& man) {
    std::string relative = gamePath.substr(5);  // below "data\"
    for (char& ch : relative) {
        if (ch == '\\') {
            ch = '/';
        }
    }
    WriteDataFile(context, relative, vxfmt::WriteMan(man));
}

}  // namespace

// The order is a contract with BuildFigures: the marker is first, character n is at index n from 1
// to 8, and the sleeping figure is last. Changing the order here would write figures under each
// other's names.
std::vector<std::string> FigureFiles() {
    std::vector<std::string> files = {"data\\man\\NO_MAN.Man"};
    char name[32];
    for (int n = 1; n <= 8; ++n) {
        std::snprintf(name, sizeof name, "data\\man\\g%03d.Man", n);
        files.emplace_back(name);
    }
    files.emplace_back("data\\man\\sleep.Man");
    return files;
}

void BuildFigures(const BuildContext& context) {
    const Palette palette = Palette::Read(context);
    const ArtSources characters = ArtSources::Read(context.contentDir / "art" / "characters.txt");
    const std::vector<std::string> files = FigureFiles();
    // The marker figure is only ever loaded, never shown: one clear pixel.
    vxfmt::ManFile marker;
    raster::Canvas clear(1, 1);
    marker.frames.pictures.push_back(raster::ToAlphaPicture(clear, "no_man"));
    marker.At(5, vxfmt::ManPose::Stand) = {0, 1};
    WriteMan(context, files.front(), marker);
    for (int n = 1; n <= 8; ++n) {
        char section[8];
        // Gives "g001" to "g008", the same numbering as the file names, so section n of the art
        // file ends up in file n.
        std::snprintf(section, sizeof section, "g%03d", n);
        WriteMan(context, files[static_cast<size_t>(n)], CharacterMan(palette, ReadCharacter(characters.Section(section))));
    }
    WriteMan(context, files.back(), SleepingMan(palette));
}

}  // namespace vornbuild
