/*
 * Fills the Agency table with twelve agency rows, ids 0 to 11, each from one add call in the
 * column order given below; init clears the list and reruns this, so rows never pile up.
 */
#include "game/tables/AgencyTable.h"

namespace maid {

// In every row the minimum age and level do not exceed the maximum, e.g. row 0 takes ages 18 to 24
// and levels 1 to 2.
void AgencyTable::addRows()
{
    // id, name, regionId, minAge, maxAge, minLevel, maxLevel, specialism1Id, specialism2Id, specialism3Id, iconId
    add(0, "École d'écarlate Rose", 4, 18, 24, 1, 2, 6, 4, 2, 10);
    add(1, "École des Beaux Lys", 4, 16, 22, 2, 3, 4, 5, 7, 7);
    add(2, "École des Champs Émeraude", 4, 21, 28, 2, 4, 8, 9, 11, 3);
    add(3, "Mannings All Girls Academy", 0, 16, 22, 1, 2, 2, 8, 6, 5);
    add(4, "Hardy Recruitment", 0, 21, 32, 2, 3, 5, 7, 23, 4);
    add(5, "Lancers School for Young Ladies", 0, 18, 25, 2, 4, 11, 21, 14, 1);
    add(6, "Fluss der Loyalität", 5, 21, 27, 1, 2, 6, 5, 21, 9);
    add(7, "Gärten des Berges", 5, 21, 26, 2, 3, 4, 10, 7, 8);
    add(8, "Damen Militärschule", 5, 24, 28, 2, 4, 24, 19, 18, 12);
    add(9, "Servantes International Privé", 8, 25, 30, 2, 5, 13, 21, 20, 11);
    add(10, "Confidentiel Personell Privé", 8, 26, 31, 2, 5, 12, 23, 22, 2);
    add(11, "Kunden von Prestige", 8, 24, 32, 2, 5, 9, 16, 17, 6);
}

} // namespace maid
