/*
 * Paints the game's 960×540 maps: a Mercator world, Europe, Great Britain and regional views of
 * Britain, all from coastline outlines given in degrees. Each MapSpec pairs a file path with a
 * projection, marker pixels, a land outline set, a curve tension and a scenery size, and addMaps
 * registers one painter per spec that calls paintMap. Projections are either set by hand, fitted
 * by least squares from real places to marker pixels, or centred on a place at a fixed scale.
 * paintMap draws the sea, land, inland seas and, for the British Isles set only, rivers. It then
 * checks the markers and adds scenery, a compass and a frame, throwing if any marker lands at sea.
 */
#include "Catalogue.h"
#include "Coastlines.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kMapWidth = 960, kMapHeight = 540;

struct Pixel {
    double x { 0 };
    double y { 0 };
};

// Degrees to map pixels: an affine map, or Mercator for the world.
struct Projection {
    double ax { 0 }, bx { 0 }, cx { 0 }; // x = ax lon + bx lat + cx
    double ay { 0 }, by { 0 }, cy { 0 };
    bool mercator { false };

    Pixel operator()(LonLat p) const
    {
        // Mercator turns latitude into ln(tan(45° + lat/2)), converted back to degrees so one
        // scale serves both axes. Latitude 50 becomes ln(tan 70°) × 57.3 ≈ 57.9.
        double lat = mercator ? std::log(std::tan(M_PI / 4 + p.lat * M_PI / 360)) * 180 / M_PI : p.lat;
        return { ax * p.lon + bx * lat + cx, ay * p.lon + by * lat + cy };
    }
};

// A marker position of the map location table with the real place it stands for.
struct Site {
    double x, y;
    LonLat place;
};

// Least-squares affine fit of the places onto the marker positions, so each marker sits on its place's land.
Projection fitted(const std::vector<Site>& sites)
{
    // Builds the normal equations. s sums v·vᵀ and tx, ty sum v·x and v·y over every site, with v
    // = (lon, lat, 1).
    double s[3][3] = {}, tx[3] = {}, ty[3] = {};
    for (const auto& site : sites) {
        double v[3] = { site.place.lon, site.place.lat, 1 };
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                s[i][j] += v[i] * v[j];
            tx[i] += v[i] * site.x;
            ty[i] += v[i] * site.y;
        }
    }
    auto det = [](double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
            + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    double d = det(s);
    // A near-zero determinant means the places give no unique plane, so at least three places not
    // in one line are needed.
    if (std::fabs(d) < 1e-9)
        throw std::runtime_error("map anchors are all in a line");
    // Cramer's rule: each coefficient is the determinant of s with one column replaced by t,
    // divided by d. Columns 0, 1 and 2 yield the lon, lat and constant terms.
    auto solve = [&](const double t[3], int column) {
        double m[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = j == column ? t[i] : s[i][j];
        return det(m) / d;
    };
    return { solve(tx, 0), solve(tx, 1), solve(tx, 2), solve(ty, 0), solve(ty, 1), solve(ty, 2), false };
}

// A view centred on a place at a fixed number of pixels per degree.
Projection centred(LonLat centre, double perLon, double perLat)
{
    // The centre lands on (480, 270). Latitude runs up the screen, so its y scale is negative. At
    // 300 px per degree of longitude, a place 1° east of the centre sits 300 px to the right.
    return { perLon, 0, kMapWidth / 2 - perLon * centre.lon, 0, -perLat, kMapHeight / 2 + perLat * centre.lat, false };
}

void tracePolygons(cairo_t* cr, const std::vector<Outline>& outlines, const Projection& project, double tension)
{
    // All outlines go into the current path, so the caller's single fill or stroke covers every
    // landmass. The point count passed is that of the roughened outline, which is the one
    // projected.
    for (const auto& traced : outlines) {
        Outline outline = roughened(traced);
        std::vector<double> xy;
        for (const auto& point : outline) {
            Pixel p = project(point);
            xy.push_back(p.x);
            xy.push_back(p.y);
        }
        smoothClosedPath(cr, xy.data(), static_cast<int>(outline.size()), tension);
    }
}

void paintSea(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, kMapWidth, kMapHeight);
    cairo_pattern_t* gradient = cairo_pattern_create_radial(480, 270, 100, 480, 270, 620);
    cairo_pattern_add_color_stop_rgb(gradient, 0, palette::sea.r, palette::sea.g, palette::sea.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, palette::seaDeep.r, palette::seaDeep.g, palette::seaDeep.b);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    // Little wave marks, in a loose grid.
    setColour(cr, palette::white, 0.45);
    cairo_set_line_width(cr, 1.6);
    // Fourteen rows of sixteen wave marks, 64 px apart, with odd rows shifted 32 px and each mark
    // jittered up to 24 px. Each mark is two 12 px arcs, stroked on its own.
    for (int row = 0; row < 14; ++row) {
        for (int column = 0; column < 16; ++column) {
            double x = column * 64 + (row % 2) * 32 + scatter(row * 16 + column, 7) * 24, y = row * 40 + 14;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 4, y - 4, x + 8, y - 4, x + 12, y);
            cairo_curve_to(cr, x + 16, y - 4, x + 20, y - 4, x + 24, y);
            cairo_stroke(cr);
        }
    }
}

