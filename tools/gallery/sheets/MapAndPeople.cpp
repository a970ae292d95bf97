// The map's markers and information panel and the agency shields on one sheet; the maid
// rows, character portraits, heart and statistics lines on another.
#include "Gallery.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "game/dbvos/EstateTypeRow.h"
#include "game/dbvos/MapLocationRow.h"
#include "game/model/Estate.h"
#include "game/model/Maid.h"
#include "game/model/SaveGame.h"
#include "game/model/Saves.h"
#include "game/ui/CharacterUI.h"
#include "game/ui/CoreStatsUI.h"
#include "game/ui/HeartUI.h"
#include "game/ui/MaidRowUI.h"
#include "game/ui/MapInfoPanelUI.h"
#include "game/ui/MapMarkerUI.h"
#include "game/ui/ShieldUI.h"

namespace {

// Row ids for the MAP_LOCATION table, read through site.
constexpr int32_t GREAT_BRITAIN = 2;
constexpr int32_t FRANCE = 3;
constexpr int32_t HOY = 21;
constexpr int32_t CARDIFF = 72;

std::shared_ptr<maid::MapLocationRow> site(int32_t id) { return maid::Main::dbvos->MAP_LOCATION->getRowCast(id); }

// A lone estate set up at the site, with nullptr as setup's second argument.
std::shared_ptr<maid::Estate> estateAt(int32_t id)
{
    auto estate = std::make_shared<maid::Estate>();
    estate->setup(site(id), nullptr);
    return estate;
}

// Keeps, moves and attaches the component, returning it so that a setup call can be chained.
template <class Component>
std::shared_ptr<Component> put(gallery::Sheet& sheet, std::shared_ptr<Component> component, double x, double y)
{
    sheet.keep(component);
    component->move(x, y);
    sheet.canvas->addChild(component->artwork);
    return component;
}

// Markers read who owns a site when they are set up: a game of the sheet's own owns Cardiff
// meanwhile, and the game start-up left is put back afterwards.
class GameOwningCardiff {
public:
    // The previous active game is held before the new one replaces it; copying is deleted, so the
    // destructor restores it exactly once.
    GameOwningCardiff()
        : m_previous(maid::Main::saves->activeGame)
    {
        auto game = std::make_shared<maid::SaveGame>();
        owned = estateAt(CARDIFF);
        game->estates.push_back(owned);
        maid::Main::saves->activeGame = game;
    }
    ~GameOwningCardiff() { maid::Main::saves->activeGame = m_previous; }
    GameOwningCardiff(const GameOwningCardiff&) = delete;
    GameOwningCardiff& operator=(const GameOwningCardiff&) = delete;

    std::shared_ptr<maid::Estate> owned;

private:
    std::shared_ptr<maid::SaveGame> m_previous;
};

// Every maid gets the same birth week, 1100, and row 1 of the trait and work ethic tables; skills
// follow the order given, and an empty list gives none.
std::shared_ptr<maid::Maid> maidNamed(const std::string& name, int32_t home, std::vector<int32_t> skillIds)
{
    auto maid = std::make_shared<maid::Maid>();
    maid->name = name;
    maid->assignedLocationId = home;
    maid->birthDateInWeeks = 1100;
    for (int32_t id : skillIds)
        maid->skills.push_back(maid::Main::dbvos->SKILL->getRowCast(id));
    maid->trait1 = maid::Main::dbvos->PERSONALITY_TRAIT->getRowCast(1);
    maid->workEthic1 = maid::Main::dbvos->WORK_ETHIC->getRowCast(1);
    return maid;
}

} // namespace

