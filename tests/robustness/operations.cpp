/*
 * Builds the list of writing operations that the robustness tests replay, each made of SQL
 * statements and user commands. Three builders cover the journal, reprocessing and automatic
 * vouchers; they share small helpers that yield command lists, which operator+ strings together.
 * writingOperations() joins their results once and then hands out the same vector. Order matters
 * within each operation: its arrangement comes before its approach, and its approach before its
 * act.
 */
#include "robustness/operations.h"

#include <fmt/core.h>

namespace vorn {
namespace {

Texts pick(const std::string& opener, int row)
{
    // With "key F2" and 3 this gives key F2, row ?BROWSE:1 3 and press ?SELECT. The opener comes
    // first because the row is chosen in the lookup that it opens.
    return {opener, fmt::format("row ?BROWSE:1 {}", row), "press ?SELECT"};
}

std::string parameter(std::string_view name, int value)
{
    return fmt::format("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('{}', '{}')", name, value);
}

std::vector<Operation> journalOperations()
{
    const Texts payment = journalOf(3) + Texts{"type ?MCP:COMPROBANTE CE"};
    // The last command of each act is the one that writes, so in lineDelete the answer Yes stands
    // last. For numbering, the word ESPERA set by the arrangement must equal the one typed in the
    // approach.
    return {
        {.name = "lineInsert",
            .approach = payment + Texts{"press ?Insert"} + typedLine("613505", "DB", 125),
            .act = {"press ?OK"}},
        {.name = "lineChange",
            .approach = payment + Texts{"press ?Change"} + typedLine("613505", "DB", 125),
            .act = {"press ?OK"}},
        {.name = "lineDelete", .approach = payment, .act = {"press ?Delete", "press Yes"}},
        {.name = "headerInsert", .approach = journalOf(5) + newHeader("NC", 5), .act = {"press ?OK"}},
        {.name = "changeOfType",
            .approach = payment + Texts{"press ?Change:2", "type ?MCP:COMPROBANTE NC"},
            .act = {"press ?OK"}},
        {.name = "numbering",
            .arrangement = {"UPDATE MCP SET REFERENCIA1 = 'ESPERA' WHERE DOCUMENTO = '' AND DIA = '30'"},
            .approach =
                journalOf(3) + Texts{"choose ?LOC:TP_DOCTO 2 - Referencia1", "type ?LOC:DOCUMENTO ESPERA"},
            .act = {"key F5"},
            .success = "DOCUMENTO:   0"},
        {.name = "thirdPartyUpdate",
            .approach =
                journalOf(3) + Texts{"key Alt+F10", "type ?LOC:CCOSTO 100", "type ?LOC:TERCERO 901102938"},
            .act = {"press ?Button2"},
            .success = "Proceso Realizado"},
    };
}

std::vector<Operation> reprocessingOperations()
{
    // The wrong debits lie in months 01 and 12, the two that the rebuilds below select, and the
    // wrong totals reach month 02, which the totals operation picks. So each finds something to
    // mend.
    const Texts damage{"UPDATE CPC SET CERRADO = 0",
        "UPDATE SAC SET DEBITOS = DEBITOS + 7 WHERE COMPANIA = '01' AND MES IN ('01', '12') AND CUENTA < '2'",
        "UPDATE MCP SET TOTALDEBITO = 1 WHERE COMPANIA = '01' AND MES IN ('01', '02')"};
    // January and December, each of which has a step of its own.
    const auto rebuild = [&](const char* name, int method) {
        // The comparison becomes a number, so MCP:Totalizar is 1 for method 2 and 0 for methods 1
        // and 3.
        return Operation{.name = name,
            .arrangement =
                damage + Texts{parameter("SAC:Ejecuta", method), parameter("MCP:Totalizar", method == 2)},
            .approach = rebuildFrom(1) + Texts{"row ?List1 1", "row ?List1 12"},
            .act = {"press ?Button3"},
            .success = "Proceso Terminado",
            .piecewise = true,
            .mends = true};
    };
    // bankRebuild and news bring statements of their own instead of the shared damage. news is not
    // marked as mending, so its arrangement must pass the audit in NextJanuary.
    return {
        rebuild("rollUp", 1),
        rebuild("storedProcedure", 2),
        rebuild("reposting", 3),
        {.name = "olderRebuild",
            .arrangement = damage,
            .approach = Texts{"run WinRecSACCOPY"} + pick("press ?CallLookup", 1) +
                Texts{"row ?List1 1", "row ?List1 2"},
            .act = {"press ?Button3"},
            .success = "Proceso Terminado",
            .piecewise = true,
            .mends = true},
        {.name = "totals",
            .arrangement = damage,
            .approach = Texts{"run WinSumMCP"} + pick("press ?CallLookup", 2),
            .act = {"press ?Button2"},
            .success = "Proceso Terminado",
            .mends = true},
        {.name = "bankRebuild",
            .arrangement = {"UPDATE SBC SET DEBITOS = DEBITOS + 7"},
            .approach = Texts{"run WinRecSBC"} + pick("press ?CallLookup", 3) + Texts{"press ?Button2"},
            .act = {"press ?Button3"},
            .piecewise = true,
            .mends = true},
        {.name = "news",
            .arrangement =
                {"INSERT INTO NVNV (COMPANIA, CONVENIO, ANO, MES, PERIODO, MCPCNS, CNSNVNV, VALOR) "
                 "SELECT '01', CONVENIO, ANO, MES, PERIODO, 'VIEJA', '1', 5 FROM CPV"},
            .approach = {"run WinGenNVNV", "press ?CallLookup", "row ?List 2", "key Enter",
                "press ?InvertirMarcas"},
            .act = {"press ?Generar", "press Yes"},
            .piecewise = true,
            .triesAgain = true},
    };
}

std::vector<Operation> automaticVouchers()
{
    const Texts twoMovements{"DELETE FROM MVM WHERE CNSMVM NOT IN (1, 3)"};
    const Texts march{"type ?GLO:ANO1 2025", "type ?GLO:MES1 03"};
    const Texts inventory = Texts{"run WinContInv"} + march + Texts{"choose ?GLO:TP_CONT Contabilización"} +
        pick("press ?CallLookup:2", 3);
    // The second button is the destination dialog's.
    const Texts post{"press ?OkButton", "press ?OK"};
    const Texts distribute{"press ?Ok", "press ?OK"};
    // OK without a question mark is the button of a message box, while ?OK in the lists above is a
    // control of a window.
    const Texts remove{"press ?OkButton", "press OK"};
    const Texts distribution = Texts{"run WinDistribuir"} + pick("press ?CallLookup", 3);
    // inventoryRemoval posts within its approach, so that there is something to remove; the books
    // have therefore already changed when its act begins. inflationRemoval instead marks the AJ
    // vouchers that are there and then names number 000003.
    return {
        {.name = "inventoryPosting",
            .arrangement = twoMovements,
            .approach = inventory,
            .act = post,
            .piecewise = true},
        {.name = "inventoryRemoval",
            .arrangement = twoMovements,
            .approach = inventory + post,
            .act = remove},
        {.name = "inflationRemoval",
            .arrangement = {"UPDATE MCP SET LOTE = 'Inflacion' WHERE COMPROBANTE = 'AJ'"},
            .approach = Texts{"run WinAJiInv"} + march +
                Texts{"type ?GLO:ANO_I 2025", "type ?GLO:MES_I 03", "type ?GLO:COMPROBANTE AJ",
                    "type ?GLO:NRODOCTO 000003"},
            .act = remove},
        {.name = "distributionByConcept",
            .approach = distribution +
                Texts{"press ?LOC:PORCONCEPTO", "type ?LOC:CONCEPTO SERV", "type ?LOC:CUENTA 513530"},
            .act = distribute},
        {.name = "distributionByProcess",
            .approach = distribution + Texts{"type ?LOC:CUENTA 512010"} + pick("press ?Button4", 3) +
                Texts{"type ?LOC:IDTERCERO 811027654", "type ?LOC:PROCESO ARRIENDO",
                    "type ?LOC:COMPROBANTE AJ"},
            .act = distribute},
    };
}

} // namespace

const std::vector<Operation>& writingOperations()
{
    // Built at the first call and kept until the program ends, so references to its elements stay
    // valid. It holds 7 + 7 + 5 = 19 operations, and the Killed test divides its rounds by that
    // count: a longer list means fewer rounds for each.
    static const std::vector<Operation> all = [] {
        std::vector<Operation> operations;
        for (const auto& subject : {journalOperations(), reprocessingOperations(), automaticVouchers()})
            operations.insert(operations.end(), subject.begin(), subject.end());
        return operations;
    }();
    return all;
}

Texts operator+(Texts first, const Texts& second)
{
    // The first list is a copy that grows, so neither operand changes. The left side must already
    // be a Texts, since a bare brace list cannot stand there.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Texts journalOf(int month)
{
    // The month serves as the row of the lookup, which holds only while its rows run from January
    // on, one for each month.
    return Texts{"run BrwMCP"} + pick("key F2", month);
}

Texts rebuildFrom(int month)
{
    return Texts{"run WinRecSAC"} + pick("press ?CallLookup", month) + Texts{"choose ?LOC:PROCESO Ambos"};
}

Texts newHeader(const std::string& type, int month)
{
    // Month 5 gives 10.05.2025. Callers pass the month of the journal that they have opened.
    return {"press ?Insert:2", "type ?MCP:COMPROBANTE " + type,
        fmt::format("type ?MCP:FECHACTABLE 10.{:02}.2025", month)};
}

Texts typedLine(const std::string& account, const std::string& side, int amount)
{
    return {
        "type ?MCH:CUENTA " + account, fmt::format("type ?MCH:VALOR {}", amount), "choose ?MCH:TIPO " + side};
}

} // namespace vorn
