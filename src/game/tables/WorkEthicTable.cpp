/*
 * Fills the work-ethic table with three groups of thirteen rows. Their groupId values 0, 1 and 2
 * match the ids of the three rows in the work-ethic group table.
 */
#include "game/tables/WorkEthicTable.h"

namespace maid {

void WorkEthicTable::addRows()
{
    // id, name, groupId, efficiencyModifier, virtueId
    add(0, "Temperant", 0, -0.1, 0);
    // Within each group, virtueId runs from 0 to 12 in order, so rows that share a virtueId line
    // up across groups: Silent (1), Talkative (14) and Noisy (28) all carry 1.
    add(1, "Silent", 0, 0.1, 1);
    add(2, "Ordered", 0, 0.4, 2);
    add(3, "Resolute", 0, 0.2, 3);
    add(4, "Frugal", 0, -0.2, 4);
    add(5, "Industrious", 0, 0.4, 5);
    add(6, "Sincere", 0, -0.1, 6);
    add(7, "Justful", 0, -0.1, 7);
    add(8, "Moderate", 0, 0.2, 8);
    add(9, "Cleanly", 0, -0.1, 9);
    add(10, "Tranquil", 0, -0.3, 10);
    add(11, "Chaste", 0, -0.2, 11);
    add(12, "Modest", 0, -0.2, 12);
    // Group 1 starts here. Ids skip 16, and later 36, so an id is not always 13 × groupId +
    // virtueId: Bold is 17, not 16.
    add(13, "Agile", 1, 0.3, 0);
    add(14, "Talkative", 1, 0.3, 1);
    add(15, "Uncluttered", 1, 0.1, 2);
    add(17, "Bold", 1, 0.3, 3);
    add(18, "Economical", 1, 0.3, 4);
    add(19, "Attentive", 1, 0.1, 5);
    add(20, "Deceptive", 1, 0.2, 6);
    add(21, "Fractional", 1, 0.3, 7);
    add(22, "Reasonable", 1, 0.1, 8);
    add(23, "Hygenic", 1, 0.3, 9);
    add(24, "Calm", 1, 0.5, 10);
    add(25, "Suggestive", 1, 0.3, 11);
    add(26, "Authoritative", 1, 0.4, 12);
    // Every row in group 2 has a negative efficiencyModifier, from -0.1 to -0.5, while every row
    // in group 1 above is positive.
    add(27, "Indulgent", 2, -0.2, 0);
    add(28, "Noisy", 2, -0.4, 1);
    add(29, "Disorganised", 2, -0.5, 2);
    add(30, "Complacent", 2, -0.5, 3);
    add(31, "Wasteful", 2, -0.1, 4);
    add(32, "Lazy", 2, -0.5, 5);
    add(33, "Dishonest", 2, -0.1, 6);
    add(34, "Partial", 2, -0.2, 7);
    add(35, "Extravagant", 2, -0.3, 8);
    add(37, "Unclean", 2, -0.2, 9);
    add(38, "Chaotic", 2, -0.2, 10);
    add(39, "Lewd", 2, -0.1, 11);
    add(40, "Arrogant", 2, -0.2, 12);
}

} // namespace maid
