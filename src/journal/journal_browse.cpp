// The journal: the daily browse in which vouchers are entered, corrected, numbered and printed.
#include "conventions/parameters.h"
#include "journal/daily_browse.h"
#include "journal/line_form.h"
#include "journal/line_posting.h"
#include "journal/procedures.h"
#include "journal/supplies_grouping.h"
#include "journal/voucher_numbering.h"
#include "journal/voucher_print.h"
#include "platform/classes/keys.h"
#include "suite/saving.h"

namespace vorn {
namespace {

class JournalBrowse : public DailyBrowse {
public:
    explicit JournalBrowse(Context& context) : DailyBrowse(context, "Vorn1:BrwMCP")
    {
        vouchers_.onUpdate([this](Request request) { return updateVoucher(request); });
        lines_.onUpdate(
            [this](Request request) { return dispatch([this](Context&) { return updateLine(); }, request); });
    }

private:
    // A closed period, or one past the closing date, takes no new vouchers, lines or numbers; the header form
    // says why when a voucher is opened there. The closing period takes no change at all unless a parameter
    // allows it.
    Control restrictUpdate(Control button) override
    {
        const bool needsWorkingPeriod = button->look.name != "?CHANGE:2";
        return std::move(button)
            .enabledWhen([this, needsWorkingPeriod] { return !needsWorkingPeriod || takesWork(); })
            .visibleWhen([this] { return LOC.MES <= "12" || mayEditClosingPeriod_; });
    }

    Control numberButton() override
    {
        return button("?Button13", "Actualizar Documento", [this] { numberVoucher(); })
            .tip("Comprobar que cuadra y darle su número (F5)")
            .enabledWhen([this] { return request() != Request::view && takesWork(); })
            .writes();
    }

    std::vector<Control> printButtons() override
    {
        std::vector<Control> buttons;
        buttons.push_back(button("?Button15", "Imprimir", [this] {
            printVoucher(*this, format_);
        }).visibleWhen([this] { return !format_.empty(); }));
        return buttons;
    }

    std::vector<BrowseColumn> lineColumns() override
    {
        std::vector<BrowseColumn> columns = DailyBrowse::lineColumns();
        columns.push_back({"Periodo de Causación", MCH.N_PRESTAMO, "@s12"});
        return columns;
    }

    bool prepare() override
    {
        // Not a press of the button, which would first locate what is half typed, and number that voucher.
        alert(keys::function(5), "F5", "Actualizar Documento", [this] {
            if (control("?Button13").usable())
                numberVoucher();
        });
        alert(keys::altFunction(10), "Alt+F10", "Actualizar el tercero de un centro de costo", [this] {
            call(WinActPRO, Request::none);
            lines_.markStale();
        });
        select(control(MCP.COMPROBANTE));
        context.QTX.clear();
        reportsNumbering_ = isOn(context, parameters::rptRRU);
        roundsToUnits_ = isOn(context, parameters::roundMCH);
        mayEditClosingPeriod_ = isOn(context, parameters::editarMes13);
        format_ = textOf(context, parameters::formatoEG);
        loadSuppliesGrouping(*this);
        return DailyBrowse::prepare();
    }

    void numberVoucher()
    {
        checkAndNumberVoucher(context, reportsNumbering_);
        refreshCurrentVoucher();
        lines_.markStale();
    }

    Response updateVoucher(Request request)
    {
        const Response response = updateHeader(request);
        // A search would hide the new voucher, and the lines entered next would go to another.
        if (request == Request::insert && response == Response::completed)
            dropSearches();
        return response;
    }

    Response updateLine()
    {
        const Request request = context.GlobalRequest;
        if (request == Request::insert)
            return insertLines();
        Response response = Response::cancelled;
        if (request == Request::change)
            response = FrmMCH(context, MCHRecord(), roundsToUnits_);
        else if (request == Request::remove)
            response = deleteLine();
        refreshCurrentVoucher();
        return response;
    }

    // One form after another until the user cancels, each starting from the line before.
    Response insertLines()
    {
        const MCPRecord voucher = MCP;
        MCHRecord GRPMCH;
        const auto form = [&](Context&) {
            // A search may have dropped the voucher from the list when its totals changed.
            MCP = voucher;
            return FrmMCH(context, GRPMCH, roundsToUnits_);
        };
        while (call(form, Request::insert) == Response::completed) {
            GRPMCH = MCH;
            refreshCurrentVoucher();
            lines_.resetFromBuffer();
        }
        return Response::cancelled;
    }

    Response deleteLine()
    {
        const Message question{"Desea borrar el registro ?", "Confirma Borrado", MessageIcon::exclamation,
            {Button::yes, Button::no}};
        if (context.screen.message(question) != Button::yes)
            return Response::cancelled;
        try {
            Transaction transaction = beginSave(db, GLO.CIAUSR);
            saveLine(context, Request::remove, MCHRecord(MCH), roundsToUnits_);
            transaction.commit();
            return Response::completed;
        } catch (const SaveRefused& refusal) {
            // In the words that it has wherever it is found; the statement means nothing to the user.
            message(refusal.what(), refusal.caption(), refusal.icon());
        } catch (const std::runtime_error& error) {
            message(fmt::format("DELETE MCH {}", error.what()));
        }
        return Response::cancelled;
    }

    bool reportsNumbering_ = false;
    // "MCH:RoundMCH", read once: the lines that the journal deletes and those that its forms save are
    // totalled by it.
    bool roundsToUnits_ = false;
    bool mayEditClosingPeriod_ = false;
    std::string format_;
};

} // namespace

Response BrwMCP(Context& context)
{
    return JournalBrowse(context).run();
}

} // namespace vorn
