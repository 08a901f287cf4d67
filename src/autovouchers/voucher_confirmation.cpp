// The window that shows the period, type and number of the automatic voucher in the globals.
#include "autovouchers/procedures.h"
#include "conventions/procedure.h"

namespace vorn {
namespace {

class VoucherConfirmation : public Procedure {
public:
    explicit VoucherConfirmation(Context& context) : Procedure(context, "Vorn1:WinContableAcept") {}

private:
    Control layout() override
    {
        return window("Comprobante Automatico",
            row(display(GLO.ANO_I, "Periodo Contable :"), display(GLO.MES_I)),
            display(GLO.COMPROBANTE, "Comrpobante :"),
            display(GLO.NRODOCTO, "Nro Documento :"),
            buttons(okButton().named("?Button2"), closeButton()));
    }
};

} // namespace

Response WinContableAcept(Context& context)
{
    return VoucherConfirmation(context).run();
}

} // namespace vorn
