/*
 * Reads permissions and restrictions from the database anew at each call, keeping nothing between
 * calls. A lookup that finds no row works on a blank record, and that means opposite things: no
 * permission to run a procedure, but no restriction on a control, table or field. O_VERIFI passes
 * the result of rightsOf on through the WEX flags, from which heldIn rebuilds it, so those flags
 * describe the last procedure verified.
 */
#include "suite/security.h"

#include "dictionary/context.h"
#include "dictionary/security.h"

namespace vorn {
namespace {

// Reads into a record of its own, which stays blank when no row satisfies the condition.
template <class Declared>
Declared firstRow(Connection& db, std::string_view condition, const Parameters& parameters)
{
    File<Declared> file(db);
    file.select(fmt::format("WHERE {}", condition), parameters);
    file.nextRow();
    return file;
}

bool on(const TextField& flag)
{
    return flag == "1";
}

char letter(const TextField& field)
{
    // An empty text has no first character to take; the space is what ControlRule holds when there
    // is no rule.
    return field.blank() ? ' ' : field.text().front();
}

} // namespace

std::optional<Rights> rightsOf(Connection& db, std::string_view user, std::string_view identity)
{
    // The comparison with '*' sorts as 0 for the procedure's own row and 1 for the wildcard, so
    // the own row comes first and is the one read. A group with full rights under '*' and a row
    // for this procedure that only lets it view may therefore only view.
    const auto PERMISO = firstRow<PERMISORecord>(db,
        "GRUPO IN (SELECT USR.GRUPO FROM USR WHERE USR.USUARIO = ?) AND UPPER(PROCEDIMIENTO) IN (UPPER(?), "
        "'*') "
        "ORDER BY PROCEDIMIENTO = '*', PROCEDIMIENTO",
        {user, identity});
    if (PERMISO.PROCEDIMIENTO.blank())
        return std::nullopt;
    return Rights{PERMISO.A_ADI != 0, PERMISO.A_MOD != 0, PERMISO.A_BOR != 0, PERMISO.A_VERONLY != 0};
}

Rights heldIn(const WEXRecord& WEX)
{
    return {WEX.A_ADI != 0, WEX.A_MOD != 0, WEX.A_BOR != 0, WEX.A_VERONLY != 0};
}

bool O_VERIFI(Context& context, std::string_view user, std::string_view, std::string_view identity)
{
    const std::optional<Rights> granted = rightsOf(context.db, user, identity);
    // A refusal also clears the four flags, so the rights on a procedure verified earlier do not
    // linger.
    const Rights rights = granted.value_or(Rights{});
    context.WEX.A_ADI = rights.A_ADI;
    context.WEX.A_MOD = rights.A_MOD;
    context.WEX.A_BOR = rights.A_BOR;
    context.WEX.A_VERONLY = rights.A_VERONLY;
    return granted.has_value();
}

ControlRule ruleOf(const SCCRecord& SCC)
{
    return {letter(SCC.SCCNOEJEC), letter(SCC.SCCVER)};
}

bool LEERSPR(Context& context, std::string_view, std::string_view identity)
{
    return !context.db.query("SELECT 1 FROM SCC WHERE UPPER(PROCEDIMIENTO) = UPPER(?) LIMIT 1", {identity})
                .empty();
}

ControlRule LEERSCC(Context& context, std::string_view, std::string_view identity, std::string_view control,
    std::string_view group)
{
    // Without a row both letters are spaces, and the control is neither hidden nor disabled.
    return ruleOf(firstRow<SCCRecord>(context.db,
        "UPPER(PROCEDIMIENTO) = UPPER(?) AND UPPER(CONTROL) = UPPER(?) AND GRUPO = ?",
        {identity, control, group}));
}

TableRule LEERSFL(Context& context, std::string_view table)
{
    const auto SFL = firstRow<SFLRecord>(context.db, "UPPER(TABLA) = UPPER(?)", {table});
    return {.hasFieldRules = on(SFL.SFLCAMPOS), .byGroup = on(SFL.SFLGRUPO), .refused = on(SFL.SFLNOEJEC)};
}

FieldRule LEERSFC(Context& context, std::string_view table, std::string_view control, std::string_view group)
{
    // The group is matched as given, without a look at TableRule::byGroup. Where that is false the
    // caller has to pass a blank group to find the common rules.
    const auto SFC = firstRow<SFCRecord>(context.db,
        "UPPER(TABLA) = UPPER(?) AND UPPER(CONTROL) = UPPER(?) AND GRUPO = ?", {table, control, group});
    return {.prompt = SFC.ETIQUETA,
        .disabled = on(SFC.SFCDESHABILITA),
        .optional = on(SFC.SFCOPCIONAL),
        .required = on(SFC.SFCREQUERIDO),
        .hidden = on(SFC.SFCOCULTA),
        .disabledOnChange = on(SFC.SFCNOCAMBIA)};
}

} // namespace vorn
