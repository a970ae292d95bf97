/*
 * Lists four characters after a None row, each with a portrait asset, title, description, starting
 * estate, money, income and shadow offset; ids start at 1, so id 0 finds nothing.
 */
#include "game/tables/CharacterTable.h"

namespace maid {

void CharacterTable::addRows()
{
    // id, name, artworkId, title, description, startingEstateId, startingMoney, baseIncome, shadowOffsetY
    add(1, "None", 0, "None", "None", 0, 0.0, 0.0, 0);
    // Each startingEstateId here (71, 55, 61, 72) is the id of a Map Location row, e.g. 71 is
    // Brides Bay, and none is an Estate Type id.
    add(2, "Young Inheritor", 66, "The Young Inheritor",
        "Days after hearing of your Grand Father’s death, you have been summoned from your school to find that you’ve "
        "inherited a large estate by the sea.",
        71, 11150000.0, 5000.0, 65);
    add(3, "Retiring Millionaire", 68, "The Retiring Millionaire",
        "Upon selling your business, and making millions in the process, its time to refocus on that favourite pastime "
        "of yours, and staff up your wealthy estate.",
        55, 4350000.0, 1500.0, 87);
    add(4, "Inventor", 67, "The Inventor",
        "Finally, your fortunes have turned. Your inventions have been licensed and are in mass production. It’s time "
        "to bring in a little support to grow the estate.",
        61, 1150000.0, 50000.0, 65);
    add(5, "Fallen Magnate", 69, "The Fallen Magnate",
        "After losing a lengthy legal battle and several property seizures, you feel betrayed by your staff and "
        "companies. Time to find some loyalty and a fresh start.",
        72, 2150000.0, 5000.0, 78);
}

} // namespace maid
