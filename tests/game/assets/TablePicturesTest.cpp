// Every picture the content tables, the figure renderers' path templates and the interface can name is packaged.
#include "PackagedAssets.h"

#include "game/dbvos/DBVOsModel.h"

#include <gtest/gtest.h>

namespace {

// The template with every "{type}" and then every "{colour}" replaced, as the renderers build a layer's path.
std::string fillTemplate(std::string path, const std::string& type, const std::string& colour)
{
    // The search resumes after the word just inserted, so a word that contains its own placeholder
    // is not replaced again. For example, "a/{type}_{colour}.png" with "long" and "red" gives
    // "a/long_red.png".
    for (auto [placeholder, word] :
        { std::pair<std::string, std::string> { "{type}", type }, { "{colour}", colour } }) {
        for (size_t at = path.find(placeholder); at != std::string::npos; at = path.find(placeholder, at + word.size()))
            path.replace(at, placeholder.size(), word);
    }
    return path;
}

// Each generic row is downcast to Row, and a row of any other type becomes a null pointer.
template <class Row, class Table> std::vector<std::shared_ptr<Row>> rowsOf(const Table& table)
{
    std::vector<std::shared_ptr<Row>> rows;
    for (const auto& row : table->get_rowList())
        rows.push_back(std::dynamic_pointer_cast<Row>(row));
    return rows;
}

// Types form the outer loop, so there is one path per type and colour pair, and the count is types
// times colours.
template <class TypeRow, class ColourRow, class TypeTable, class ColourTable>
std::vector<std::string> layerPaths(const std::string& pathTemplate, const TypeTable& types, const ColourTable& colours)
{
    std::vector<std::string> paths;
    for (const auto& type : rowsOf<TypeRow>(types))
        for (const auto& colour : rowsOf<ColourRow>(colours))
            paths.push_back(fillTemplate(pathTemplate, type->path, colour->path));
    return paths;
}

// EXPECT rather than ASSERT, so every missing picture is reported and not only the first.
void expectPackaged(const std::vector<std::string>& paths)
{
    for (const auto& path : paths)
        EXPECT_TRUE(maid::test::isPackagedPicture(path)) << path << " is not packaged";
}

TEST(TablePictures, EveryAssetRowNamesAPackagedPicture)
{
    auto dbvos = maid::DBVOsModel::create();
    std::vector<std::string> paths;
    // Rows with an empty path are skipped; the exact count then fails if the table gains or loses
    // a picture row.
    for (const auto& asset : rowsOf<maid::AssetRow>(dbvos->ASSET)) {
        if (!asset->path.empty())
            paths.push_back(asset->path);
    }
    EXPECT_EQ(paths.size(), 68u) << "every asset row but \"None\" names a picture";
    expectPackaged(paths);
}

TEST(TablePictures, HairTemplateGivesAPictureForEveryTypeAndColour)
{
    auto dbvos = maid::DBVOsModel::create();
    // Row 0 of the string constants is taken as the hair template, and row 1 is the outfit
    // template below.
    auto hair = layerPaths<maid::HairTypeRow, maid::HairColourRow>(
        dbvos->STRING_CONSTANT->getRowCast(0)->value, dbvos->HAIR_TYPE, dbvos->HAIR_COLOUR);
    EXPECT_EQ(hair.size(), 36u);
    expectPackaged(hair);
}

TEST(TablePictures, OutfitTemplateGivesAPictureForEveryTypeAndColour)
{
    auto dbvos = maid::DBVOsModel::create();
    auto outfits = layerPaths<maid::OutfitTypeRow, maid::OutfitColourRow>(
        dbvos->STRING_CONSTANT->getRowCast(1)->value, dbvos->OUTFIT_TYPE, dbvos->OUTFIT_COLOUR);
    EXPECT_EQ(outfits.size(), 15u) << "three outfit types, the undergarment among them, in five colours";
    expectPackaged(outfits);
}

TEST(TablePictures, EveryPictureTheInterfaceNamesIsPackaged)
{
    std::vector<std::string> wanted = { "img/skin/skin_pale.png", "img/diagonal_fill.png", "img/message_box.png",
        "img/title_box_wide.png", "img/panel_box_medium.png", "img/button/toggle_on.png", "img/button/toggle_off.png",
        "img/hiring/warmth_meter.png", "img/hiring/efficiency_meter.png", "img/hiring/efficiency_meter_small.png",
        "img/icon/slider_position.png", "img/icon/slider_position_small.png", "img/icon/heart_icon.png",
        "img/icon/heart_icon_large.png", "img/icon/credit-card-green.png", "img/icon/home.png" };
    // The backgrounds, icons and button states are listed by stem and expanded into full paths:
    // six stems in three states make 18 button pictures, and the whole list holds 47.
    for (const char* background : { "title_screen", "quenmoor", "pause", "estate", "plain", "hiring_screen" })
        wanted.push_back(std::string("img/background/background_") + background + ".png");
    for (const char* icon : { "back", "forward", "settings", "hiring", "esatelist", "map" })
        wanted.push_back(std::string("img/icon/button_icon_") + icon + ".png");
    for (const char* stem :
        { "button_plain", "button_toggle", "button_circle", "button_select", "button_short_select", "button_shield" }) {
        for (const char* state : { "_up", "_over", "_down" })
            wanted.push_back(std::string("img/button/") + stem + state + ".png");
    }
    // Only the shield button has a disabled picture.
    wanted.push_back("img/button/button_shield_disabled.png");

    expectPackaged(wanted);
}

} // namespace
