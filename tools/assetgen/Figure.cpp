/*
 * Draws the layers of the maid figure sheets. A Rig holds one cell's facing, stride, bob, dip and
 * arm bends; bodyOf turns it into head and joint positions, and each public painter recomputes
 * that body so separately drawn layers line up in the composed figure. paintSheet lays out one
 * layer's sheet: sixteen 64 by 96 walk cells in four rows by facing, with west cells drawn as
 * mirrored east cells, then four pose cells at double scale to their right. Within each painter,
 * drawing order decides overlap, so far limbs come before the torso and near limbs after it.
 */
#include "Figure.h"
#include "Palette.h"

#include <cmath>

namespace assetgen {

namespace {

// Positions are in one 64 by 96 cell; kGround is the y the soles rest on.
constexpr double kCentreX = 32;
constexpr double kUpperArm = 9.5;
constexpr double kForearm = 9;
constexpr double kArmWidth = 4.2;
constexpr double kLegWidth = 4.6;
constexpr double kGround = 91;

struct Point {
    double x { 0 };
    double y { 0 };
};

// Angle 0 points straight down and side mirrors the sideways part: towards({32, 48}, 0, 9.5, 1)
// gives (32, 57.5), and angle pi/2 with side -1 gives (22.5, 48).
Point towards(Point from, double angle, double length, double side)
{
    return { from.x + side * std::sin(angle) * length, from.y + std::cos(angle) * length };
}

double radians(double degrees) { return degrees * M_PI / 180; }

// Positions of one cell's body, worked out once from the rig so that every layer agrees.
struct Body {
    bool profile { false }; // seen from the side, facing right (west is mirrored by the caller)
    bool back { false };
    // Added to every body y through y(): a bob of -1 raises the body by 1, and a dip of 2.5 lowers
    // it.
    double lift { 0 };
    Point head;
    double headRadius { 15 };
    struct Limb {
        Point root, joint, end;
    };
    Limb nearArm, farArm; // front view: near is the figure's left (viewer's right), far her right
    Limb nearLeg, farLeg;

