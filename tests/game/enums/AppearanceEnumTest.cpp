/*
 * Checks the name lookup of the appearance enums and the picture-sheet paths they map to.
 * constructorName and constructorByName convert between a value and its exact name, and enumIndex
 * gives a value's position. An unknown name throws "Invalid constructor", and each util's
 * getTemplate names the image file for a value.
 */
#include "game/enums/AccessoryEnum.h"
#include "game/enums/HairAccessoryEnum.h"
#include "game/enums/WalkDirectionEnum.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

// Every hair accessory survives a trip from value to name and back. Names are spelled exactly as
// the enumerators.
TEST(AppearanceEnums, NamesRoundTripToTheSameValue)
{
    for (auto value : { HairAccessoryEnum::MaidBand, HairAccessoryEnum::MaidCap, HairAccessoryEnum::MaidRibbon,
             HairAccessoryEnum::RedRibbon, HairAccessoryEnum::YellowRibbon })
        EXPECT_EQ(constructorByName<HairAccessoryEnum>(constructorName(value)), value);
    EXPECT_EQ(constructorName(HairAccessoryEnum::YellowRibbon), "YellowRibbon");
    EXPECT_EQ(constructorByName<AccessoryEnum>("Glasses"), AccessoryEnum::Glasses);
    EXPECT_EQ(constructorByName<WalkDirectionEnum>("WEST"), WalkDirectionEnum::WEST);
    // SOUTH sits at position 2 in WalkDirectionEnum.
    EXPECT_EQ(enumIndex(WalkDirectionEnum::SOUTH), 2u);
}

TEST(AppearanceEnums, UnknownNamesAreInvalidConstructors)
{
    // Matching is exact and case-sensitive, so a trailing space or an empty name fails. A name
    // valid only in another enum, such as MaidBand, fails too.
    for (const char* name : { "glasses", "Glasses ", "", "MaidBand" }) {
        try {
            constructorByName<AccessoryEnum>(name);
            ADD_FAILURE() << "accepted '" << name << "'";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Invalid constructor");
        }
    }
}

// Each value maps to a fixed image path, one per accessory.
TEST(AppearanceEnums, TemplatesNameThePictureSheets)
{
    const std::pair<HairAccessoryEnum, const char*> hair[] = {
        { HairAccessoryEnum::MaidBand, "img/hair_accessory/accessory_maid_band.png" },
        { HairAccessoryEnum::MaidCap, "img/hair_accessory/accessory_maid_cap.png" },
        { HairAccessoryEnum::MaidRibbon, "img/hair_accessory/accessory_maid_ribbon.png" },
        { HairAccessoryEnum::RedRibbon, "img/hair_accessory/accessory_red_ribbon.png" },
        { HairAccessoryEnum::YellowRibbon, "img/hair_accessory/accessory_yellow_ribbon.png" },
    };
    for (const auto& [value, path] : hair)
        EXPECT_EQ(HairAccessoryUtil::getTemplate(value), path);
    EXPECT_EQ(AccessoryUtil::getTemplate(AccessoryEnum::Glasses), "img/accessory/accessory_glasses.png");
}

} // namespace
} // namespace maid
