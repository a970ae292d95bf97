// The map marker: icon and badge for each kind of location (link, owned estate, site for
// sale, neither), its place on the map, and the action run with the marker on a press.
#include "game/ui/MapMarkerUI.h"

#include "game/dbvos/AssetRow.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/support/ContentIds.h"

#include "TableComponentFixture.h"

namespace maid::test {
namespace {

constexpr int32_t GREAT_BRITAIN = 2; // opens the map of Great Britain
constexpr int32_t FRANCE = 3; // neither a link nor an estate site
// An estate type row id, used to retype an owned estate.
constexpr int32_t HOUSE_HOLD = 12;
// The asset id whose path should be the icon of the owned CARDIFF estate.
constexpr int32_t OFFICE_ICON = 28;

// Each test starts a game; the marker is a fresh one that setupMarker has not yet touched.
class MapMarkerUITest : public TableComponentFixture {
protected:
    void SetUp() override
    {
        TableComponentFixture::SetUp();
        startGame();
    }

    std::shared_ptr<MapLocationRow> site(int32_t id) const { return Main::dbvos->MAP_LOCATION->getRowCast(id); }

    std::shared_ptr<MapMarkerUI> marker = std::make_shared<MapMarkerUI>();
};

TEST_F(MapMarkerUITest, EachKindOfLocationShowsItsIconAndBadge)
{
    enum class Badge { None, Owned, ForSale };
    struct Case {
        const char* name;
        int32_t siteId;
        std::function<void()> own;
        std::function<std::string()> iconPath;
        Badge badge;
    };
    // The cases run in order in one game, so purchases carry over between them. No case buys HOY,
    // so it stays for sale. The last case shows that an owned estate's icon follows the estate's
    // current type, not the site's.
    const Case cases[] = {
        { "link", GREAT_BRITAIN, [] {}, [] { return std::string("img/maps/marker.png"); }, Badge::None },
        { "for sale", HOY, [] {}, [] { return std::string("img/icon/estate_icon_household.png"); }, Badge::ForSale },
        { "owned", CARDIFF, [this] { buyEstate(CARDIFF); }, [] { return Main::getAsset(OFFICE_ICON)->path; },
            Badge::Owned },
        { "owned as another type", DAWYCK,
            [this] { buyEstate(DAWYCK)->setEstateType(Main::dbvos->ESTATE_TYPE->getRowCast(HOUSE_HOLD)); },
            [] { return std::string("img/icon/estate_icon_household.png"); }, Badge::Owned },
    };
    for (const auto& c : cases) {
        c.own();
        auto location = site(c.siteId);
        // A new marker for each case means no icon or badge is left over from the previous setup.
        marker = std::make_shared<MapMarkerUI>();
        // A null action is passed because these cases never press the marker.
        marker->setupMarker(location, nullptr);

        EXPECT_EQ(marker->location, location) << c.name;
        EXPECT_EQ(marker->iconPath, c.iconPath()) << c.name;
        EXPECT_TRUE(shows(*marker->iconBitmap, c.iconPath())) << c.name;
        EXPECT_TRUE(shows(*marker->buttonBitmap, "img/button/button_circle_up.png")) << c.name;
        EXPECT_EQ(marker->artwork->x(), location->x) << c.name;
        EXPECT_EQ(marker->artwork->y(), location->y) << c.name;

        auto& badge = *marker->statusBitmap;
        EXPECT_EQ(badge.visible(), c.badge != Badge::None) << c.name;
        if (c.badge == Badge::None)
            continue;
        EXPECT_TRUE(shows(badge, c.badge == Badge::Owned ? "img/maps/owned.png" : "img/maps/for_sale.png")) << c.name;
        // The badge must be centred near (15, 15) in the marker, with half a pixel allowed for
        // rounding.
        EXPECT_NEAR(badge.x() + badge.width() / 2, 15, 0.5) << c.name;
        EXPECT_NEAR(badge.y() + badge.height() / 2, 15, 0.5) << c.name;
        // The badge is the last child, so it draws above the face and icon.
        EXPECT_EQ(marker->artwork->getChildAt(marker->artwork->numChildren() - 1), marker->statusBitmap) << c.name;
    }
}

TEST_F(MapMarkerUITest, ALocationWithNeitherLinkNorEstateShowsTheBareFace)
{
    // FRANCE is neither a link nor an estate site, so the icon path stays empty, the icon bitmap
    // gets no data and the badge stays hidden.
    marker->setupMarker(site(FRANCE), nullptr);
    EXPECT_EQ(marker->iconPath, "");
    EXPECT_EQ(marker->iconBitmap->bitmapData(), nullptr);
    EXPECT_FALSE(marker->statusBitmap->visible());
    EXPECT_TRUE(shows(*marker->buttonBitmap, "img/button/button_circle_up.png"));
}

TEST_F(MapMarkerUITest, APressRunsTheActionWithTheMarkerATenthOfASecondLater)
{
    std::vector<std::shared_ptr<MapMarkerUI>> pressed;
    marker->setupMarker(
        site(HOY), [&pressed](const Dynamic& payload) { pressed.push_back(payload.as<MapMarkerUI>()); });
    app.stage()->addChild(marker->artwork);
    auto location = site(HOY);
    // The marker's artwork sits at the location's coordinates, so a press there lands on it.
    app.press(location->x, location->y);
    // The action does not run at the press itself. After 0.15 s it runs exactly once, with the
    // marker itself as the payload.
    EXPECT_TRUE(pressed.empty());
    app.stepSeconds(0.15);
    ASSERT_EQ(pressed.size(), 1U);
    EXPECT_EQ(pressed[0], marker);
}

TEST_F(MapMarkerUITest, SetupRefusesANullLocationAndNeedsAnActiveGame)
{
    struct Case {
        std::function<void()> prepare;
        std::shared_ptr<MapLocationRow> location;
        const char* message;
    };
    // The cases run in order, and the second clears the active game. A null location is refused
    // first; with a real location, setup needs an active game to look up the estate.
    const Case cases[] = {
        { [] {}, nullptr, "Cannot setup a MapMarkerUI with a null location" },
        { [] { Main::saves->activeGame = nullptr; }, site(HOY),
            "Cannot find specified estate, no active game has been set." },
    };
    for (const auto& c : cases) {
        c.prepare();
        try {
            marker->setupMarker(c.location, nullptr);
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace maid::test