// Land with a pale shallow-water rim, a soft inner shade and the ink coastline.
void paintLand(cairo_t* cr, const std::vector<Outline>& land, const Projection& project, double tension)
{
    // The land is traced twice because the stroke uses up the path. The 14 px pale stroke shows
    // only its outer 7 px once the land is filled over it, which makes the shallow-water rim.
    tracePolygons(cr, land, project, tension);
    setColour(cr, palette::sea.shade(0.45));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    tracePolygons(cr, land, project, tension);
    setColour(cr, palette::land);
    cairo_fill_preserve(cr);
    setColour(cr, palette::landDark);
    cairo_set_line_width(cr, 8);
    cairo_save(cr);
    // Clipping to the land keeps only the inner 4 px of the 8 px darker stroke, giving the inner
    // shade before the ink outline.
    cairo_clip_preserve(cr);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    ink(cr);
}

// Rivers in sea blue, kept inside the land.
void paintRivers(cairo_t* cr, const std::vector<Outline>& land, const Projection& project, double tension)
{
    // The clip to the land cuts off any part of a river course that runs out over the sea. All
    // rivers share one path and one 3 px stroke, and restore removes the clip.
    cairo_save(cr);
    tracePolygons(cr, land, project, tension);
    cairo_clip(cr);
    for (const auto& river : britishRivers()) {
        Outline course = roughened(river, false);
        for (size_t i = 0; i < course.size(); ++i) {
            Pixel p = project(course[i]);
            if (i == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
    }
    setColour(cr, palette::seaDeep);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void paintSeas(cairo_t* cr, const Projection& project)
{
    // Inland seas are painted over the land with tension 0.5, whatever the map's own tension.
    tracePolygons(cr, inlandSeas(), project, 0.5);
    setColour(cr, palette::sea);
    cairo_fill_preserve(cr);
    ink(cr);
}

// Hills and trees scattered over the land, away from the marker positions.
void paintScenery(cairo_t* cr, const std::vector<Outline>& land, const Projection& project,
    const std::vector<Pixel>& keepClear, double size)
{
    // The traced land path is used only for cairo_in_fill tests, and cairo_new_path discards it
    // before drawing.
    tracePolygons(cr, land, project, 0.5);
    std::vector<Pixel> spots;
    for (int i = 0; i < 400; ++i) {
        Pixel p { scatter(i, 5) * kMapWidth, scatter(i, 6) * kMapHeight };
        // A candidate is kept when it and three probes, 1.5 × size to the left and right and size
        // below, all lie on land. It must also be more than 34 px from every marker and more than
        // 8 × size from every spot already kept. At size 9, that means probes at ±13.5 px and
        // spots at least 72 px apart.
        bool clear = cairo_in_fill(cr, p.x, p.y) && cairo_in_fill(cr, p.x - size * 1.5, p.y)
            && cairo_in_fill(cr, p.x + size * 1.5, p.y) && cairo_in_fill(cr, p.x, p.y + size);
        for (const auto& k : keepClear)
            clear = clear && std::hypot(k.x - p.x, k.y - p.y) > 34;
        for (const auto& s : spots)
            clear = clear && std::hypot(s.x - p.x, s.y - p.y) > size * 8;
        if (clear)
            spots.push_back(p);
    }
    cairo_new_path(cr);
    for (size_t i = 0; i < spots.size(); ++i) {
        Pixel p = spots[i];
        // Every third spot is a hill drawn as an open chevron; the rest are trees.
        if (i % 3 == 0) {
            cairo_move_to(cr, p.x - size, p.y + size * 0.5);
            cairo_line_to(cr, p.x, p.y - size * 0.7);
            cairo_line_to(cr, p.x + size, p.y + size * 0.5);
            setColour(cr, palette::landDark.shade(-0.15));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else {
            circle(cr, p.x, p.y - size * 0.2, size * 0.55);
            fillAndInk(cr, palette::forest);
        }
    }
}

// A cream disc, a parchment star and a raspberry north needle sit at the given centre.
void compass(cairo_t* cr, double x, double y)
{
    circle(cr, x, y, 24);
    setColour(cr, palette::cream, 0.8);
    cairo_fill_preserve(cr);
    ink(cr);
    star(cr, x, y, 22, 5, 4);
    fillAndInk(cr, palette::parchment);
    cairo_move_to(cr, x, y - 22);
    cairo_line_to(cr, x + 5, y);
    cairo_line_to(cr, x - 5, y);
    cairo_close_path(cr);
    fillAndInk(cr, palette::raspberry);
}

// A 6 px parchment border around the map, with an ink rule just inside it.
void frame(cairo_t* cr)
{
    cairo_rectangle(cr, 3, 3, kMapWidth - 6, kMapHeight - 6);
    setColour(cr, palette::parchmentDark);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, 7, 7, kMapWidth - 14, kMapHeight - 14);
    ink(cr);
}

struct MapSpec {
    const char* path;
    Projection projection;
    std::vector<Pixel> markers;
    // Points at one of the function-local static outline sets, so it stays valid for as long as
    // the painters live.
    const std::vector<Outline>* land;
    double tension;
    double scenery;
};

// Every marker must stand on land; a coastline edit that leaves one at sea stops the build.
void checkMarkersOnLand(cairo_t* cr, const MapSpec& map)
{
    // Only the traced path is used here. cairo_new_path clears it afterwards, so the check draws
    // nothing.
    tracePolygons(cr, *map.land, map.projection, map.tension);
    for (const auto& marker : map.markers) {
        if (!cairo_in_fill(cr, marker.x, marker.y))
            throw std::runtime_error("the marker at " + std::to_string(static_cast<int>(marker.x)) + ", "
                + std::to_string(static_cast<int>(marker.y)) + " stands at sea");
    }
    cairo_new_path(cr);
}

void paintMap(const Canvas& canvas, const MapSpec& map)
{
    cairo_t* cr = canvas.cr();
    paintSea(cr);
    paintLand(cr, *map.land, map.projection, map.tension);
    paintSeas(cr, map.projection);
    // The land set is compared by address. Europe and the world use combined copies, so only maps
    // whose land is britishIsles() itself get rivers.
    if (map.land == &britishIsles())
        paintRivers(cr, *map.land, map.projection, map.tension);
    // The check runs after the land is painted, so a failing marker throws partway through
    // painting.
    checkMarkersOnLand(cr, map);
    paintScenery(cr, *map.land, map.projection, map.markers, map.scenery);
    compass(cr, 60, 478);
    frame(cr);
}

const std::vector<Outline>& europeAndBritain()
{
    // Built once on first call, with the European outlines first and the British Isles appended
    // after them.
    static const std::vector<Outline> land = [] {
        std::vector<Outline> all = europeanLand();
        all.insert(all.end(), britishIsles().begin(), britishIsles().end());
        return all;
    }();
    return land;
}

const std::vector<Outline>& worldAndBritain()
{
    static const std::vector<Outline> land = [] {
        std::vector<Outline> all = worldLand();
        all.insert(all.end(), britishIsles().begin(), britishIsles().end());
        return all;
    }();
    return land;
}

std::vector<Pixel> positions(const std::vector<Site>& sites)
{
    std::vector<Pixel> out;
    for (const auto& site : sites)
        out.push_back({ site.x, site.y });
    return out;
}

MapSpec regional(const char* path, const std::vector<Site>& sites)
{
    // Regional maps fit their projection to their own markers, with tension 0.5 and scenery size
    // 9.
    return { path, fitted(sites), positions(sites), &britishIsles(), 0.5, 9 };
}

MapSpec emptyRegion(const char* path, LonLat centre)
{
    // Maps without markers get a fixed 300 px per degree of longitude and 500 px per degree of
    // latitude, centred on the given place.
    return { path, centred(centre, 300, 500), {}, &britishIsles(), 0.5, 9 };
}

std::vector<MapSpec> allMaps()
{
    // Mercator world with Europe's marker over Europe.
    Projection world { 2.34, 0, 470 - 2.34 * 10, 0, -2.34, 0, true };
    // x = 2.34 × lon + 446.6, so longitude 10 maps to x = 470. With cy still 0, (10, 50) projects
    // to y ≈ −135.5, and setting cy to 240 minus that, about 375.5, moves it to y = 240 under the
    // world marker.
    world.cy = 240 - world({ 10, 50 }).y;
    // Europe and Britain: fitted on the link markers' countries and regions.
    std::vector<Site> europe = { { 205, 180, { -2, 54 } }, { 245, 290, { 2.5, 46.5 } }, { 345, 210, { 10, 51 } } };
    std::vector<Site> britain = { { 670, 160, { -4.2, 56.5 } }, { 705, 90, { -3, 57.3 } }, { 765, 290, { -2, 54.3 } },
        { 680, 20, { -4.1, 57.95 } }, { 690, 360, { -3.7, 52.9 } }, { 845, 380, { 0.6, 52.5 } },
        { 635, 85, { -5.5, 57.5 } }, { 685, 410, { -3.6, 51.8 } }, { 735, 225, { -3, 55.3 } },
        { 825, 455, { 0, 51.3 } }, { 685, 485, { -4, 50.6 } }, { 775, 385, { -1.6, 52.6 } } };
    // Scenery sizes grow from 5 on the world to 6 on Europe and 7 on Great Britain, and regions
    // use 9.
    std::vector<MapSpec> maps = {
        { "img/maps/world.png", world, { { 470, 240 } }, &worldAndBritain(), 0.5, 5 },
        { "img/maps/europe.png", fitted(europe), positions(europe), &europeAndBritain(), 0.5, 6 },
        { "img/maps/great_britain.png", fitted(britain), positions(britain), &britishIsles(), 0.5, 7 },
        regional("img/maps/gb_n_scotland_orkneys.png",
            { { 310, 430, { -4.68, 58.5 } }, { 365, 460, { -4.63, 58.43 } }, { 475, 480, { -4.4, 58.4 } },
                { 660, 380, { -3.38, 58.585 } }, { 680, 250, { -3.28, 58.85 } }, { 700, 145, { -3.22, 59.02 } },
                { 690, 460, { -3.15, 58.38 } } }),
        regional("img/maps/gb_nw_scotland.png",
            { { 290, 100, { -6.85, 57.85 } }, { 415, 275, { -6.43, 57.47 } }, { 175, 275, { -7.3, 57.6 } },
                { 150, 470, { -7.35, 57.25 } }, { 565, 365, { -5.82, 57.43 } }, { 335, 375, { -6.72, 57.4 } },
                { 600, 285, { -5.6, 57.6 } }, { 610, 480, { -5.55, 57.2 } } }),
        regional("img/maps/gb_e_scotland.png",
            { { 150, 250, { -4.48, 57.33 } }, { 110, 400, { -4.68, 57.14 } }, { 550, 160, { -3.13, 57.45 } },
                { 750, 305, { -2.07, 57.37 } }, { 405, 155, { -3.72, 57.55 } }, { 660, 190, { -2.8, 57.4 } },
                { 630, 460, { -2.67, 56.81 } } }),
        regional("img/maps/gb_cen_scotland.png",
            { { 340, 110, { -5.1, 56.82 } }, { 920, 335, { -2.8, 56.34 } }, { 100, 230, { -5.98, 56.48 } },
                { 345, 345, { -4.38, 56.18 } }, { 600, 230, { -4.1, 56.52 } }, { 785, 285, { -3.4, 56.42 } },
                { 580, 160, { -4.3, 56.69 } }, { 820, 525, { -3.19, 55.95 } } }),
        regional("img/maps/gb_scotland_border.png",
            { { 755, 245, { -2.58, 55.23 } }, { 205, 360, { -4.4, 55.05 } }, { 460, 100, { -3.32, 55.6 } },
                { 280, 420, { -3.97, 54.94 } }, { 860, 250, { -1.93, 55.42 } }, { 205, 245, { -4.38, 55.25 } },
                { 605, 425, { -2.9, 54.9 } } }),
        regional("img/maps/gb_n_england.png",
            { { 375, 275, { -2.2, 54.3 } }, { 50, 155, { -3.1, 54.5 } }, { 120, 370, { -2.8, 54.05 } },
                { 505, 105, { -1.55, 54.52 } }, { 630, 205, { -0.78, 54.25 } }, { 650, 305, { -1.08, 53.96 } },
                { 460, 360, { -1.54, 53.99 } }, { 275, 520, { -2.24, 53.48 } } }),
        regional("img/maps/gb_n_wales.png",
            { { 790, 150, { -2.89, 53.19 } }, { 505, 120, { -3.73, 53.29 } }, { 480, 270, { -3.94, 52.99 } },
                { 400, 185, { -4.06, 53.18 } }, { 500, 425, { -3.85, 52.59 } }, { 790, 370, { -2.75, 52.71 } },
                { 450, 215, { -4.0, 53.08 } }, { 800, 470, { -2.72, 52.37 } } }),
        regional("img/maps/gb_s_wales.png",
            { { 170, 280, { -5.03, 51.71 } }, { 135, 220, { -5.15, 51.82 } }, { 670, 400, { -3.18, 51.48 } },
                { 630, 235, { -3.39, 51.95 } }, { 450, 60, { -3.93, 52.22 } }, { 850, 440, { -2.59, 51.45 } },
                { 910, 260, { -2.25, 51.83 } }, { 820, 120, { -2.72, 52.06 } }, { 925, 100, { -2.33, 52.11 } } }),
        emptyRegion("img/maps/gb_ne_england.png", { -1.5, 54.8 }),
        emptyRegion("img/maps/gb_se_england.png", { 0.3, 51.3 }),
        emptyRegion("img/maps/gb_sw_england.png", { -4.2, 50.6 }),
        emptyRegion("img/maps/gb_cen_england.png", { -1.6, 52.5 }),
    };
    return maps;
}

} // namespace

void addMaps(Catalogue& catalogue)
{
    // Each painter captures its spec by value, so it outlives the vector returned by allMaps,
    // whose land pointers refer to the static outline sets.
    for (auto& map : allMaps()) {
        catalogue.push_back({ map.path, static_cast<int>(kMapWidth), static_cast<int>(kMapHeight),
            [map](const Canvas& canvas) { paintMap(canvas, map); } });
    }
}

} // namespace assetgen