    double y(double base) const { return base + lift; }
};

// Profile cells put shoulder and hip one unit left of centre and swing both arms and legs from the
// stride. Front and back cells take the arm bends from the rig and keep the legs straight, lifting
// one foot when the stride is nonzero.
Body bodyOf(const Rig& rig)
{
    Body body;
    // West counts as profile here too; bodyOf does not mirror, so the caller must.
    body.profile = rig.facing == Facing::East || rig.facing == Facing::West;
    body.back = rig.facing == Facing::North;
    body.lift = rig.bob + rig.dip;
    body.head = { kCentreX, body.y(29) };
    if (body.profile) {
        Point shoulder { kCentreX - 1, body.y(48) };
        // The arms swing against the legs: stride 1 gives -0.55 for the near arm and +0.55 for the
        // far one.
        double swing = -rig.stride * 0.55;
        Point nearElbow = towards(shoulder, swing, kUpperArm, 1);
        // The forearm turns 0.25 further than the upper arm, so both elbows bend the same way.
        body.nearArm = { shoulder, nearElbow, towards(nearElbow, swing + 0.25, kForearm, 1) };
        Point farElbow = towards(shoulder, -swing, kUpperArm, 1);
        body.farArm = { shoulder, farElbow, towards(farElbow, -swing + 0.25, kForearm, 1) };
        for (int i = 0; i < 2; ++i) {
            // The near leg takes +0.38 per unit of stride and the far leg -0.38.
            double angle = (i == 0 ? 1 : -1) * rig.stride * 0.38;
            Point hip { kCentreX - 1, body.y(68) };
            // The leg runs from the hip to 2.5 above ground: with no lift that is 88.5 - 68 =
            // 20.5, split into a 10.25 thigh and a 9.75 shin.
            double length = (kGround - 2.5) - hip.y;
            Point knee = towards(hip, angle, length / 2, 1);
            // The shin always turns toward negative angles by 40 percent of the leg's size of
            // angle, so a forward leg straightens (0.38 to 0.228) and a back leg bends further
            // (-0.38 to -0.532).
            Point ankle = towards(knee, angle - std::fabs(angle) * 0.4, length / 2 - 0.5, 1);
            (i == 0 ? body.nearLeg : body.farLeg) = { hip, knee, ankle };
        }
        return body;
    }
    // Shoulders sit 8 either side of centre; the forearm angle adds the elbow bend to the shoulder
    // angle, so bends are relative.
    auto arm = [&](const Arm& bend, double side) {
        Point shoulder { kCentreX + side * 8, body.y(48) };
        Point elbow = towards(shoulder, bend.shoulder, kUpperArm, side);
        return Body::Limb { shoulder, elbow, towards(elbow, bend.shoulder + bend.elbow, kForearm, side) };
    };
    // Seen from behind, her left arm is on the viewer's left.
    double leftSide = body.back ? -1 : 1;
    body.nearArm = arm(rig.left, leftSide);
    body.farArm = arm(rig.right, -leftSide);
    auto leg = [&](double side, double raise) {
        Point hip { kCentreX + side * 4.3, body.y(68) };
        // The ankles spread outward by half the dip, and a foot rises 2.5 per unit of stride; the
        // knee is simply the midpoint of hip and ankle.
        Point ankle { kCentreX + side * (4.3 + rig.dip * 0.5), kGround - 2.5 - raise };
        return Body::Limb { hip, { (hip.x + ankle.x) / 2, (hip.y + ankle.y) / 2 }, ankle };
    };
    // Stride 1 lifts the near foot by 2.5, stride -1 the far foot; stride 0 leaves both down.
    body.nearLeg = leg(leftSide, std::max(0.0, rig.stride) * 2.5);
    body.farLeg = leg(-leftSide, std::max(0.0, -rig.stride) * 2.5);
    return body;
}

// A limb as a thick rounded stroke with an ink rim.
void strokeLimb(cairo_t* cr, const Body::Limb& limb, double width, Colour colour, bool toEnd = true)
{
    // The path is traced twice because each stroke consumes it.
    auto trace = [&] {
        cairo_move_to(cr, limb.root.x, limb.root.y);
        cairo_line_to(cr, limb.joint.x, limb.joint.y);
        if (toEnd)
            cairo_line_to(cr, limb.end.x, limb.end.y);
    };
    trace();
    setColour(cr, palette::ink);
    // The ink pass is wider by the ink width on each side, converted to user units, so the rim
    // stays 2 pixels at the pose grid's double scale.
    cairo_set_line_width(cr, width + 2 * deviceWidth(cr, kInkWidth));
    cairo_stroke(cr);
    trace();
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Erases the limb's stroke, rim and hand-sized end from whatever this layer has drawn so far, so
// the skin layer's arm beneath shows through the garment where it is cut.
void clearLimb(cairo_t* cr, const Body::Limb& limb, double width)
{
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, limb.root.x, limb.root.y);
    cairo_line_to(cr, limb.joint.x, limb.joint.y);
    cairo_line_to(cr, limb.end.x, limb.end.y);
    cairo_set_line_width(cr, width + 2 * deviceWidth(cr, kInkWidth));
    cairo_stroke(cr);
    circle(cr, limb.end.x, limb.end.y, 3.2 + deviceWidth(cr, kInkWidth));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The first point starts the outline and the rest are joined by straight lines, then closed.
void polygon(cairo_t* cr, std::initializer_list<Point> points)
{
    bool first = true;
    for (Point p : points) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

// Flattens the points into x, y pairs for smoothClosedPath; fewer than three points draw nothing.
void smooth(cairo_t* cr, std::initializer_list<Point> points, double tension = 0.5)
{
    std::vector<double> xy;
    for (Point p : points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
    }
    smoothClosedPath(cr, xy.data(), static_cast<int>(points.size()), tension);
}

void hand(cairo_t* cr, Point at, Colour skin)
{
    circle(cr, at.x, at.y, 3.2);
    fillAndInk(cr, skin);
}

// Profile heads get one eye, cheek and mouth toward the right; front heads mirror the eyes at 6
// and the cheeks at 9.5 either side, with the mouth centred.
void paintFace(cairo_t* cr, const Body& body)
{
    Point h = body.head;
    auto eye = [&](double x) {
        ellipse(cr, x, h.y + 2, 2.1, 2.9);
        setColour(cr, palette::ink);
        cairo_fill(cr);
        // The highlight sits up and to the left of the eye's centre and is drawn over it in white.
        circle(cr, x - 0.6, h.y + 0.9, 0.85);
        setColour(cr, palette::white);
        cairo_fill(cr);
    };
    auto cheek = [&](double x) {
        circle(cr, x, h.y + 7, 2.4);
        // Cheeks are laid at half opacity so the skin shows through.
        setColour(cr, palette::cheek, 0.5);
        cairo_fill(cr);
    };
    auto mouth = [&](double x) {
        cairo_move_to(cr, x - 1.6, h.y + 9);
        cairo_curve_to(cr, x - 0.8, h.y + 10.6, x + 0.8, h.y + 10.6, x + 1.6, h.y + 9);
        setColour(cr, palette::ink);
        // The mouth line is 1.5 device pixels, lighter than the 2-pixel ink.
        cairo_set_line_width(cr, deviceWidth(cr, 1.5));
        cairo_stroke(cr);
    };
    if (body.profile) {
        eye(h.x + 8.5);
        cheek(h.x + 8);
        mouth(h.x + 12);
        return;
    }
    eye(h.x - 6);
    eye(h.x + 6);
    cheek(h.x - 9.5);
    cheek(h.x + 9.5);
    mouth(h.x);
}

void paintTorso(cairo_t* cr, const Body& body, Colour skin)
{
    // The torso outline runs from the neck at 42 down to the hips at 69, narrower in profile
    // (half-width 6) than from the front (8.5).
    double half = body.profile ? 6 : 8.5;
    double x = body.profile ? kCentreX - 1 : kCentreX;
    smooth(cr,
        { { x - 3.5, body.y(42) }, { x - half, body.y(48.5) }, { x - half + 1.5, body.y(60) },
            { x - half + 1, body.y(69) }, { x + half - 1, body.y(69) }, { x + half - 1.5, body.y(60) },
            { x + half, body.y(48.5) }, { x + 3.5, body.y(42) } },
        0.3);
    fillAndInk(cr, skin);
}

} // namespace

// frame / 4 picks the row by facing and frame % 4 the step: strides 0, 1, 0, -1 with a bob of -1
// on both stride frames. Frame 6 is East at stride 0; frame 13 is North at stride 1.
Rig Rig::walk(int frame)
{
    static constexpr Facing rows[] = { Facing::South, Facing::East, Facing::West, Facing::North };
    static constexpr double strides[] = { 0, 1, 0, -1 };
    static constexpr double bobs[] = { 0, -1, 0, -1 };
    Rig rig;
    // The extra % 4 keeps frames past 15 within the table.
    rig.facing = rows[(frame / 4) % 4];
    rig.stride = strides[frame % 4];
    rig.bob = bobs[frame % 4];
    // The arms swing 0.12 per unit of stride in opposite directions around a rest bend of 0.12.
    rig.left = { 0.12 + rig.stride * 0.12, 0.08 };
    rig.right = { 0.12 - rig.stride * 0.12, 0.08 };
    return rig;
}

// Poses repeat every four; only the curtsey sets dip, which lowers the whole body by 2.5 and
// spreads the ankles.
Rig Rig::pose(int pose)
{
    Rig rig;
    switch (pose % 4) {
    case 0: // hands folded before her apron
        rig.left = { -0.12, -1.25 };
        rig.right = { -0.12, -1.25 };
        break;
    case 1: // a wave, the other hand on her hip
        rig.left = { 2.3, 0.5 };
        rig.right = { 0.7, -1.75 };
        break;
    case 2: // hands to her cheeks
        rig.left = { 1.45, 2.2 };
        rig.right = { 1.45, 2.2 };
        break;
    default: // a curtsey, holding out her skirt
        rig.left = { 0.6, 0.1 };
        rig.right = { 0.6, 0.1 };
        rig.dip = 2.5;
        break;
    }
    return rig;
}

// Draws back to front: legs and shoes, the far arm in profile, neck, torso, head and face, then
// the arms in front of the torso. The far side in profile is shaded 8 percent darker.
void paintSkin(cairo_t* cr, const Rig& rig, Colour skin)
{
    Body body = bodyOf(rig);
    Colour farSkin = skin.shade(-0.08);
    for (const auto* leg : { &body.farLeg, &body.nearLeg }) {
        // Only in profile is the far leg darkened; from the front and back both legs use the skin
        // colour.
        strokeLimb(cr, *leg, kLegWidth, leg == &body.farLeg && body.profile ? farSkin : skin);
        // The shoe follows the foot's raise: a foot raised 2.5 ends at 86, so the shoe centre is
        // 90.5 - (88.5 - 86) = 88. Profile shoes sit 1.5 forward.
        ellipse(cr, leg->end.x + (body.profile ? 1.5 : 0), kGround - 0.5 - (kGround - 2.5 - leg->end.y), 3.8, 2.4);
        fillAndInk(cr, palette::shoe);
    }
    if (body.profile) {
        strokeLimb(cr, body.farArm, kArmWidth, farSkin);
        hand(cr, body.farArm.end, farSkin);
    }
    // The neck is drawn before the torso and head so both cover its ends.
    cairo_rectangle(cr, body.head.x - 3, body.y(38), 6, 8);
    fillAndInk(cr, skin);
    paintTorso(cr, body, skin);
    ellipse(cr, body.head.x, body.head.y, body.headRadius, body.headRadius - 0.5);
    fillAndInk(cr, skin);
    // Heads seen from behind get no face.
    if (!body.back)
        paintFace(cr, body);
    // In profile the far arm was already drawn behind the torso, so a null entry skips it here.
    const Body::Limb* arms[] = { &body.nearArm, body.profile ? nullptr : &body.farArm };
    for (const auto* arm : arms) {
        if (!arm)
            continue;
        strokeLimb(cr, *arm, kArmWidth, skin);
        hand(cr, arm->end, skin);
    }
}

namespace {

const Colour kApron = palette::cream;

// Only builds the path; callers fill it. The hem is an absolute y, not lifted, so the hem stays
// level while the body bobs.
void paintSkirt(cairo_t* cr, const Body& body, double hem, double flare)
{
    double x = body.profile ? kCentreX - 1 : kCentreX;
    if (body.profile) {
        smooth(cr,
            { { x - 5.5, body.y(58) }, { x - 10, body.y(66) }, { x - flare - 1, hem - 1 }, { x - 2, hem + 1.5 },
                { x + flare - 2, hem - 0.5 }, { x + 8, body.y(66) }, { x + 5.5, body.y(58) } },
            0.35);
        return;
    }
    smooth(cr,
        { { x - 7, body.y(58) }, { x - 11, body.y(67) }, { x - flare, hem - 1 }, { x - flare / 2, hem + 1.2 },
            { x, hem + 1.8 }, { x + flare / 2, hem + 1.2 }, { x + flare, hem - 1 }, { x + 11, body.y(67) },
            { x + 7, body.y(58) } },
        0.35);
}

// Builds and fills the bodice from the neckline at 43.5 to the waist at 61, slightly wider than
// the torso beneath it.
void paintBodice(cairo_t* cr, const Body& body, Colour colour)
{
    double half = body.profile ? 6.8 : 9.3;
    double x = body.profile ? kCentreX - 1 : kCentreX;
    smooth(cr,
        { { x - 3.8, body.y(43.5) }, { x - half, body.y(48) }, { x - half + 1.8, body.y(61) },
            { x + half - 1.8, body.y(61) }, { x + half, body.y(48) }, { x + 3.8, body.y(43.5) } },
        0.25);
    fillAndInk(cr, colour);
}

// Two rounded loops, then two pointed tails, then the knot drawn last and 10 percent darker so it
// covers where they meet.
void bow(cairo_t* cr, Point at, double size, Colour colour)
{
    for (double side : { -1.0, 1.0 }) {
        smooth(cr,
            { at, { at.x + side * size, at.y - size * 0.75 }, { at.x + side * size * 1.15, at.y + size * 0.55 } }, 0.4);
        fillAndInk(cr, colour);
    }
    for (double side : { -1.0, 1.0 }) {
        polygon(cr,
            { at, { at.x + side * size * 0.55, at.y + size * 1.3 }, { at.x + side * size * 0.15, at.y + size * 1.1 } });
        fillAndInk(cr, colour);
    }
    circle(cr, at.x, at.y, size * 0.35);
    fillAndInk(cr, colour.shade(-0.1));
}

// Each drawn arm is first cut out of this layer; underwear stops there, leaving bare arms. Long
// dresses add a full sleeve ending at a cuff, every garment but underwear adds a puffed shoulder,
// and short dresses trim the puff with a small cuff.
void paintSleeves(cairo_t* cr, const Body& body, Garment garment, Colour colour)
{
    const Body::Limb* arms[] = { &body.nearArm, body.profile ? nullptr : &body.farArm };
    for (const auto* arm : arms) {
        if (!arm)
            continue;
        clearLimb(cr, *arm, kArmWidth);
        if (garment == Garment::Underwear)
            continue;
        if (garment == Garment::LongDress) {
            // The wrist point lies 30 percent of the way from the hand back toward the elbow, so
            // the sleeve stops short of the hand.
            Point wrist { arm->end.x + (arm->joint.x - arm->end.x) * 0.3,
                arm->end.y + (arm->joint.y - arm->end.y) * 0.3 };
            strokeLimb(cr, { arm->root, arm->joint, wrist }, kArmWidth + 2.2, colour);
            circle(cr, wrist.x, wrist.y, 3.3);
            fillAndInk(cr, kApron);
        }
        Point puffEnd { (arm->root.x * 0.45 + arm->joint.x * 0.55), (arm->root.y * 0.45 + arm->joint.y * 0.55) };
        // Joint and end are both the puff's end and toEnd is false, so only shoulder to puff is
        // stroked, 4 wider than the arm; the puff reaches 55 percent of the way to the elbow.
        strokeLimb(cr, { arm->root, puffEnd, puffEnd }, kArmWidth + 4, colour, false);
        if (garment == Garment::ShortDress) {
            circle(cr, puffEnd.x, puffEnd.y, 2.6);
            fillAndInk(cr, kApron);
        }
    }
}

void paintDress(cairo_t* cr, const Body& body, Garment garment, Colour colour)
{
    // Long dresses hem at 85, all others at 77.
    double hem = garment == Garment::LongDress ? 85 : 77;
    // In profile the far sleeve is painted here, darkened and before the skirt, since paintSleeves
    // handles only the near arm in that view; long dresses run it to the hand, others stop at the
    // elbow.
    if (body.profile) {
        Point wrist = body.farArm.end;
        strokeLimb(cr,
            { body.farArm.root, body.farArm.joint, garment == Garment::LongDress ? wrist : body.farArm.joint },
            kArmWidth + 2, colour.shade(-0.1), garment == Garment::LongDress);
    }
    if (garment == Garment::ShortDress) {
        // A petticoat frill peeps out under the short skirt.
        paintSkirt(cr, body, hem + 2, 16.5);
        fillAndInk(cr, kApron);
    }
    paintSkirt(cr, body, hem, 15.5);
    fillAndInk(cr, colour);
    paintBodice(cr, body, colour);
    double x = body.profile ? kCentreX - 1 : kCentreX;
    // Gowns get a darker belt and a gold brooch and no apron.
    if (garment == Garment::Gown) {
        roundedRect(cr, x - 8, body.y(58.5), 16, 3, 1.5);
        fillAndInk(cr, colour.shade(-0.25));
        circle(cr, x, body.y(46), 2);
        fillAndInk(cr, palette::gold);
        return;
    }
    // From behind only the apron bow at the waist shows.
    if (body.back) {
        bow(cr, { x, body.y(60) }, 4.2, kApron);
        return;
    }
    // In profile the apron shows as a front panel, a bow at the back and a collar point.
    if (body.profile) {
        polygon(cr, { { x + 2.5, body.y(59) }, { x + 6.5, body.y(59) }, { x + 12, hem - 3 }, { x + 4, hem - 2 } });
        fillAndInk(cr, kApron);
        bow(cr, { x - 6.5, body.y(60) }, 3.6, kApron);
        polygon(cr, { { x + 1, body.y(43.5) }, { x + 5.5, body.y(46) }, { x + 1.5, body.y(47.5) } });
        fillAndInk(cr, kApron);
        return;
    }
    // The front apron is built up from skirt panel, bib, waistband and two collar points, with a
    // bow in the dress colour at the neck.
    smooth(cr,
        { { x - 6, body.y(59) }, { x - 10.5, hem - 4 }, { x, hem - 2 }, { x + 10.5, hem - 4 }, { x + 6, body.y(59) } },
        0.2);
    fillAndInk(cr, kApron);
    roundedRect(cr, x - 5, body.y(49), 10, 11, 2);
    fillAndInk(cr, kApron);
    roundedRect(cr, x - 8, body.y(58.5), 16, 3, 1.5);
    fillAndInk(cr, kApron);
    for (double side : { -1.0, 1.0 }) {
        polygon(cr, { { x, body.y(44) }, { x + side * 5, body.y(43.5) }, { x + side * 4, body.y(47.5) } });
        fillAndInk(cr, kApron);
    }
    bow(cr, { x, body.y(46) }, 2.4, colour);
}

// A gentleman's suit: trousers over the legs, a jacket to the hips with a shirt front and a tie.
void paintSuit(cairo_t* cr, const Body& body, Colour colour)
{
    // Trouser ends stop 1 above the ankle so the shoe shows below; they are 1.5 wider than the leg
    // and 20 percent darker than the jacket.
    for (const auto* leg : { &body.farLeg, &body.nearLeg })
        strokeLimb(cr, { leg->root, leg->joint, { leg->end.x, leg->end.y - 1 } }, kLegWidth + 1.5, colour.shade(-0.2));
    double x = kCentreX;
    smooth(cr,
        { { x - 3.8, body.y(43.5) }, { x - 9.3, body.y(48) }, { x - 8.8, body.y(72) }, { x + 8.8, body.y(72) },
            { x + 9.3, body.y(48) }, { x + 3.8, body.y(43.5) } },
        0.25);
    fillAndInk(cr, colour);
    // The white shirt front is a V from the neckline to 56, and the tie is drawn over it.
    polygon(cr, { { x - 3.8, body.y(43.5) }, { x + 3.8, body.y(43.5) }, { x, body.y(56) } });
    fillAndInk(cr, palette::white);
    polygon(cr,
        { { x - 1.2, body.y(45) }, { x + 1.2, body.y(45) }, { x + 1.5, body.y(52) }, { x, body.y(54) },
            { x - 1.5, body.y(52) } });
    fillAndInk(cr, palette::raspberry);
}

void paintSlip(cairo_t* cr, const Body& body, Colour colour)
{
    // In profile only the near strap is drawn; from behind and from the front both straps are.
    double x = body.profile ? kCentreX - 1 : kCentreX;
    double half = body.profile ? 5.5 : 7.5;
    for (double side : { -1.0, 1.0 }) {
        if (body.profile && side < 0)
            continue;
        cairo_move_to(cr, x + side * (half - 3), body.y(51));
        cairo_line_to(cr, x + side * (half - 2), body.y(45));
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, deviceWidth(cr, 2));
        cairo_stroke(cr);
    }
    // The slip's hem points are absolute y values, so like the skirts it stays put as the body
    // bobs.
    smooth(cr,
        { { x - half, body.y(50) }, { x - half + 0.5, body.y(60) }, { x - 10.5, 76 }, { x, 77.5 }, { x + 10.5, 76 },
            { x + half - 0.5, body.y(60) }, { x + half, body.y(50) }, { x, body.y(51.5) } },
        0.3);
    fillAndInk(cr, colour);
    // Six lace dots 3.5 apart run from x - 8.75 to x + 8.75 along the hem.
    for (int i = 0; i < 6; ++i) {
        circle(cr, x - 8.75 + i * 3.5, 77, 1.7);
        fillAndInk(cr, kApron);
    }
    if (!body.back && !body.profile)
        bow(cr, { x, body.y(51.5) }, 2.2, kApron);
}

} // namespace

// Paints the garment body first, then the sleeves, so the sleeves sit over the bodice and the arms
// are cut out of everything drawn before them.
void paintGarment(cairo_t* cr, const Rig& rig, Garment garment, Colour base)
{
    Body body = bodyOf(rig);
    if (garment == Garment::Underwear)
        paintSlip(cr, body, base);
    else if (garment == Garment::Suit)
        paintSuit(cr, body, base);
    else
        paintDress(cr, body, garment, base);
    // Gowns and suits have long sleeves like the long dress.
    bool ownSleeves = garment == Garment::ShortDress || garment == Garment::Underwear;
    paintSleeves(cr, body, ownSleeves ? garment : Garment::LongDress, base);
}

namespace {

// Hair seen from the front: the crown with its fringe, which leaves the face clear.
void frontCrown(cairo_t* cr, Point h, Colour colour)
{
    // The arc sweeps over the top from 165 to 375 degrees (through 270, straight up in cairo's
    // downward y), then the fringe points run back across the forehead from right to left and
    // close at the arc's start.
    double r = 16.3;
    cairo_new_sub_path(cr);
    cairo_arc(cr, h.x, h.y, r, radians(165), radians(375));
    const Point fringe[] = { { 14.5, 8 }, { 11.5, -1.5 }, { 8, -4.5 }, { 5.5, -1.2 }, { 2, -5.5 }, { -1.5, -1.8 },
        { -5, -5.5 }, { -8, -1.2 }, { -11.5, -1.5 }, { -14.5, 8 } };
    for (Point p : fringe)
        cairo_line_to(cr, h.x + p.x, h.y + p.y);
    cairo_close_path(cr);
    fillAndInk(cr, colour);
}

// A stroke at radius 12 in a colour 45 percent lighter; width 2.2 is in user units.
void crownShine(cairo_t* cr, Point h, Colour colour, double from, double to)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, h.x, h.y, 12, radians(from), radians(to));
    setColour(cr, colour.shade(0.45));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// arc_negative sweeps from the front of the crown over the top and down the back to 105 degrees,
// below the head; the edge points then run up in front of the face to the forehead.
void profileCrown(cairo_t* cr, Point h, Colour colour)
{
    double r = 16.3;
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, h.x, h.y, r, radians(-28), radians(-255));
    const Point edge[] = { { -6, 14 }, { -2.5, 9 }, { 0.5, 2 }, { 3.5, -2 }, { 7, -1 }, { 9.5, -4.5 }, { 13, -2.5 } };
    for (Point p : edge)
        cairo_line_to(cr, h.x + p.x, h.y + p.y);
    cairo_close_path(cr);
    fillAndInk(cr, colour);
}

void hairTie(cairo_t* cr, Point at)
{
    circle(cr, at.x, at.y, 2.2);
    fillAndInk(cr, palette::raspberry);
}

// Style locks are drawn before the crown, so the crown overlaps their tops; bald heads get only
// side tufts and no crown.
void paintHairFront(cairo_t* cr, const Body& body, HairStyle style, Colour colour)
{
    Point h = body.head;
    switch (style) {
    case HairStyle::Short:
        for (double s : { -1.0, 1.0 }) {
            smooth(cr,
                { { h.x + s * 16.8, h.y - 3 }, { h.x + s * 17, h.y + 12 }, { h.x + s * 11.5, h.y + 14 },
                    { h.x + s * 12.8, h.y + 3 } },
                0.4);
            fillAndInk(cr, colour);
        }
        break;
    case HairStyle::Long:
        for (double s : { -1.0, 1.0 }) {
            smooth(cr,
                { { h.x + s * 17, h.y - 4 }, { h.x + s * 18, h.y + 18 }, { h.x + s * 15.5, h.y + 37 },
                    { h.x + s * 9.5, h.y + 35 }, { h.x + s * 11.5, h.y + 15 }, { h.x + s * 13, h.y + 4 } },
                0.4);
            fillAndInk(cr, colour);
        }
        break;
    case HairStyle::Ponytail:
        smooth(cr,
            { { h.x + 12, h.y - 12 }, { h.x + 23, h.y - 2 }, { h.x + 22, h.y + 16 }, { h.x + 17, h.y + 24 },
                { h.x + 16.5, h.y + 8 }, { h.x + 15, h.y - 4 } },
            0.45);
        fillAndInk(cr, colour);
        hairTie(cr, { h.x + 14, h.y - 11 });
        break;
    case HairStyle::Bobble:
        for (double s : { -1.0, 1.0 }) {
            circle(cr, h.x + s * 16, h.y - 8, 6.5);
            fillAndInk(cr, colour);
            hairTie(cr, { h.x + s * 12.2, h.y - 4.5 });
        }
        break;
    case HairStyle::Bun:
        circle(cr, h.x, h.y - 17, 6);
        fillAndInk(cr, colour);
        break;
    case HairStyle::Bald:
        break;
    }
    if (style == HairStyle::Bald) {
        for (double s : { -1.0, 1.0 }) {
            smooth(cr, { { h.x + s * 15.5, h.y - 5 }, { h.x + s * 17, h.y + 3 }, { h.x + s * 13.5, h.y + 6 } }, 0.4);
            fillAndInk(cr, colour);
        }
        return;
    }
    frontCrown(cr, h, colour);
    crownShine(cr, h, colour, 215, 250);
}

// Profile heads face right, so every lock, bun and tie sits at negative x, behind the head.
void paintHairProfile(cairo_t* cr, const Body& body, HairStyle style, Colour colour)
{
    Point h = body.head;
    switch (style) {
    case HairStyle::Short:
        smooth(
            cr, { { h.x - 15, h.y - 6 }, { h.x - 16.5, h.y + 10 }, { h.x - 8, h.y + 15 }, { h.x - 4, h.y + 6 } }, 0.4);
        fillAndInk(cr, colour);
        break;
    case HairStyle::Long:
        smooth(cr,
            { { h.x - 14, h.y - 8 }, { h.x - 18, h.y + 15 }, { h.x - 15, h.y + 37 }, { h.x - 7, h.y + 35 },
                { h.x - 6, h.y + 14 }, { h.x - 2, h.y + 4 } },
            0.4);
        fillAndInk(cr, colour);
        break;
    case HairStyle::Ponytail:
        smooth(cr,
            { { h.x - 13, h.y - 13 }, { h.x - 24, h.y - 4 }, { h.x - 26, h.y + 14 }, { h.x - 21, h.y + 24 },
                { h.x - 19, h.y + 8 }, { h.x - 15, h.y - 3 } },
            0.45);
        fillAndInk(cr, colour);
        hairTie(cr, { h.x - 15, h.y - 10 });
        break;
    case HairStyle::Bobble:
        circle(cr, h.x - 13, h.y - 12, 6.5);
        fillAndInk(cr, colour);
        hairTie(cr, { h.x - 9, h.y - 8 });
        break;
    case HairStyle::Bun:
        circle(cr, h.x - 12, h.y - 13, 6);
        fillAndInk(cr, colour);
        break;
    case HairStyle::Bald:
        smooth(cr, { { h.x - 15.5, h.y - 4 }, { h.x - 14, h.y + 8 }, { h.x - 6, h.y + 6 }, { h.x - 9, h.y - 2 } }, 0.4);
        fillAndInk(cr, colour);
        return;
    }
    profileCrown(cr, h, colour);
    crownShine(cr, h, colour, 230, 275);
}

// Short, long and bald hair are drawn before the round crown, and bald stops there; ponytail,
// bobble and bun are drawn after it, on top, as they lie over the crown from behind.
void paintHairBack(cairo_t* cr, const Body& body, HairStyle style, Colour colour)
{
    Point h = body.head;
    switch (style) {
    case HairStyle::Short:
        smooth(cr,
            { { h.x - 16.8, h.y - 2 }, { h.x - 17, h.y + 12 }, { h.x, h.y + 15 }, { h.x + 17, h.y + 12 },
                { h.x + 16.8, h.y - 2 } },
            0.35);
        fillAndInk(cr, colour);
        break;
    case HairStyle::Long:
        smooth(cr,
            { { h.x - 17, h.y - 3 }, { h.x - 18, h.y + 18 }, { h.x - 15, h.y + 37 }, { h.x, h.y + 38 },
                { h.x + 15, h.y + 37 }, { h.x + 18, h.y + 18 }, { h.x + 17, h.y - 3 } },
            0.35);
        fillAndInk(cr, colour);
        break;
    case HairStyle::Bald:
        smooth(cr,
            { { h.x - 15.5, h.y - 3 }, { h.x - 14, h.y + 9 }, { h.x, h.y + 13 }, { h.x + 14, h.y + 9 },
                { h.x + 15.5, h.y - 3 }, { h.x, h.y + 4 } },
            0.35);
        fillAndInk(cr, colour);
        return;
    default:
        break;
    }
    ellipse(cr, h.x, h.y, 16.3, 15.8);
    fillAndInk(cr, colour);
    crownShine(cr, h, colour, 215, 255);
    switch (style) {
    case HairStyle::Ponytail:
        smooth(cr,
            { { h.x - 4, h.y - 8 }, { h.x - 6, h.y + 14 }, { h.x, h.y + 27 }, { h.x + 6, h.y + 14 },
                { h.x + 4, h.y - 8 } },
            0.45);
        fillAndInk(cr, colour);
        hairTie(cr, { h.x, h.y - 8 });
        break;
    case HairStyle::Bobble:
        for (double s : { -1.0, 1.0 }) {
            circle(cr, h.x + s * 16, h.y - 8, 6.5);
            fillAndInk(cr, colour);
            hairTie(cr, { h.x + s * 12.2, h.y - 4.5 });
        }
        break;
    case HairStyle::Bun:
        circle(cr, h.x, h.y - 12, 6.5);
        fillAndInk(cr, colour);
        break;
    default:
        break;
    }
}

} // namespace

