/*
 * Builds the table of scenes, in which small functions turn a menu choice, a keystroke, a typed
 * text or a pressed button into a Step. No window is touched while the table is built: the steps
 * run when Scene::play hands them a User. A scene can begin with another one, which is looked up
 * by name in the same table at that moment. The first call of scenes() builds the table, and later
 * calls share it.
 */
#include "sweeps/scenes.h"

#include "host/menu.h"

namespace vorn {
namespace {

using Steps = std::vector<Step>;

// A procedure without a menu entry, or with an empty text in it, fails the test. EXPECT_TRUE does
// not stop the step, so the procedure is run all the same.
Step menu(std::string procedure)
{
    // Captured by copy, here and in the functions below, as the step runs long after the
    // parameters are gone.
    return [=](User& user) {
        const MenuEntry* entry = findMenuEntry(procedure);
        EXPECT_TRUE(entry && !entry->text.empty()) << procedure << " is not in the menu";
        user.run(procedure);
    };
}

// Plays the steps of another scene, but neither its spoil nor its submit. The name must be in the
// table, slash part included, and must not lead back to the scene that uses it, or play would
// recurse without end. WEX045/fields, for one, plays FrmVCT, which plays BrwVCT, which starts from
// the menu.
Step from(std::string scene)
{
    // scenes() has to be called inside the step. Called while allScenes is still running, it would
    // enter the initialization of its own static table again.
    return [=](User& user) { std::ranges::find(scenes(), scene, &Scene::name)->play(user); };
}

Step type(std::string entry, std::string text)
{
    return [=](User& user) { user.type(entry, text); };
}

Step press(std::string button)
{
    return [=](User& user) { user.press(button); };
}

Step choose(std::string control, std::string item)
{
    return [=](User& user) { user.choose(control, item); };
}

Step key(std::string chord)
{
    return [=](User& user) { user.key(chord); };
}

// Rows count from 1, so row(3) is the third.
Step row(int number, std::string list = "?BROWSE:1")
{
    return [=](User& user) { user.row(list, number); };
}

// From the list that this button opens.
Step pick(std::string button, int number)
{
    // The list is settled after the press, since its name depends on the window that has opened.
    // Later steps count on the double click to choose the row and leave the list.
    return [=](User& user) {
        user.press(button);
        user.doubleClick(user.has("?BROWSE:1") ? "?BROWSE:1" : "?List", number);
    };
}

// The fields follow the order of Scene, and those left out at the end are empty or false, so a
// spoil can be given only after submit and writes. Names must be unique, as from() takes the first
// match. The part before the slash must be the procedure on top at the end, which Stage::inScene
// checks: SlcCPCg/open has to end in SlcCPCg, but a report in its preview.
std::vector<Scene> allScenes()
{
    // The statements below change month 03, so a scene that uses both depends on the lookup
    // showing that month in row 3.
    const Step march = pick("?CallLookup", 3);
    const Step toPrinter = press("?OK");
    constexpr bool writes = true;
    // Left for the rebuilds and the totals to put right.
    const std::string spoilBalances =
        "UPDATE SAC SET DEBITOS = DEBITOS + 1 WHERE COMPANIA = '01' AND ANO = '2025' AND MES = '03'";
    // WinSumMCP gets this alone, while WinRecSAC gets both, joined by a semicolon into one spoil.
    const std::string spoilTotals =
        "UPDATE MCP SET TOTALDEBITO = 0 WHERE COMPANIA = '01' AND ANO = '2025' AND MES = '03'";
    // Gives ?Abrir in SlcCPCg/open a closed period to work on.
    const std::string closeMarch =
        "UPDATE CPC SET CERRADO = 1 WHERE COMPANIA = '01' AND ANO = '2025' AND MES = '03'";
    // clang-format off
    return {
        {"BrwMCP", {menu("BrwMCP"), march}},
        {"BrwMCPdesc", {menu("BrwMCPdesc"), march}},
        {"BrwMCPxxxx", {menu("BrwMCPxxxx"), march}},
        {"FrmMCP", {from("BrwMCP"), press("?Change:2")}, "?OK"},
        {"FrmMCP/new", {from("BrwMCP"), press("?Insert:2"), type("?MCP:COMPROBANTE", "NC")}, "?OK"},
        {"FrmMCH", {from("BrwMCP"), press("?Change")}, "?OK"},
        {"FrmMCH/dimensions", {from("BrwMCP"), type("?MCH:CUENTA", "519595"), press("?Change")}, "?OK"},
        {"FrmMCH/withholding", {from("BrwMCP"), type("?MCP:COMPROBANTE", "CE"),
            type("?MCH:CUENTA", "2365"), press("?Change")}, "?OK"},
        {"FrmMCH/agreement", {from("BrwMCP"), type("?MCP:COMPROBANTE", "FV"), press("?Insert"),
            type("?MCH:CUENTA", "413505"), type("?MCH:VALOR", "5")}, "?OK"},
        {"FrmMCH_Copy", {menu("FrmMCH_Copy"), key("Enter")}, "?OK"},
        {"FrmMCH_Copy/dimensions", {from("FrmMCH_Copy"), type("?MCH:CUENTA", "519595")}},
        {"FrmMCH_Copy/withholding", {from("FrmMCH_Copy"), type("?MCH:CUENTA", "236530")}},
        {"WinActPRO", {menu("WinActPRO"), type("?LOC:CCOSTO", "100"),
            type("?LOC:TERCERO", "901102938")}, "?Button2", writes},
        {"WinActPRO/hotKey", {from("BrwMCP"), key("Alt+F10")}},
        {"BrwVCT", {menu("BrwVCT")}},
        {"FrmVCT", {from("BrwVCT"), press("?Change:2")}, "?OK"},
        {"SlcCPCg", {menu("SlcCPCg"), row(3)}, "?Cerrar", writes},
        {"SlcCPCg/open", {menu("SlcCPCg"), row(3)}, "?Abrir", writes, closeMarch},
        {"SlcCPCg/lookup", {from("FrmMCH"), press("?CallLookup:4")}},
        {"SlcCBTN", {menu("SlcCBTN"), key("Enter"), row(3), key("Enter")}},
        {"SlcCBTN/lookup", {from("SlcMCPCla/numbers"), press("?CallLookup:2")}},

        {"SlcCUESAC", {menu("SlcCUESAC"), type("?CUE:CUENTA", "110505")}},
        {"SlcCUESAC/range", {from("winSlcCPC"), press("?Button2"), type("?CUE:CUENTA", "110505")}},
        {"winSlcCPC", {menu("winSlcCPC"), march, pick("?CallLookup:2", 4)}, "?Button2"},
        {"SlcCUESaldos", {menu("SlcCUESaldos")}},
        {"SlcMCH", {menu("SlcMCH")}},
        {"SlcMCP", {menu("SlcMCP"), march}, "?Button4"},
        {"SlcMCPdesc", {menu("SlcMCPdesc"), march}, "?Button4"},
        {"SlcMCPreferencia", {menu("SlcMCPreferencia"),
            march, type("?LOC:REFERENCIA", "CONTRATO-17")}, "?Button4"},
        {"SlcMCPR", {from("SlcMCPreferencia"), press("?Button6")}},
        {"SlcMCPTercero", {menu("SlcMCPTercero"), type("?LOC:TERCERO", "830214567"), march}, "?Button4"},
        {"SlcMCPRec", {from("SlcMCP"), press("?Close"), menu("SlcMCPRec")}, "?Button4"},
        {"SlcMCPClaCOPIA", {menu("SlcMCPClaCOPIA"), march, choose("?LOC:CONSULTA", "Tercero"),
            type("?LOC:DATO", "830214567"), press("?Button4")}, "?Button4"},
        {"SlcMCPCla", {menu("SlcMCPCla"), pick("?SelectMCP", 1)}, "?Button6"},
        {"SlcMCPCla/numbers", {from("SlcMCPCla"), choose("?LOC:TIPO", "Por Periodo"),
            march, choose("?LOC:CONSULTA", "Comprobante"), pick("?Button7", 2), press("?LOC:SLCDOCTO"),
            pick("?CallLookup:2", 1)}, "?Button6"},
        {"SelectCUE", {menu("SlcMCPCla"), press("?SelectCUE")}},
        {"SelectMCP", {menu("SlcMCPCla"), press("?SelectMCP")}},
        {"SlcFCT", {menu("SlcFCT")}, "?Button4"},

        {"RptCueFalta", {from("SlcMCP"), press("?Close"), menu("RptCueFalta"), toPrinter}},
        {"WinRecSAC", {menu("WinRecSAC"), march, choose("?LOC:PROCESO", "Ambos")}, "?Button4", writes,
            spoilBalances + ";" + spoilTotals},
        {"WinRecSACCOPY", {menu("WinRecSACCOPY"), march}, "?Button4", writes, spoilBalances},
        {"WinRecSACxxxx", {menu("WinRecSACxxxx"), march}},
        {"WinSumMCP", {menu("WinSumMCP"), march}, "?Button2", writes, spoilTotals},
        {"WinRecSBC", {menu("WinRecSBC"), march}, "?Button4", writes,
            "UPDATE SBC SET DEBITOS = DEBITOS + 1 WHERE COMPANIA = '01' AND ANO = '2025' AND MES = '03'"},
        {"WinGenNVNV", {menu("WinGenNVNV"), pick("?CallLookup", 2), press("?InvertirMarcas")}, "?Generar",
            writes},
        {"WinCPVa", {menu("WinGenNVNV"), press("?CallLookup")}},
        {"WinGenNVNV_Copy", {menu("WinGenNVNV_Copy"), type("?LOC:ANO", "2025"), type("?LOC:MES", "03"),
            type("?LOC:PERIODO", "01")}, "?Generar", writes},
        {"SlcCPVa", {menu("SlcCPVa")}},

        {"WinContInv", {menu("WinContInv"), type("?GLO:ANO1", "2025"), type("?GLO:MES1", "03"),
            choose("?GLO:TP_CONT", "Contabilización"), pick("?CallLookup:2", 3)}, "?OkButton", writes},
        {"WinContInv/trial", {menu("WinContInv"), type("?GLO:ANO1", "2025"), type("?GLO:MES1", "03"),
            pick("?CallLookup:2", 3)}, "?OkButton"},
        {"RptContable", {from("WinContInv"), press("?OkButton"), toPrinter}},
        {"WinContableAcept", {from("RptContable"), press("?Close"), press("?Close"),
            menu("WinContableAcept")}},
        {"WinSlcContInv", {from("RptContable"), press("?Close"), press("?Close"), menu("WinSlcContInv"),
            pick("?CallLookup:2", 3), type("?GLO:NRODOCTO", "1")}, "?OkButton"},
        {"SlcMVM", {from("WinSlcContInv"), press("?OkButton")}},
        {"WinAJiInv", {menu("WinAJiInv"), type("?GLO:ANO1", "2025"), type("?GLO:MES1", "03"),
            type("?GLO:ANO_I", "2025"), type("?GLO:MES_I", "03"), type("?GLO:COMPROBANTE", "AJ"),
            type("?GLO:NRODOCTO", "000003")}, "?OkButton"},
        {"WinAJiInv/removal", {menu("WinAJiInv"), type("?GLO:ANO1", "2025"), type("?GLO:MES1", "04"),
            type("?GLO:ANO_I", "2025"), type("?GLO:MES_I", "04"), type("?GLO:COMPROBANTE", "AJ"),
            type("?GLO:NRODOCTO", "000004")}, "?OkButton", writes},
        {"RptInflacion", {from("WinAJiInv"), press("?OkButton"), toPrinter}},
        {"WinDistribuir", {menu("WinDistribuir"), march, type("?LOC:CUENTA", "512010"),
            type("?LOC:REFERENCIA", "300"), type("?LOC:IDTERCERO", "811027654"),
            type("?LOC:PROCESO", "ARRIENDO"), type("?LOC:COMPROBANTE", "NC")}, "?Ok", writes},
        {"RptMCHPDR", {from("WinDistribuir"), press("?Ok"), toPrinter}},
        {"WinDistribuir/byConcept", {menu("WinDistribuir"), march, press("?LOC:PORCONCEPTO"),
            type("?LOC:CONCEPTO", "SERV"), type("?LOC:CUENTA", "513530")}, "?Ok", writes},
        {"RptMCHMLQ", {from("WinDistribuir/byConcept"), press("?Ok"), toPrinter}},

        // The suite's own windows. Its pick lists are met behind the entries that open them.
        {"QueryListClass", {from("BrwMCP"), press("?Query"), choose("?CAMPO:1", "Ref1"),
            choose("?CAMPO:2", "Total Debito"), choose("?CAMPO:3", "Fecha Contable")}, "?OK"},
        {"WINEXPEXCEL", {from("BrwMCP"), press("?EvoExportar")}, "?OK"},
        {"O_GETDEV", {from("WinAJiInv"), press("?OkButton"), choose("?WEX:DESTINO", "Archivo")}, "?OK"},
        {"WEX045", {from("BrwVCT"), key("Alt+F12"), press("Yes"),
            choose("?LOC:RESTRICCION", "Oculto")}, "?OK", writes},
        {"WEX045/fields", {from("FrmVCT"), key("Alt+F12"), press("Yes"), press("?SFL:SFLCAMPOS"),
            type("?SFC:ETIQUETA", "Empresa")}, "?OK", writes},
    };
    // clang-format on
}

} // namespace

// An exception from a step goes to the caller and leaves the later steps undone, with the windows
// as they are. Pressing submit and executing spoil are left to the caller.
void Scene::play(User& user) const
{
    for (const Step& step : steps)
        step(user);
}

// The table lives until the program ends, so references into it stay good. Being local to the
// function, it is ready even for a caller that runs while another file's statics are set up.
const std::vector<Scene>& scenes()
{
    static const std::vector<Scene> all = allScenes();
    return all;
}

} // namespace vorn
