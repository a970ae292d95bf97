/*
 * Checks Main::getAsset against a data model made fresh for each test: every ASSET row comes back
 * for its own id, an unknown id gives null, and with no model the call throws std::runtime_error.
 */
#include "game/Main.h"

#include "game/dbvos/DBVOsModel.h"

#include <gtest/gtest.h>

namespace maid {
namespace {

class MainTest : public ::testing::Test {
protected:
    void SetUp() override { Main::dbvos = DBVOsModel::create(); }
    void TearDown() override { Main::dbvos.reset(); }
};

TEST_F(MainTest, GetAssetGivesTheAssetRowOrNull)
{
    for (const auto& row : Main::dbvos->ASSET->get_rowList())
        EXPECT_EQ(Main::getAsset(row->get_id()), row);
    EXPECT_EQ(Main::getAsset(999999), nullptr);
}

TEST_F(MainTest, GetAssetBeforeTheDataModelExistsIsAClearError)
{
    Main::dbvos.reset();
    EXPECT_THROW(Main::getAsset(0), std::runtime_error);
}

} // namespace
} // namespace maid