GALLERY_SHEET("map")
{
    // Lives until the builder ends, so every marker and the owned-estate panel below are set up
    // while Cardiff is owned.
    GameOwningCardiff game;
    struct Marker {
        int32_t siteId;
        const char* caption;
    };
    // The markers sit 85 apart, at 45, 130, 215 and 300, and the pressed one comes next, at 385.
    double x = 45;
    for (auto [siteId, caption] : { Marker { GREAT_BRITAIN, "link to a map" }, Marker { HOY, "site for sale" },
             Marker { CARDIFF, "owned estate" }, Marker { FRANCE, "neither" } }) {
        auto marker = sheet.keep(std::make_shared<maid::MapMarkerUI>());
        marker->setupMarker(site(siteId), nullptr);
        put(sheet, marker, x, 70);
        sheet.caption(caption, x, 110);
        x += 85;
    }
    auto pressed = put(sheet, std::make_shared<maid::MapMarkerUI>(), x, 70);
    pressed->setupMarker(site(HOY), nullptr);
    // put has already moved the marker; this repeats the same position before downState.
    pressed->move(x, 70);
    pressed->downState();
    sheet.caption("pressed", x, 110);

    struct Shield {
        int32_t agencyId; // -1 for none
        bool hovered, disabled;
        const char* caption;
    };
    x = 500;
    for (auto [agencyId, hovered, disabled, caption] :
        { Shield { 0, false, false, "agency" }, Shield { 5, true, false, "agency, pointer over" },
            Shield { -1, false, false, "no agency" }, Shield { 8, false, true, "disabled" } }) {
        auto shield = put(sheet, std::make_shared<maid::ShieldUI>(), x, 90);
        // An agency id of -1 sets up the shield with nullptr.
        shield->setup(agencyId < 0 ? nullptr : maid::Main::dbvos->AGENCY->getRowCast(agencyId));
        if (hovered)
            shield->overState();
        if (disabled)
            shield->disable();
        sheet.caption(caption, x, 165);
        // The shields sit at 500, 625, 750 and 875.
        x += 125;
    }

    put(sheet, std::make_shared<maid::MapInfoPanelUI>(), 250, 330)->setupForSale(site(HOY));
    sheet.caption("panel: site for sale", 250, 430);
    put(sheet, std::make_shared<maid::MapInfoPanelUI>(), 710, 390)->setupForEstate(game.owned);
    sheet.caption("panel: owned estate", 710, 490);
}

GALLERY_SHEET("people")
{
    // Every row shows its maid against this one Hoy estate, so Beth, whose home is Cardiff, is
    // captioned as a transfer.
    auto hoy = estateAt(HOY);
    struct Row {
        std::shared_ptr<maid::Maid> maid;
        bool selected;
        const char* caption;
    };
    double y = 20;
    // Rows are 62 apart, at y 20, 82 and 144, each captioned 32 below its top.
    for (const auto& [shown, selected, caption] :
        { Row { maidNamed("Alice Archer", HOY, { 2, 6, 5 }), false, "works at the estate shown" },
            Row { maidNamed("Beth Baker", CARDIFF, { 4 }), false, "lives elsewhere: Transfer" },
            Row { maidNamed("Cora Cooper", HOY, {}), true, "selected, no skills" } }) {
        auto row = put(sheet, std::make_shared<maid::MaidRowUI>(), 105, y);
        row->setup();
        row->maid(shown).estate(hoy);
        if (selected)
            row->select();
        sheet.caption(caption, 480, y + 32);
        y += 62;
    }

    double x = 110;
    // The portraits sit at 110, 270 and 430, so the caption at 270 centres under the middle one.
    for (int32_t id : { 2, 3, 4 }) {
        auto portrait = put(sheet, std::make_shared<maid::CharacterUI>(), x, 330);
        portrait->setup(maid::Main::dbvos->CHARACTER->getRowCast(id));
        if (id == 4)
            portrait->disable();
        x += 160;
    }
    sheet.caption("character portraits (the last disabled)", 270, 450);

    put(sheet, std::make_shared<maid::HeartUI>(), 600, 330)->setup();
    sheet.caption("heart", 600, 370);

    // One stats line is never set up, and the other has a negative money value.
    put(sheet, std::make_shared<maid::CoreStatsUI>(), 660, 215);
    sheet.caption("statistics before setup", 790, 322);
    put(sheet, std::make_shared<maid::CoreStatsUI>(), 660, 360)->setup(5, 3, 4, -1234567.8);
    sheet.caption("money below zero", 790, 467);

    sheet.app.stepSeconds(1.5); // the meters slide and the skill dots pop in
}