// Picks the view from the body: back first, then profile, otherwise front.
void paintHair(cairo_t* cr, const Rig& rig, HairStyle style, Colour base)
{
    Body body = bodyOf(rig);
    if (body.back)
        paintHairBack(cr, body, style, base);
    else if (body.profile)
        paintHairProfile(cr, body, style, base);
    else
        paintHairFront(cr, body, style, base);
}

void paintHairAccessory(cairo_t* cr, const Rig& rig, HairAccessory accessory)
{
    Body body = bodyOf(rig);
    Point h = body.head;
    // In profile the band and cap move 2.5 toward the back of the head.
    double shift = body.profile ? -2.5 : 0;
    switch (accessory) {
    case HairAccessory::MaidBand: {
        double from = body.profile ? 205 : 200, to = body.profile ? 300 : 340;
        // Lace dots step 14 degrees from 4 inside each end: the front's 204 to 336 gives 10 dots
        // (204 up to 330), and the profile's 209 to 296 gives 7.
        for (double a = from + 4; a <= to - 4; a += 14) {
            circle(cr, h.x + shift + std::cos(radians(a)) * 16.5, h.y - 2 + std::sin(radians(a)) * 16.5, 2.3);
            fillAndInk(cr, palette::white);
        }
        Body::Limb band {};
        cairo_new_sub_path(cr);
        cairo_arc(cr, h.x + shift, h.y - 2, 14.5, radians(from), radians(to));
        // The band is stroked twice along the same arc, first wider in ink and then in white,
        // leaving an ink rim of one ink width on each side.
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 4 + 2 * deviceWidth(cr, kInkWidth));
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, h.x + shift, h.y - 2, 14.5, radians(from), radians(to));
        setColour(cr, palette::white);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        (void)band;
        break;
    }
    case HairAccessory::MaidCap:
        // Seven scallop dots at 30-degree steps from 180 to 360 trace the top of a 12.5 by 6.5
        // ellipse, and the cap's ellipse then covers their inner halves.
        for (int i = 0; i < 7; ++i) {
            double a = radians(180 + i * 30);
            circle(cr, h.x + shift + std::cos(a) * 12.5, h.y - 13 + std::sin(a) * 6.5, 2.6);
            fillAndInk(cr, palette::white);
        }
        ellipse(cr, h.x + shift, h.y - 13, 12, 6.5);
        fillAndInk(cr, palette::white);
        bow(cr, { h.x + shift + (body.profile ? 9 : 0), h.y - 9 }, 2.6, palette::raspberry);
        break;
    case HairAccessory::MaidRibbon:
        bow(cr, { h.x + (body.profile ? -9 : 0), h.y - 16 }, 6, Colour::hex(0x3A3040));
        break;
    case HairAccessory::RedRibbon:
    case HairAccessory::YellowRibbon: {
        Colour colour = accessory == HairAccessory::RedRibbon ? Colour::hex(0xD8343C) : Colour::hex(0xF4C430);
        // Front cells place the ribbon at -11 and back cells at +11, which keeps it on the same
        // side of her head seen from either view; profile puts it behind.
        double x = body.profile ? h.x - 9 : (body.back ? h.x + 11 : h.x - 11);
        bow(cr, { x, h.y - 13 }, 5, colour);
        break;
    }
    }
}

