/*
 * Holds the table behind the host's menu and answers two questions about it: whether a user may
 * choose an entry, and which entry belongs to a procedure's export name. An entry ties a procedure
 * to its text, to the function that gets ready what it needs, and to the request it starts with.
 * The table does not change once it is built, so the pointers that findMenuEntry gives out stay
 * good until the program ends.
 */
#include "host/menu.h"

#include "host/questions.h"

namespace vorn {

// Built on the first call. An entry lists its text, procedure, ask and request in that order; {}
// leaves them at their defaults and so makes a separating line.
const std::vector<Menu>& menus()
{
    // clang-format off
    static const std::vector<Menu> all{
        {"&Movimientos", {
            {"Movimientos &diarios", "BrwMCP"},
            {"Movimientos con d&escuadre", "BrwMCPdesc"},
            {"Movimientos diarios, sólo &lectura", "BrwMCPxxxx"},
            {},
            {"&Adicionar un asiento a un comprobante", "FrmMCH_Copy", askVoucher, Request::insert},
            {"Actualizar el &tercero de un centro de costo", "WinActPRO"},
        }},
        {"&Consultas", {
            {"&Saldos y movimientos", "SlcCUESAC"},
            {"Saldos entre dos &períodos", "winSlcCPC"},
            {"Saldos por c&uenta", "SlcCUESaldos"},
            {"&Movimientos por cuenta", "SlcMCH"},
            {},
            {"&Comprobantes de un período", "SlcMCP"},
            {"Comprobantes con &descuadre", "SlcMCPdesc"},
            {"Comprobantes por &referencia", "SlcMCPreferencia"},
            {"Comprobantes por &tercero", "SlcMCPTercero"},
            {"Comprobantes c&lasificados", "SlcMCPClaCOPIA"},
            {"&Buscar un comprobante", "SlcMCPRec", offerPeriod},
            {"M&ovimientos por referencias", "SlcMCPCla"},
            {},
            {"Compromisos &financieros", "SlcFCT"},
        }},
        {"&Reprocesos", {
            {"&Cuentas no encontradas", "RptCueFalta"},
            {"&Reconstrucción de saldos", "WinRecSAC"},
            {"Reconstrucción de saldos, versión &anterior", "WinRecSACCOPY"},
            {"Reconstrucción de saldos, &sin proceso", "WinRecSACxxxx"},
            {"&Totalizar movimientos", "WinSumMCP"},
            {"Reconstrucción de saldos &bancarios", "WinRecSBC"},
            {"&Novedades de convenios", "WinGenNVNV"},
            {"Novedades de todos los convenios de un &período", "WinGenNVNV_Copy"},
            {"Calendarios de &facturación", "SlcCPVa"},
        }},
        {"Comprobantes a&utomáticos", {
            {"Contabilización de &inventarios", "WinContInv"},
            {"&Consultar contabilización de inventarios", "WinSlcContInv"},
            {"&Ajustes por inflación de inventarios", "WinAJiInv"},
            {"Último comprobante a&utomático", "WinContableAcept"},
            {"&Distribución contable", "WinDistribuir"},
        }},
        {"&Parámetros", {
            {"&Parámetros contables", "BrwVCT"},
            {"", "FrmVCT", loadLedgerParameters},
            {"&Estado de los períodos", "SlcCPCg"},
            {"&Consecutivos de comprobantes", "SlcCBTN", askVoucherTypeAndPeriod},
        }},
    };
    // clang-format on
    return all;
}

bool mayChoose(const MenuEntry& entry, const Rights& rights)
{
    // Without A_ADI this holds back FrmMCH_Copy, the one entry in the table that inserts, and lets
    // the rest through.
    return entry.request != Request::insert || rights.A_ADI;
}

const MenuEntry* findMenuEntry(std::string_view procedure)
{
    // The first match wins. An empty name would match a separating line, so the caller has to pass
    // a real one.
    for (const Menu& menu : menus())
        for (const MenuEntry& entry : menu.entries)
            if (entry.procedure == procedure)
                return &entry;
    return nullptr;
}

} // namespace vorn
