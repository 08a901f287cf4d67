// The inquiries that start from the chart of accounts, and go on to an account's balances or its lines.
#include "conventions/procedure.h"
#include "dictionary/dimensions.h"
#include "dictionary/third_parties.h"
#include "inquiries/lists.h"
#include "inquiries/procedures.h"
#include "platform/runtime/text.h"
#include "suite/sql_text.h"

#include <algorithm>
#include <span>

namespace vorn {
namespace {

// A line stands under a balance row whatever its project, the last of the dimensions.
constexpr auto matchedDimensions = std::span(dimensions).first<dimensions.size() - 1>();
// Stops the build if Proyecto is no longer last, since first() would then drop the wrong
// dimension.
static_assert(dimensions.back().index == "Proyecto");

// Both numbers are held within 0 and 9999 before the cast, which is undefined for a double too
// large for an int. Month 13 is not cut down to 12 but handed to Date as it is.
Date firstDayOf(std::string_view year, std::string_view month)
{
    const auto number = [](std::string_view text) {
        return static_cast<int>(std::clamp(toNumber(text), 0.0, 9999.0));
    };
    return {number(year), number(month), 1};
}

// Padded with zeros so that comparing the texts compares the periods: 2024 and 3 give '202403',
// which sorts before '202410'.
std::string periodLiteral(int year, int month)
{
    return fmt::format("'{:04}{:02}'", year, month);
}

// On SAC. Month 13 counts as January of the next year, so a range that begins in January takes it in.
// The period is compared as one text: a condition on ANO and MES apart would lead SQLite to the index that
// begins with the period, and through every account's balances in it, instead of the account's own.
std::string periodsBetween(Date first, Date last)
{
    // January to March of 2024 gives BETWEEN '202313' AND '202403'. December of 2023 is '202312',
    // which sorts just before the lower end and stays out.
    const std::string from =
        first.month() == 1 ? periodLiteral(first.year() - 1, 13) : periodLiteral(first.year(), first.month());
    return fmt::format(
        "(SAC.ANO || SAC.MES) BETWEEN {} AND {}", from, periodLiteral(last.year(), last.month()));
}

// What the three inquiries share: the list of the company's accounts, with its orders, locators
// and columns. The derived classes add lists that follow the highlighted account, directly or
// through a balance, and put the pieces together in layout().
class AccountInquiry : public Procedure {
protected:
    AccountInquiry(Context& context, std::string identity) : Procedure(context, std::move(identity))
    {
        accounts_.addRange({CUE.COMPANIA, GLO.CIAUSR});
    }

    Control accountLocator()
    {
        return accounts_.locator(CUE.CUENTA, "&Cuenta:", "@s16").tip("Código de la Cuenta Contable");
    }

    Control thirdPartyName() { return display(PRO.RAZONSOCIAL, {}, "@s60"); }

    // Three ways to sort the one account list, each with its own locator. The first tab also shows
    // the third party's name, which followAccount joins to the rows of balances or lines.
    Control accountOrders()
    {
        return sheet("?CURRENTTAB",
            accounts_.sortTab("Cuenta", CUE.CUELLAVE, row(accountLocator(), thirdPartyName())),
            accounts_.sortTab("Nemónico", CUE.CUELLAVE1,
                accounts_.locator(CUE.NEMONICO, "&Nemónico:", "@s20").tip("Nemónico para la Cuenta")),
            accounts_.sortTab("Por Nombre", CUE.CUELLAVE3,
                accounts_.locator(CUE.NOMCUENTA, "&Nombre :", "@s60").tip("Nombre de la Cuenta")));
    }

    Control accountList(const Columns& indicators)
    {
        const Columns withholding{{"Cpto Retención", CUE.CPTORETEN, "@s4"}};
        return accounts_.list("?BROWSE:1", sideBySide({accountColumns(CUE), indicators, withholding}))
            .first();
    }

    Columns usualIndicators() const
    {
        return {
            {"Referencias", CUE.INDREFEREN, "@n1", "Indicadores"},
            {"Docto Refe", CUE.INDDOCTOREF, "@n1", "Indicadores"},
            {"Con Retención ?", CUE.INDRETENCION, "@n1", "Indicadores"},
        };
    }

    // `document` is the line's own copy of the number, or its header's.
    Columns movementColumns(const BrowseColumn& document) const
    {
        return {
            {"Año Contable", MCH.ANO, "@s4"},
            {"Mes Contable", MCH.MES, "@s2"},
            {"Comprobante", MCH.COMPROBANTE, "@s20"},
            document,
            {"Fecha Ctable", MCH.FECHACTABLE, "@d6."},
            {"Tipo", MCH.TIPO, "@s2"},
            {"Valor", MCH.VALOR, "@n21.2"},
            {"Tercero", MCH.IDTERCERO, "@s20"},
            {"Nro Asiento", MCH.NROASIENTO, "@s16"},
        };
    }

