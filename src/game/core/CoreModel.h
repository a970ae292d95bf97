#pragma once

#include "game/core/Signal.h"
#include "game/enums/EnumConstructors.h"
#include "game/interfaces/IDBVORow.h"

#include <optional>
#include <string_view>

namespace maid {

// Base of every saved model: its change signal and the helpers that move single values
// between a model and a record. A row is saved by its id, a boolean as "true"/"false",
// an enumeration value by its constructor name; a null value is saved as no field at all.
// Rows are read back through Main.dbvos.
class CoreModel : public pf::rt::Object {
public:
    Signal changed;

    // A saved row id (number or text) as the row of that type; null value gives null.
    static std::shared_ptr<IDBVORow> convertDBVOReference(const Dynamic& value, std::string_view rowType);
    static void writeDBVO(std::string_view key, Dynamic& to, const std::shared_ptr<IDBVORow>& row);
    // The id -1 (field absent) gives the default without a lookup.
    static std::shared_ptr<IDBVORow> readDBVO(
        std::string_view key, const Dynamic& from, std::string_view rowType, std::shared_ptr<IDBVORow> defaultValue);
    static void writeBool(std::string_view key, Dynamic& to, bool value);
    static bool readBool(std::string_view key, const Dynamic& from, bool defaultValue);

    template <class Enum> static void writeEnum(std::string_view key, Dynamic& to, std::optional<Enum> value)
    {
        if (value)
            write(key, to, constructorName(*value));
    }

    // A name the enumeration does not have fails with "Invalid constructor".
    template <class Enum>
    static std::optional<Enum> readEnum(std::string_view key, const Dynamic& from, std::optional<Enum> defaultValue)
    {
        auto text = textForm(read(key, from, nullptr));
        if (!text)
            return defaultValue;
        return constructorByName<Enum>(*text);
    }

    static double readFloat(std::string_view key, const Dynamic& from, double defaultValue);
    // Null, not the default, when the field holds no digits.
    static std::optional<int32_t> readInt(
        std::string_view key, const Dynamic& from, std::optional<int32_t> defaultValue);
    // `to` must be a record; a null value leaves the record as it is.
    static void write(std::string_view key, Dynamic& to, const Dynamic& value);
    static Dynamic read(std::string_view key, const Dynamic& from, const Dynamic& defaultValue);

protected:
    CoreModel() = default;

private:
    // The text a saved value reads as; none for null.
    static std::optional<std::string> textForm(const Dynamic& value);
    static int32_t toRowId(const Dynamic& value);
};

} // namespace maid