void paintGlasses(cairo_t* cr, const Rig& rig)
{
    Body body = bodyOf(rig);
    // Glasses draw nothing on a head seen from behind.
    if (body.back)
        return;
    Point h = body.head;
    auto lens = [&](double x, double rx) {
        ellipse(cr, x, h.y + 2, rx, 3.8);
        // Lenses are filled white at 30 percent opacity, so the eyes on the skin layer show
        // through.
        setColour(cr, palette::white, 0.3);
        cairo_fill_preserve(cr);
        ink(cr);
    };
    // In profile one arm runs back from the lens toward the ear and a single narrower lens sits
    // over the eye.
    if (body.profile) {
        cairo_move_to(cr, h.x + 6.5, h.y + 1);
        cairo_line_to(cr, h.x - 2, h.y);
        ink(cr);
        lens(h.x + 9, 2.4);
        return;
    }
    cairo_move_to(cr, h.x - 2.2, h.y + 1.5);
    cairo_line_to(cr, h.x + 2.2, h.y + 1.5);
    ink(cr);
    lens(h.x - 6, 3.9);
    lens(h.x + 6, 3.9);
}

// Each walk cell is clipped to its 64 by 96 square at column frame % 4 and row frame / 4; frame 9
// lands at (64, 192) and faces West, so it is drawn mirrored as East.
void paintSheet(cairo_t* cr, const std::function<void(cairo_t*, const Rig&)>& painter)
{
    for (int frame = 0; frame < 16; ++frame) {
        Rig rig = Rig::walk(frame);
        cairo_save(cr);
        cairo_translate(cr, (frame % 4) * 64, (frame / 4) * 96);
        cairo_rectangle(cr, 0, 0, 64, 96);
        cairo_clip(cr);
        if (rig.facing == Facing::West) {
            // Translating by 64 and then flipping x maps each x to 64 - x, so the east drawing
            // fills the same cell facing the other way.
            cairo_translate(cr, 64, 0);
            cairo_scale(cr, -1, 1);
            rig.facing = Facing::East;
        }
        painter(cr, rig);
        cairo_restore(cr);
    }
    for (int pose = 0; pose < 4; ++pose) {
        cairo_save(cr);
        // Poses fill a 2 by 2 block of 127 by 192 cells starting at x 256; pose 3 sits at (383,
        // 192). Doubling the 64-wide rig gives 128, and the -0.5 shift centres it on 63.5, the
        // middle of the 127-wide cell.
        cairo_translate(cr, 256 + (pose % 2) * 127, (pose / 2) * 192);
        cairo_rectangle(cr, 0, 0, 127, 192);
        cairo_clip(cr);
        cairo_translate(cr, -0.5, 0);
        cairo_scale(cr, 2, 2);
        painter(cr, Rig::pose(pose));
        cairo_restore(cr);
    }
}

} // namespace assetgen