    // Makes a list of balances or lines that of the highlighted account, each row with its third party's
    // name.
    template <class Table>
    void followAccount(BrowseClass& list, const Table& table, const Key& order)
    {
        // Serves any table with COMPANIA, CUENTA, IDTERCERO and LIBRO, here SAC and MCH. Both
        // ranges take their values from the CUE record, which is what ties the list to the
        // account.
        list.setOrder(order);
        list.addRange({table.COMPANIA, CUE.COMPANIA});
        list.addRange({table.CUENTA, CUE.CUENTA});
        list.join(PRO.RAZONSOCIAL, {{PRO.CODIGO, table.IDTERCERO}});
        list.stepLocator(table.LIBRO);
    }

    // The tables stand before accounts_ because members are initialised in the order of their
    // declaration, and accounts_ is built on CUE.
    File<CUERecord>& CUE = useTable();
    File<MCHRecord>& MCH = useTable();
    File<PRORecord>& PRO = useTable();
    BrowseClass accounts_{*this, CUE};
};

class BalanceInquiry : public AccountInquiry {
protected:
    BalanceInquiry(Context& context, std::string identity) : AccountInquiry(context, std::move(identity))
    {
        followAccount(balances_, SAC, SAC.SACLLAVE1);
        // The closing balance is worked out for each row and not read from SAC: an opening 1000
        // with debits of 300 and credits of 200 shows 1100.
        balances_.onRow(
            [this] { LOC.SALDO = SAC.SALDOINICIAL.amount() + SAC.DEBITOS.amount() - SAC.CREDITOS.amount(); });
    }

    // A record, so that SALDO can stand among a list's columns like a field of a table.
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_REAL(SALDO);
    };

    File<SACRecord>& SAC = useTable();
    Locals LOC;
    BrowseClass balances_{*this, SAC};
};

// Three lists, each following the one before: the accounts, the balances of one account, and the
// lines behind one balance.
class BalancesAndLines : public BalanceInquiry {
public:
    explicit BalancesAndLines(Context& context) : BalanceInquiry(context, "Vorn1:SlcCUESAC")
    {
        // Without a range of periods no filter is set, and the balances of every period are
        // listed. With one, the text is made once, from GLO as it is when the inquiry is built.
        if (context.RANGOPERIODO)
            balances_.setFilter(periodsBetween(firstDayOf(GLO.ANO, GLO.MES), firstDayOf(GLO.ANO1, GLO.MES1)));

        // These lines hang from a balance row and not from the account alone, so followAccount
        // does not serve here.
        lines_.setOrder(MCH.MCHLLAVE3);
        for (const Link& link : linksToBalance())
            lines_.addRange(link);
        // Given as a function because its text quotes the current SAC row, and a text made here
        // once could not follow the highlight.
        lines_.filterBy([this] { return movedInItsPeriod(); });
        lines_.stepLocator(MCH.LIBRO);
    }

private:
    Control layout() override
    {
        const Columns balanceColumns{
            {"Año", SAC.ANO, "@s4"},
            {"Mes", SAC.MES, "@s2"},
            {"Tercero", SAC.IDTERCERO, "@s14"},
            {"Saldo Inicial", SAC.SALDOINICIAL, "@n(21.2)"},
            {"Debitos", SAC.DEBITOS, "@n21.2", "Movimiento"},
            {"Creditos", SAC.CREDITOS, "@n21.2", "Movimiento"},
            {"Saldo Final", LOC.SALDO, "@n(21.2)"},
            {"Ubicación", SAC.UBICACION, "@s20"},
            {"Centro Costo", SAC.CCOSTO, "@s20"},
            {"Compañía", SAC.COMPANIA, "@s2"},
        };
        return window("Consultar Saldos",
            accountOrders(),
            accountList(usualIndicators()),
            label("---- Saldos ----").named("?STRING1"),
            balances_.list("?LIST", balanceColumns),
            label("--- Movimiento ---").named("?STRING2"),
            lines_.list("?LIST:2", movementColumns({"Nro Documento", MCH.DOCUMENTO, "@s20"})),
            buttons(closeButton()));
    }

    // Used both for the range of the list and for the test in movedInItsPeriod, so that the two
    // agree on which lines belong to a balance. The period is not among the links.
    std::vector<Link> linksToBalance() const
    {
        std::vector<Link> links{{MCH.COMPANIA, SAC.COMPANIA}, {MCH.CUENTA, SAC.CUENTA}};
        for (const Dimension& dimension : matchedDimensions)
            links.push_back({MCH.*dimension.line, SAC.*dimension.balance});
        return links;
    }

