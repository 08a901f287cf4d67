// Records: a table's row, or a group of variables, declared once as a struct.
//
//     struct CBTRecord : Record {
//         VORN_RECORD(CBTRecord, "CBT");
//         VORN_TEXT(COMPANIA, 20);
//         VORN_TEXT(COMPROBANTE, 20);
//         VORN_INTEGER(ULTCONSECUTIVO);
//         VORN_PRIMARY_KEY(CBTLLAVE, COMPANIA, COMPROBANTE);
//     };
//
// The struct is the typed record; the schema, the file manager's statements and the loader read its `Layout`.
#pragma once

#include "platform/runtime/field.h"

#include <initializer_list>
#include <vector>

namespace vorn {

// Lets a braced list name fields without copying them: {MCH.COMPANIA, MCH.MCPCNS}.
struct FieldReference {
    FieldReference(const Field& field) : field(&field) {}
    const Field* field;
};

struct KeyDefinition {
    std::string_view name;
    bool primary = false;
    std::vector<std::size_t> columns; // positions in the layout
};

// What a declaration says: its name, its columns in order and its keys.
struct Layout {
    std::string_view name;
    std::vector<const Column*> columns;
    std::vector<KeyDefinition> keys;
    std::vector<std::ptrdiff_t> offsets; // of each field from the start of its record

    // The position of the column of that name, in any case; the number of columns when there is none.
    std::size_t position(std::string_view column) const;
    const KeyDefinition& primaryKey() const;
};

// Names one of a table's keys: `CUE.fetchByKey(CUE.CUELLAVE)`. Only the primary key is unique; rows that are
// equal in any other follow the primary key's order.
class Key {
public:
    Key(Record& owner, std::string_view name, bool primary, std::initializer_list<FieldReference> columns);
    const KeyDefinition& definition() const;

private:
    const Layout* layout_;
    std::string_view name_;
};

class Record {
public:
    const Layout& layout() const { return *layout_; }
    Field& field(std::size_t position);
    const Field& field(std::size_t position) const;

    std::vector<Value> values() const;
    // Takes one value a column; values after those are ignored.
    void setValues(const std::vector<Value>& values);
    void clear();

    bool operator==(const Record& other) const;

protected:
    // A layout is learnt by building one record with a `draft`, into which each field and key enters itself.
    Record(const Layout& layout, Layout* draft) : layout_(&layout), draft_(draft) {}
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    ~Record() = default;

    template <class Declared>
    static Layout describe()
    {
        Layout draft{Declared::recordName};
        const Declared specimen(&draft);
        return draft;
    }

private:
    friend class Field;
    friend class Key;
    void declare(const Field& field);

    const Layout* layout_;
    Layout* draft_;
};

} // namespace vorn

#define VORN_RECORD(Declared, name)                                                                          \
    static const ::vorn::Layout& declaration()                                                               \
    {                                                                                                        \
        static const ::vorn::Layout layout = describe<Declared>();                                           \
        return layout;                                                                                       \
    }                                                                                                        \
    explicit Declared(::vorn::Layout* draft) : Record(draft ? *draft : declaration(), draft) {}              \
    Declared() : Declared(nullptr) {}                                                                        \
    static constexpr std::string_view recordName = name

#define VORN_FIELD(FieldType, name, ...)                                                                     \
    static constexpr ::vorn::Column name##Column{recordName, #name, __VA_ARGS__};                            \
    ::vorn::FieldType name = ::vorn::FieldType(*this, name##Column)

#define VORN_TEXT(name, width) VORN_FIELD(TextField, name, ::vorn::Type::text, width)
#define VORN_INTEGER(name) VORN_FIELD(IntegerField, name, ::vorn::Type::integer)
#define VORN_REAL(name) VORN_FIELD(RealField, name, ::vorn::Type::real)
#define VORN_DATE(name) VORN_FIELD(DateField, name, ::vorn::Type::date)
#define VORN_MOMENT(name) VORN_FIELD(MomentField, name, ::vorn::Type::moment)

#define VORN_PRIMARY_KEY(name, ...) ::vorn::Key name = ::vorn::Key(*this, #name, true, {__VA_ARGS__})
#define VORN_KEY(name, ...) ::vorn::Key name = ::vorn::Key(*this, #name, false, {__VA_ARGS__})
