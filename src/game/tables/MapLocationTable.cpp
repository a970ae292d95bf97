/*
 * Lists the markers placed on the maps of the Map table and what each one opens. The rows form a
 * tree: a marker with a nonzero linkId leads to the Map of that id, and a marker with linkId 0 is
 * a place holding an estate of type estateId. For example, Europe (1) sits on map 1 and links to
 * map 2, where Great Britain (2) links to map 3, whose region markers link on to the regional
 * maps.
 */
#include "game/tables/MapLocationTable.h"

namespace maid {

void MapLocationTable::addRows()
{
    // id, name, mapId, x, y, linkId, estateId
    add(0, "None", 0, 0, 0, 0, 0);
    // linkId is a Map id, here 2, the Europe map; 0 means the marker opens no map.
    add(1, "Europe", 1, 470, 240, 2, 0);
    add(2, "Great Britain", 2, 205, 180, 3, 0);
    // France and Germany have linkId 0 and estateId 0, so they neither open a map nor hold an
    // estate.
    add(3, "France", 2, 245, 290, 0, 0);
    add(4, "Germany", 2, 345, 210, 0, 0);
    // Region markers on map 3: each linkId is the Map id of that region, e.g. 4 is GB Central
    // Scotland.
    add(5, "Central Scotland", 3, 670, 160, 4, 0);
    add(6, "East Scotland", 3, 705, 90, 5, 0);
    add(7, "North England", 3, 765, 290, 6, 0);
    add(8, "Scotland and Orkneys", 3, 680, 20, 7, 0);
    add(9, "North Wales", 3, 690, 360, 8, 0);
    add(10, "North East England", 3, 845, 380, 9, 0);
    add(11, "North West Scotland", 3, 635, 85, 10, 0);
    add(12, "South Wales", 3, 685, 410, 11, 0);
    add(13, "Scotland Border", 3, 735, 225, 12, 0);
    add(14, "South East England", 3, 825, 455, 13, 0);
    add(15, "South West England", 3, 685, 485, 14, 0);
    // Map has no ids 15 or 16, so Central England links to 17.
    add(16, "Central England", 3, 775, 385, 17, 0);
    // From here on, each row is a place on a regional map with linkId 0; rows are grouped by
    // mapId, and most hold estate type 12, House Hold.
    add(17, "Loch Eriboll", 7, 310, 430, 0, 12);
    add(18, "Loch Hope", 7, 365, 460, 0, 12);
    add(19, "Loch Loyal", 7, 475, 480, 0, 12);
    add(20, "Castletown", 7, 660, 380, 0, 12);
    add(21, "Hoy", 7, 680, 250, 0, 12);
    add(22, "Loch of Harray", 7, 700, 145, 0, 12);
    add(23, "Loch of Yarrows", 7, 690, 460, 0, 12);
    add(24, "Harris", 10, 290, 100, 0, 12);
    add(25, "Edinbane", 10, 415, 275, 0, 12);
    add(26, "North Uist", 10, 175, 275, 0, 12);
    add(27, "South Uist", 10, 150, 470, 0, 12);
    add(28, "Applecross", 10, 565, 365, 0, 12);
    add(29, "Ollisdal", 10, 335, 375, 0, 12);
    add(30, "Loch Torridon", 10, 600, 285, 0, 12);
    add(31, "Glenmore", 10, 610, 480, 0, 12);
    add(32, "Drumnadrochit", 5, 150, 250, 0, 12);
    // estateId 7 is the Military Depot estate type; Fort William uses it too.
    add(33, "Fort Augustus", 5, 110, 400, 0, 7);
    add(34, "Dufftown", 5, 550, 160, 0, 12);
    add(35, "Ellon", 5, 750, 305, 0, 12);
    add(36, "Farnaway Forest", 5, 405, 155, 0, 12);
    add(37, "Kirkney Woods", 5, 660, 190, 0, 12);
    add(38, "Edzell Castle", 5, 630, 460, 0, 12);
    add(39, "Fort William", 4, 340, 110, 0, 7);
    add(40, "St Andrews", 4, 920, 335, 0, 12);
    add(41, "Sound of Mull", 4, 100, 230, 0, 12);
    add(42, "Aberfoyle", 4, 345, 345, 0, 12);
    add(43, "Loch Fay", 4, 600, 230, 0, 12);
    add(44, "Scone", 4, 785, 285, 0, 12);
    add(45, "Loch Rannoch", 4, 580, 160, 0, 12);
    add(46, "Edinburgh", 4, 820, 525, 0, 12);
    add(47, "Kilder Forest", 12, 755, 245, 0, 12);
    add(48, "Galloway", 12, 205, 360, 0, 12);
    // Estate type 2, Garden Estate, as is Snowdonia Gardens.
    add(49, "Dawyck Botanic Garden", 12, 460, 100, 0, 2);
    add(50, "Threave", 12, 280, 420, 0, 12);
    add(51, "Eslington", 12, 860, 250, 0, 12);
    add(52, "Loch Doon", 12, 205, 245, 0, 12);
    add(53, "River Eden", 12, 605, 425, 0, 12);
    add(54, "Hawes Forest", 6, 375, 275, 0, 12);
    add(55, "Lake District", 6, 50, 155, 0, 12);
    add(56, "Lancaster", 6, 120, 370, 0, 12);
    add(57, "Darlington", 6, 505, 105, 0, 12);
    add(58, "Pickering", 6, 630, 205, 0, 12);
    add(59, "York", 6, 650, 305, 0, 12);
    add(60, "Harrogate", 6, 460, 360, 0, 12);
    add(61, "Manchester", 6, 275, 520, 0, 12);
    add(62, "Chester", 8, 790, 150, 0, 12);
    add(63, "Colwyn Bay", 8, 505, 120, 0, 12);
    add(64, "Blaenau Ffestiniog", 8, 480, 270, 0, 12);
    add(65, "Bethesda", 8, 400, 185, 0, 12);
    add(66, "Machynlleth", 8, 500, 425, 0, 12);
    add(67, "Shrewsbury", 8, 790, 370, 0, 12);
    add(68, "Snowdonia Gardens", 8, 450, 215, 0, 2);
    add(69, "Ludlow", 8, 800, 470, 0, 12);
    add(70, "Milford Haven", 11, 170, 280, 0, 12);
    add(71, "Brides Bay", 11, 135, 220, 0, 12);
    // Estate types 3 Office, 14 Security Firm (Tuffley) and 6 Estate (Great Malvern) appear once
    // each here.
    add(72, "Cardiff", 11, 670, 400, 0, 3);
    add(73, "Brecon", 11, 630, 235, 0, 12);
    add(74, "Tregaron", 11, 450, 60, 0, 12);
    add(75, "Bristol", 11, 850, 440, 0, 12);
    add(76, "Tuffley", 11, 910, 260, 0, 14);
    add(77, "Hereford", 11, 820, 120, 0, 12);
    add(78, "Great Malvern", 11, 925, 100, 0, 6);
}

} // namespace maid
