#include "dictionary/context.h"
#include "platform/runtime/library.h"
#include "platform/runtime/page_devices.h"
#include "support/files.h"
#include "support/user.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The real screen, with a printer that writes a PDF.
class ScreenWithPrinter : public Screen {
public:
    ScreenWithPrinter(Screen& real, std::string file) : real_(real), file_(std::move(file)) {}

    void show(const WindowState& window) override { real_.show(window); }
    Input wait(const WindowState& window) override { return real_.wait(window); }
    bool interrupted(int window) override { return real_.interrupted(window); }
    void close(int window) override { real_.close(window); }
    Button message(const Message& message) override { return real_.message(message); }
    void stop(const std::string& text) override { real_.stop(text); }
    std::optional<int> popup(const std::vector<PopupItem>& items) override { return real_.popup(items); }
    void copyToClipboard(const std::string& text) override { real_.copyToClipboard(text); }

    PrintResult print(std::shared_ptr<const Document> document, int) override
    {
        writePdf(*document, file_);
        return PrintResult::printed;
    }

private:
    Screen& real_;
    std::string file_;
};

class PaymentVoucher : public AtTheDesk {
protected:
    PaymentVoucher() { add("CIA", "COMPANIA,EMPRESA", {{"01", "Añil"}}); }

    void call(const std::string& library, const std::string& procedure, bool withPrinter = true)
    {
        user.start([=, file = user.path("printed.pdf")](Context& host) {
            ScreenWithPrinter printer(host.screen, file);
            Screen& screen = withPrinter ? printer : host.screen;
            Context context(
                {host.db, screen, host.shell, host.clock, host.errors, host.settings, host.translator}, host);
            context.QTX = {"A", "B"};
            context.GLO.STRING = "800";
            CALL(context, context.GLO.PATHDLL + library, procedure);
            return context.GlobalResponse;
        });
    }
};
VORN_ON_BOTH_ENGINES(PaymentVoucher);

// The lines hold the third party's NIT, and a number may carry its type's prefix.
TEST_P(PaymentVoucher, PrintsEachVoucherOnItsOwnPageWithItsOwnTotals)
{
    add("PRO", "CODIGO,RAZONSOCIAL,NIT", {{"800", "Otro", "900"}, {"P-17", "Ferretería Núñez", "800"}});
    add("CBT", "COMPANIA,COMPROBANTE,INDPREFIJO,PREFIJO", {{"01", "FV", "1", "FV"}});
    add("CUE", "COMPANIA,CUENTA,NOMCUENTA", {{"01", "1110", "Bancos"}, {"01", "2205", "Proveedores"}});
    add("MCP", "COMPANIA,MCPCNS,COMPROBANTE,DOCUMENTO",
        {{"01", "A", "CE", "000001"}, {"01", "B", "FV", "FV000010"}});
    add("MCH", "COMPANIA,MCPCNS,NROASIENTO,CUENTA,TIPO,VALOR",
        {{"01", "A", "1", "2205", "DB", 1500.1}, {"01", "A", "2", "1110", "CR", 1500.1},
            {"01", "B", "1", "2205", "DB", 7}, {"02", "A", "1", "9999", "DB", 1}});

    call("ZUP42.Dll", "ZUP42@F");
    user.press("?PRINT");
    EXPECT_EQ(user.response(), Response::completed);

    const std::string text = textOfPdf(user.path("printed.pdf"));
    EXPECT_THAT(text.substr(0, text.find('\f')),
        AllOf(HasSubstr("Añil"), HasSubstr("No. CE 000001"), HasSubstr("Pagado a : Ferretería Núñez"),
            HasSubstr("Tercero : P-17"), HasSubstr("NIT : 800"),
            HasSubstr("2205 Proveedores 1,500.10\n1110 Bancos 1,500.10\nTotales : 1,500.10 1,500.10"),
            Not(HasSubstr("9999"))));
    EXPECT_THAT(
        text.substr(text.find('\f')), AllOf(HasSubstr("No. FV000010"), HasSubstr("Totales : 7.00 0.00")));
}

TEST_P(PaymentVoucher, WithoutAPrinterGoesToAPdf)
{
    add("MCP", "COMPANIA,MCPCNS,COMPROBANTE,DOCUMENTO", {{"01", "A", "CE", "000001"}});
    call("ZUP42.Dll", "ZUP42@F", false);
    user.press("?PRINT");
    EXPECT_THAT(user.answer("Yes"), HasSubstr("ninguna impresora"));
    user.type("?ARCHIVO", user.path("egreso.pdf"));
    user.press("?OK");
    user.answer();
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_THAT(textOfPdf(user.path("egreso.pdf")), HasSubstr("No. CE 000001"));
}

TEST_P(PaymentVoucher, AWrongLibraryOrProcedureIsNamed)
{
    call("ZUP42.Dll", "ZUP43@F");
    EXPECT_THAT(user.answer(), HasSubstr("no tiene el procedimiento ZUP43@F"));
    call("ZUP42.map", "ZUP42@F");
    EXPECT_THAT(user.answer(), AllOf(HasSubstr("No se pudo cargar"), HasSubstr("ZUP42.map")));
}

} // namespace
} // namespace vorn
