/*
 * Lists the image files that other tables refer to by asset id, each with a display name and a
 * path under img/. Rows are grouped by use: agency shields, hair, maps, estate icons, crosses,
 * arrows, map status marks, task icons and character portraits. Row 0 has an empty path, and other
 * tables put 0 where they name no asset, as in the None rows of Estate Task and Map and in the
 * Special task's crossId.
 */
#include "game/tables/AssetTable.h"

namespace maid {

void AssetTable::addRows()
{
    // id, name, path
    add(0, "None", "");
    // Ids 1 to 12 are the agency shields: each Agency row's iconId is one of them, e.g. Agency 0
    // uses 10, the rose shield.
    add(1, "Shield Icon Cooking", "img/icon/shield_icon_cooking.png");
    add(2, "Shiled Icon CPP", "img/icon/shield_icon_cpp.png");
    add(3, "Shield Icon Emerald", "img/icon/shield_icon_emerald.png");
    add(4, "Shield Icon HR", "img/icon/shield_icon_hr.png");
    add(5, "Shield Icon Book", "img/icon/shield_icon_book.png");
    add(6, "Shield Icon KVP", "img/icon/shield_icon_kvp.png");
    add(7, "Shield Icon Lilly", "img/icon/shield_icon_lilly.png");
    add(8, "Shield Icon Mountain", "img/icon/shield_icon_mountain.png");
    add(9, "Shield Icon River", "img/icon/shield_icon_river.png");
    add(10, "Shield Icon Rose", "img/icon/shield_icon_rose.png");
    add(11, "Shield Icon SIP", "img/icon/shield_icon_sip.png");
    add(12, "Shield Icon Tank", "img/icon/shield_icon_tank.png");
    add(13, "Shield Question", "img/icon/shield_question.png");
    // Three light brown hair images; their file names end in the Hair Type paths short, long and
    // ponytail.
    add(14, "Hair Lightbrown Short", "img/hair/hair_lightbrown_short.png");
    add(15, "Hair Lightbrown Long", "img/hair/hair_lightbrown_long.png");
    add(16, "Hair Lightbrown Pony Tail", "img/hair/hair_lightbrown_ponytail.png");
    // World, Europe and Great Britain maps: Map rows 1, 2 and 3 use assets 17, 19 and 20, and 18
    // is the marker image.
    add(17, "Map World", "img/maps/world.png");
    add(18, "Map Marker", "img/maps/marker.png");
    add(19, "Map Europe", "img/maps/europe.png");
    add(20, "Map Great Britain", "img/maps/great_britain.png");
    // Estate icons 21 to 32; every Estate Type iconId falls in this range, and Workshop and
    // Research Lab reuse the Cafe and Office icons.
    add(21, "Estate Icon Cafe", "img/icon/estate_icon_cafe.png");
    add(22, "Estate Icon Corporate Office", "img/icon/estate_icon_corporate_office.png");
    add(23, "Estate Icon Estate", "img/icon/estate_icon_estate.png");
    add(24, "Estate Icon Farm", "img/icon/estate_icon_farm.png");
    add(25, "Estate Icon Garden", "img/icon/estate_icon_garden.png");
    add(26, "Estate Icon Mansion", "img/icon/estate_icon_mansion.png");
    add(27, "Estate Icon Military Depot", "img/icon/estate_icon_military_depot.png");
    add(28, "Estate Icon Office", "img/icon/estate_icon_office.png");
    add(29, "Estate Icon Restaurant", "img/icon/estate_icon_restaurant.png");
    add(30, "Estate Icon Security Firm", "img/icon/estate_icon_securityfirm.png");
    add(31, "Estate Icon Tank Depot", "img/icon/estate_icon_tank_depot.png");
    add(32, "Estate Icon Household", "img/icon/estate_icon_household.png");
    // Regional maps that Map rows 4 onward use as assetId, e.g. Map 4 uses 33; there is no asset
    // 43, so getRow(43) returns null.
    add(33, "Map GB Central Scotland", "img/maps/gb_cen_scotland.png");
    add(34, "Map GB East Scotland", "img/maps/gb_e_scotland.png");
    add(35, "Map GB North England", "img/maps/gb_n_england.png");
    add(36, "Map GB North Wales", "img/maps/gb_n_wales.png");
    add(37, "Map GB North East England", "img/maps/gb_ne_england.png");
    add(38, "Map GB North West Scotland", "img/maps/gb_nw_scotland.png");
    add(39, "Map GB South Wales", "img/maps/gb_s_wales.png");
    add(40, "Map GB Scotland Border", "img/maps/gb_scotland_border.png");
    add(41, "Map GB South East England", "img/maps/gb_se_england.png");
    add(42, "Map GB South West England", "img/maps/gb_sw_england.png");
    add(44, "Map GB Scotland Orkneys", "img/maps/gb_n_scotland_orkneys.png");
    add(45, "Map GB Central England", "img/maps/gb_cen_england.png");
    // Crosses 46 to 50 are the Estate Task crossIds, e.g. Gardening uses 46.
    add(46, "Cross Green", "img/icon/cross/cross_green.png");
    add(47, "Cross Pink", "img/icon/cross/cross_pink.png");
    add(48, "Cross Orange", "img/icon/cross/cross_orange.png");
    add(49, "Cross Blue", "img/icon/cross/cross_blue.png");
    add(50, "Cross Yellow", "img/icon/cross/cross_yellow.png");
    // Arrows in low, medium and high steps down and up, plus a balanced one.
    add(51, "Arrow Down Low", "img/icon/arrow/arrow_down_low.png");
    add(52, "Arrow Down Medium", "img/icon/arrow/arrow_down_med.png");
    add(53, "Arrow Down High", "img/icon/arrow/arrow_down_high.png");
    add(54, "Arrow Up Low", "img/icon/arrow/arrow_up_low.png");
    add(55, "Arrow Up Medium", "img/icon/arrow/arrow_up_med.png");
    add(56, "Arrow Up High", "img/icon/arrow/arrow_up_high.png");
    add(57, "Arrow Balanced", "img/icon/arrow/arrow_balanced.png");
    add(58, "Map Status Owned", "img/maps/owned.png");
    add(59, "Map Status For Sale", "img/maps/for_sale.png");
    // Task icons 60 to 65 are the Estate Task iconIds, e.g. Special uses 65.
    add(60, "Task Icon Security", "img/icon/task_security.png");
    add(61, "Task Icon Finance", "img/icon/task_finance.png");
    add(62, "Task Icon Service", "img/icon/task_service.png");
    add(63, "Task Icon Gardening", "img/icon/task_gardening.png");
    add(64, "Task Icon Cooking", "img/icon/task_cooking.png");
    add(65, "Task Icon Special", "img/icon/task_special.png");
    // Portraits 66 to 69 are the Character artworkIds: the Young Inheritor uses 66, the Retiring
    // Millionaire 68, the Inventor 67 and the Fallen Magnate 69.
    add(66, "Character Young Boy", "img/character/young_boy.png");
    add(67, "Character Young Girl", "img/character/young_girl.png");
    add(68, "Character Old Man", "img/character/old_man.png");
    add(69, "Character Old Lady", "img/character/old_lady.png");
}

} // namespace maid