    // A balance row shows its lines of every period, but only when its own period has one.
    std::string movedInItsPeriod() const
    {
        // OWN is a second reading of MCH, apart from the one being listed. Nothing ties it to the
        // outer row, so for a given balance the condition holds for all the lines or for none.
        std::vector<std::string> terms{sql("OWN.ANO = {} AND OWN.MES = {}", SAC.ANO, SAC.MES)};
        for (const Link& link : linksToBalance())
            terms.push_back(fmt::format("OWN.{} = {}", link.field.column().name, FNSQLFMT(link.equals)));
        // A line of any book will do, but the index leads straight to one of a given book.
        const std::string line = "SELECT 1 FROM MCH OWN WHERE " + allOf(terms);
        // {0} is the same subquery both times, and the first copy adds the balance's book. The
        // second alone would give the same answer; the first only offers a quicker way to a yes.
        return fmt::format("EXISTS ({0} AND OWN.LIBRO = {1}) OR EXISTS ({0})", line, FNSQLFMT(SAC.LIBRO));
    }

    BrowseClass lines_{*this, MCH};
};

// Shows balances without their lines and without a filter by period, and offers the accounts in a
// single order.
class BalancesByAccount : public BalanceInquiry {
public:
    explicit BalancesByAccount(Context& context) : BalanceInquiry(context, "Vorn1:SlcCUESaldos") {}

private:
    Control layout() override
    {
        const Columns indicators{
            {"Inventarios", CUE.INDINVENTARIOS, "@n1", "Indicadores"},
            {"Referencias ?", CUE.INDREFEREN, "@n1", "Indicadores"},
            {"Docto Ref ?", CUE.INDDOCTOREF, "@n1", "Indicadores"},
            {"Retención ?", CUE.INDRETENCION, "@n1", "Indicadores"},
        };
        const Columns balanceColumns{
            {"Año Contable", SAC.ANO, "@s4"},
            {"Mes Contable", SAC.MES, "@s2"},
            {"Tercero", SAC.IDTERCERO, "@s20"},
            {"Saldo Inicial", SAC.SALDOINICIAL, "@n(21.2)"},
            {"Debitos", SAC.DEBITOS, "@n21.2"},
            {"Creditos", SAC.CREDITOS, "@n21.2"},
            {"Saldo", LOC.SALDO, "@n-21.2"},
            {"Centro Costo", SAC.CCOSTO, "@s20"},
            {"Ubicación Geográfica", SAC.UBICACION, "@s16"},
        };
        return window("Saldos Por Cuentas",
            sheet("?CURRENTTAB", tab("Por Cuenta", accountLocator())),
            accountList(indicators),
            balances_.list("?LIST", balanceColumns),
            thirdPartyName(),
            buttons(accounts_.selectButton("?Select:2"), closeButton("Salir"), helpButton()));
    }
};

// Goes from an account straight to its lines of every period, with no balances between.
class LinesByAccount : public AccountInquiry {
public:
    explicit LinesByAccount(Context& context) : AccountInquiry(context, "Vorn1:SlcMCH")
    {
        // Trimmed and put in capitals before comparing, so that Detalle with trailing spaces still
        // counts.
        accounts_.setFilter("UPPER(RTRIM(TIPO)) = 'DETALLE'");
        followAccount(lines_, MCH, MCH.MCHLLAVE2);
        // The MCP row is found by company and MCPCNS, and gives each line the document number
        // shown in its list.
        lines_.join(MCP.DOCUMENTO, {{MCP.COMPANIA, MCH.COMPANIA}, {MCP.MCPCNS, MCH.MCPCNS}});
    }

private:
    Control layout() override
    {
        const Columns columns = sideBySide(
            {{{"Compañía", MCH.COMPANIA, "@s2"}}, movementColumns({"Documento", MCP.DOCUMENTO, "@s20"})});
        return window("Consulta de Movimientos Por Cuenta",
            accountOrders(),
            accountList(usualIndicators()),
            label("--- Movimiento ---").named("?STRING2"),
            lines_.list("?LIST:2", columns),
            buttons(closeButton()));
    }

    File<MCPRecord>& MCP = useTable();
    BrowseClass lines_{*this, MCH};
};

} // namespace

// The inquiry is a local object, so its lists last only for this call, and run() must finish
// before the response is returned. The two procedures below work in the same way.
Response SlcCUESAC(Context& context)
{
    return BalancesAndLines(context).run();
}

Response SlcCUESaldos(Context& context)
{
    return BalancesByAccount(context).run();
}

Response SlcMCH(Context& context)
{
    return LinesByAccount(context).run();
}

} // namespace vorn
