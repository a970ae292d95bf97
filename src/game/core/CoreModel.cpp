/*
 * Moves single saved values between a model and a record held as a Dynamic: writers insert under a
 * key and skip null values, readers give a default for an absent key, and booleans and numbers are
 * parsed from the stored value's text. Row references are saved by id and looked up in the global
 * data model.
 */
#include "game/core/CoreModel.h"

#include "game/Main.h"
#include "game/dbvos/DBVOsModel.h"
#include "platform/runtime/ValueText.h"

#include <cmath>
#include <stdexcept>

namespace maid {

namespace {

const IDBVOsModel& dataModel()
{
    // Reached only when a row is really needed, so null and absent references work before the data
    // model is set up.
    if (!Main::dbvos)
        throw std::runtime_error("Cannot read a saved row: the data model is not set up");
    return *Main::dbvos;
}

} // namespace

std::optional<std::string> CoreModel::textForm(const Dynamic& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.describe();
}

// A number truncated toward zero, a text by its leading number, anything else as 0.
int32_t CoreModel::toRowId(const Dynamic& value)
{
    if (value.isInt())
        return value.asInt();
    // Truncated toward zero: 3.9 gives 3 and -2.5 gives -2.
    if (value.isFloat())
        return pf::rt::truncToInt(value.asNumber());
    if (value.isString())
        return pf::rt::truncToInt(pf::rt::parseFloat(value.asString()));
    return 0;
}

std::shared_ptr<IDBVORow> CoreModel::convertDBVOReference(const Dynamic& value, std::string_view rowType)
{
    if (value.isNull())
        return nullptr;
    return dataModel().retrieve(toRowId(value), rowType);
}

void CoreModel::writeDBVO(std::string_view key, Dynamic& to, const std::shared_ptr<IDBVORow>& row)
{
    if (row)
        write(key, to, row->get_id());
}

std::shared_ptr<IDBVORow> CoreModel::readDBVO(
    std::string_view key, const Dynamic& from, std::string_view rowType, std::shared_ptr<IDBVORow> defaultValue)
{
    // -1 stands for an absent field; any other stored value, null included, is turned into an id
    // and looked up.
    int32_t id = toRowId(read(key, from, -1));
    if (id == -1)
        return defaultValue;
    return dataModel().retrieve(id, rowType);
}

void CoreModel::writeBool(std::string_view key, Dynamic& to, bool value) { write(key, to, pf::rt::formatBool(value)); }

bool CoreModel::readBool(std::string_view key, const Dynamic& from, bool defaultValue)
{
    auto text = textForm(read(key, from, nullptr));
    // Only the exact text "true" reads true; "True" or "1" read false.
    return text ? *text == "true" : defaultValue;
}

double CoreModel::readFloat(std::string_view key, const Dynamic& from, double defaultValue)
{
    auto text = textForm(read(key, from, nullptr));
    if (!text)
        return defaultValue;
    double number = pf::rt::parseFloat(*text);
    // Text with no number, such as "abc", parses to NaN and gives the default.
    return std::isnan(number) ? defaultValue : number;
}

std::optional<int32_t> CoreModel::readInt(
    std::string_view key, const Dynamic& from, std::optional<int32_t> defaultValue)
{
    // Checked apart from the value so that a present field holding null gives null, not the
    // default.
    if (!from.hasField(key))
        return defaultValue;
    auto text = textForm(from.field(key));
    return text ? pf::rt::parseInt(*text) : std::nullopt;
}

void CoreModel::write(std::string_view key, Dynamic& to, const Dynamic& value)
{
    if (to.isNull())
        throw std::runtime_error("Value of 'to' is null, cannot write.");
    // An older value under the same key stays in place, as nothing is removed.
    if (value.isNull())
        return;
    to.asRecord().insert_or_assign(std::string(key), value);
}

Dynamic CoreModel::read(std::string_view key, const Dynamic& from, const Dynamic& defaultValue)
{
    return from.hasField(key) ? from.field(key) : defaultValue;
}

} // namespace maid
