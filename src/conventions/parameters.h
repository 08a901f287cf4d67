// The module parameters: settings by which one installation's ledger differs from another's.
#pragma once

#include "suite/settings.h"

namespace vorn {

// Says where a value is stored and how it is to be read, without holding the value itself; isOn,
// numberOf and textOf fetch that.
struct Parameter {
    Setting setting;
    // Stays 0 for a numeric parameter, since only textOf looks at it.
    std::size_t width = 0; // of a text, in characters
    bool perUser = false;  // the user's code follows the name
};

// Each of these reads the parameter afresh. A numeric switch is on at exactly 1, a text one at "S".
bool isOn(Context& context, const Parameter& parameter);
// For settings with more than two values, where isOn would report everything but 1 as off.
int numberOf(Context& context, const Parameter& parameter);
// Cuts the text to the parameter's width: with a width of 2, "NOX" becomes "NO".
std::string textOf(Context& context, const Parameter& parameter);

namespace parameters {

// The default is given as text for a number too, because the setting is read as text and converted
// afterwards.
constexpr Parameter numeric(std::string_view name, std::string_view description, std::string_view byDefault)
{
    return {{name, description, SettingType::numeric, byDefault}};
}

constexpr Parameter text(
    std::string_view name, std::string_view description, std::string_view byDefault, std::size_t width)
{
    return {{name, description, SettingType::alphanumeric, byDefault}, width};
}

// Takes and returns a copy, so it can be wrapped around text or numeric inside the definition of a
// constant.
constexpr Parameter perUser(Parameter parameter)
{
    parameter.perUser = true;
    return parameter;
}

// The journal.
inline constexpr auto actMCP = numeric("MCP:ACT_MCP", "Actualizar MCP", "0");
// WDUM::send reads it at each call of SP_TotalizarMCP, to decide whether the totals are made in
// whole units.
inline constexpr auto roundMCH = numeric("MCH:RoundMCH", "Redondear Valor en Contabilidad", "0");
inline constexpr auto rptRRU = numeric("MCH:Rpt_RRU", "Reporte de Contabilización", "1");
inline constexpr auto editarMes13 = numeric("MCH:Editar_MES13", "Permitir modificar mes 13", "0");
inline constexpr auto mnjConvenio = numeric("MCH:MNJ_Convenio", "Manejo de Suministros por Convenio", "0");
// Not a switch: textOf gives the value, up to 20 characters of it.
inline constexpr auto formatoEG = text("Beks:FormatoEG", "Formato Egrego transferencias", "ZUP42", 20);
// For a user code of ANA the setting read is MCH:VerPerCauANA.
inline constexpr auto verPerCau = perUser(text("MCH:VerPerCau", "Ver periodo causacion", "N", 2));

// The inventory posting.
inline constexpr auto contTRA =
    numeric("MVM:Cont_TRA", "Contabilizacion Inventarios con Politica de Transacción", "0");
// Stored under a name of its own, so turning roundMCH on does not turn this on.
inline constexpr auto roundCont = numeric("MVM:Round_Cont", "Redondear en Contabilizacion Inventarios", "0");
inline constexpr auto transDesp = text("Nabet:TransDesp", "Transaccion despacho", "", 49);
inline constexpr auto transDev = text("Nabet:TransDev", "Transaccion devolucion", "", 49);
inline constexpr auto transDespN = text("Nabet:TransDespN", "Transaccion despacho Nueva", "", 49);
inline constexpr auto transDevN = text("Nabet:TransDevN", "Transaccion devolucion Nueva", "", 49);

// The distributions.
inline constexpr auto tomaComprobante =
    text("Vorn1:TomaComprobante", "Tomar Comprobante Para distribucion - V Ventana C CCU", "C", 4);
inline constexpr auto rptMCHMLQdebug =
    numeric("Vorn1:RptMCHMLQdebug", "Visualizar Distribucion por concepto", "0");

// Reprocessing.
inline constexpr auto formatFecha =
    text("SYS:FormatFecha", "Formato Fecha Mssql=@D12 Oracle=@D10", "@D12", 20);
inline constexpr auto totalizar =
    numeric("MCP:Totalizar", "Store Procedure para Totalizar Movimiento Contable", "0");
// A choice by number: at its default of 2 isOn answers false, so numberOf is the one that tells
// the values apart.
inline constexpr auto ejecuta = numeric("SAC:Ejecuta", "Funcion de Saldos a Ejecutar", "2");

} // namespace parameters
} // namespace vorn
