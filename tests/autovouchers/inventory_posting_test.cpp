/*
 * Posts the sample company's inventory through the window WinContInv, on SQLite and PostgreSQL,
 * and checks the vouchers, journal lines, balances, commitments, report pages and run log that
 * come of it. Tests that have to stop halfway use prepare, OK and the report steps one at a time,
 * and the others use post. Failures come from spoilt data, from a trigger or from user.watch,
 * which sees the SQL statements and can throw in their place. An open window remembers the voucher
 * it posted, so the order of the presses within a test matters.
 */
#include "autovouchers/inventory_desk.h"

#include <filesystem>

namespace vorn {
namespace {

using namespace testing;

class InventoryPosting : public AtTheInventoryDesk {
protected:
    Texts vouchers()
    {
        return rows("SELECT DOCUMENTO, MES, TOTALDEBITO, TOTALCREDITO, NROASIENTOS FROM MCP WHERE LOTE = "
                    "'INVENTARIOS' "
                    "ORDER BY 1");
    }
    // The lines come in the order of NROASIENTO, so a comparison with ElementsAre checks their
    // sequence as well as their amounts.
    Texts linesOf(int movement)
    {
        return rows(fmt::format(
            "SELECT CUENTA, TIPO, VALOR FROM MCH WHERE TABLA = 'MVM' AND CNSTABLA = '{}' ORDER BY NROASIENTO",
            movement));
    }
    // Puts the total of the FCT row beside that of its FCTI row, so that a difference between them
    // shows. ACUM_PAG is included to show whether payments survive a removal.
    Texts commitments()
    {
        return rows("SELECT CLASE, IDTERCERO, N_FACTURA, FCT.VR_TOTAL, FCTI.VR_TOTAL, FCT.ACUM_PAG FROM FCT "
                    "JOIN FCTI ON FCTI.CNSFCT = FCT.CNSFCT WHERE TIPO = 'INVENTARIOS' ORDER BY FCT.CNSFCT");
    }

    // Refuses the first statement that has both texts.
    void refuseOnce(const std::string& text, const std::string& other = {})
    {
        // The flag lives in the lambda and is tested last, so only a statement that has both texts
        // uses the refusal up. An empty second text is found in any statement and so asks for
        // nothing more.
        user.watch = [=, done = false](std::string_view statement) mutable {
            if (statement.find(text) != statement.npos && statement.find(other) != statement.npos &&
                !std::exchange(done, true))
                throw SqlError(SqlError::Kind::other, "10", "disk I/O error", std::string(statement));
        };
    }
};
VORN_ON_BOTH_ENGINES(InventoryPosting);

TEST_P(InventoryPosting, PostsTheWarehousesMonthIntoOneVoucher)
{
    post(3);

    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(user.text("?GLO:NRODOCTO"), "000001");
    EXPECT_EQ(user.text("?GLO:F_I"), "31.03.2025");
    EXPECT_THAT(vouchers(), ElementsAre("000001|03|18270375|18270375|14"));
    // A purchase with 5 % of tax: 5,700,000 and 285,000 on the debit side make the 5,985,000 owed
    // to the supplier, which is also the commitment P-7801 below.
    EXPECT_THAT(linesOf(1), ElementsAre("143505|DB|5700000", "240805|DB|285000", "220505|CR|5985000"));
    // One group of six means that all the month's movements posted carry the same marks, with the
    // voucher's id in both columns.
    EXPECT_THAT(rows("SELECT CNSFCT, N_FACTURAV, COUNT(*) FROM MVM WHERE MCPCNSV = MCPCNS AND MCPCNS IN "
                     "(SELECT MCPCNS FROM MCP) GROUP BY 1, 2"),
        ElementsAre("CONTGEN|XXX|6"));
    EXPECT_THAT(rows("SELECT IDTERCERO, CCOSTO, PRODUCTO FROM MCH WHERE TABLA = 'MVM' AND CUENTA = '519595'"),
        ElementsAre("900481273|100|CAFE"));
    EXPECT_THAT(commitments(),
        ElementsAre("C|901102938|SA-0303|285000|285000|0", "P|890331456|P-7801|5985000|5985000|0",
            "P|800562341|P-7815|5670252|5670252|0"));
    EXPECT_THAT(pages,
        AllOf(HasSubstr("\nContabilización de Inventarios"), HasSubstr("Pagina 1 de 1"),
            HasSubstr(
                "EN-0301 IN-000001 CO Compra a proveedor\n143505 Mercancías para la venta DB 5,700,000.00\n"),
            HasSubstr("Total Debito : 6,262,620.00 Total Credito : 6,262,620.00"),
            HasSubstr("Total General ... 18,270,375.00 18,270,375.00")));
    EXPECT_THAT(audit(db), IsEmpty());

    user.press("?Close");
    // The number is not typed here: the acceptance window has to come up with that of the voucher
    // just posted.
    user.run("WinContableAcept");
    EXPECT_EQ(user.text("?GLO:NRODOCTO"), "000001");
    user.press("?Button2");
    EXPECT_EQ(user.response(), Response::completed);
}

TEST_P(InventoryPosting, APrePostingChangesNothingAndStopsPostingAtItsFirstFailure)
{
    const Texts before = everything();
    post(4, "PreContabilización");
    EXPECT_EQ(user.answer(), "Comprobante No Generado ");
    // The entry printed before the failure stays in the pages, but SA-0401 must be missing, as a
    // trial goes no further with its postings. The log is where the reasons are found.
    EXPECT_THAT(pages,
        AllOf(
            HasSubstr("PreContabilización de Inventarios"), HasSubstr("EN-0401"), Not(HasSubstr("SA-0401"))));
    EXPECT_THAT(
        log, AllOf(HasSubstr("PARA ARTICULO PANELA NO DEFINIDA"), HasSubstr("ARTICULO ARROZ VALOR 1425000")));
    EXPECT_EQ(everything(), before);

    // Run by itself the report has no mode, which is no leave to post.
    user.press("?Close");
    user.run("RptContable");
    takeReport();
    EXPECT_THAT(pages, HasSubstr("EN-0401"));
    EXPECT_EQ(everything(), before);
}

TEST_P(InventoryPosting, ABadMovementIsLeftForTheNextRun)
{
    post(4);
    EXPECT_THAT(postedMovements(), ElementsAre("7", "9"));
    EXPECT_THAT(audit(db), IsEmpty());

    db.execute("UPDATE ART SET POLCONTABLE = 'MERCANCIA'");
    // Only the accounting period changes. The month of the movements stays at 04, so the run takes
    // up the April movement that was left over, now that its article has a policy, and puts it in
    // a voucher of May.
    choosePeriod(user, 5);
    user.press("?OkButton");
    takeReport();
    EXPECT_THAT(vouchers(), ElementsAre("000001|04|4297800|4297800|5", "000002|05|216720|216720|3"));
    EXPECT_THAT(rows("SELECT DISTINCT FECHACTABLE FROM MCH WHERE TABLA = 'MVM' ORDER BY 1"),
        ElementsAre("20250408", "20250501"));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, EachFaultIsLoggedAndLeavesNoTrace)
{
    // Each spoils the one movement of warehouse 02 at an earlier step than the one before.
    const std::pair<const char*, const char*> faults[] = {
        {"UPDATE MVI SET IDTERCERO = ''", "DOCUMENTO EN-0301 SIN TERCERO PARA LA CUENTA POR PAGAR"},
        {"UPDATE CUED SET PORCENTAJE = 100", "DESCUADRADA: DEBITOS 2700120.00 CREDITOS 1350060.00"},
        {"UPDATE CUED SET CUENTA = '2205' WHERE ITEM = 3", "CUENTA 2205 NO ES DE DETALLE"},
        {"UPDATE CUED SET CUENTA = '414505' WHERE ITEM = 1", "CUENTA 414505 NO EXISTE"},
        {"UPDATE CUED SET TPASIENTO = 'CAJ'", "CUENTAS PARA CONTABILIZACION NO APLICAN A CONTABILIDAD"},
        {"DELETE FROM CUED", "NO EXISTEN CUENTAS PARA CONTABILIZACION"},
        {"DELETE FROM CUMA", "CAFE TRANSACCION CO NO UBICADA, REVISE POLITICA DE CONTABILIZACIÓN MERCANCIA"},
        {"DELETE FROM ART WHERE BODEGA = '02'", "ARTICULO CAFE NO EXISTE"},
        {"DELETE FROM TRA", "TRANSACCION DE INVENTARIOS CO NO EXISTE"},
        {"DELETE FROM MVI WHERE BODEGA = '02'", "CONTROL DE INVENTARIO NO EXISTE CAFE (MVI)"},
        {"DELETE FROM CBT WHERE COMPROBANTE = 'IN'", "COMPROBANTE IN NO ENCONTRADO"},
    };
    const Texts before = balances();
    const std::string numbers = "SELECT * FROM CBTN ORDER BY 1, 2, 3, 4";
    const Texts numbersBefore = rows(numbers);
    // The warehouse is set before the window opens and holds for all the runs below, which use
    // that same window.
    user.set("GLO:BODEGA", "02");
    prepare(user, 3);
    for (const auto& [spoil, logged] : faults) {
        db.execute(spoil);
        user.press("?OkButton");
        takeReport();
        EXPECT_EQ(user.answer(), "Comprobante No Generado ");
        EXPECT_THAT(log, HasSubstr(logged));
        EXPECT_THAT(pages, Not(HasSubstr("EN-0301"))) << spoil;
    }
    // Checked once for all eleven runs: a voucher or a mark left by any of them would still be
    // there.
    EXPECT_THAT(postedMovements(), IsEmpty());
    EXPECT_THAT(vouchers(), IsEmpty());
    EXPECT_EQ(balances(), before);
    EXPECT_EQ(rows(numbers), numbersBefore) << "a run that posts nothing gives its number back";
    EXPECT_EQ(user.text("?GLO:NRODOCTO"), "Automatico");
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, ARefusedMarkStopsTheRunAndSaysWhichVoucherKeptTheMovementsBefore)
{
    // The database itself refuses the mark of movement 2.
    if (GetParam() == Engine::sqlite) {
        db.execute("CREATE TRIGGER KEEP_2 BEFORE UPDATE ON MVM WHEN OLD.CNSMVM = 2 "
                   "BEGIN SELECT RAISE(ABORT, 'el movimiento 2 no se marca'); END");
    } else {
        db.execute("CREATE FUNCTION KEEP_2() RETURNS trigger AS $$ BEGIN "
                   "RAISE EXCEPTION 'el movimiento 2 no se marca'; END $$ LANGUAGE plpgsql");
        db.execute("CREATE TRIGGER KEEP_2 BEFORE UPDATE ON MVM FOR EACH ROW WHEN (OLD.CNSMVM = 2) "
                   "EXECUTE FUNCTION KEEP_2()");
    }
    prepare(user, 3);
    user.press("?OkButton");
    sendReportTo(user, "Disco");
    EXPECT_THAT(user.answer(),
        AllOf(
            StartsWith("La contabilización se detuvo en el movimiento 2, que quedó sin contabilizar con los "
                       "que le siguen. Los anteriores quedaron en el comprobante IN 000001.\n\n"),
            EndsWith("el movimiento 2 no se marca")));
    EXPECT_THAT(contentsOf(user.opened().at(0)), HasSubstr("ERROR EN SENTENCIA SQL UPDATE MVM"));
    user.press("?PRINT");
    EXPECT_EQ(user.message(), "");
    EXPECT_THAT(textOfPdf(user.path("informe.pdf")), AllOf(HasSubstr("EN-0301"), Not(HasSubstr("EN-0302"))));
    // Movement 1 was committed in a transaction of its own, so it stays posted. Movement 2 loses
    // its lines along with its mark, and those after it are not tried.
    EXPECT_THAT(postedMovements(), ElementsAre("1"));
    EXPECT_THAT(linesOf(2), IsEmpty());
    EXPECT_THAT(commitments(), SizeIs(1));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, APostingWhoseCommitFailsSaysSoFirstAndWritesNothing)
{
    const bool sqlite = GetParam() == Engine::sqlite;
    // The two failures differ in what is known afterwards. A full disk means that the commit did
    // not take place, so the message can say that nothing has changed. A connection lost during
    // COMMIT leaves the outcome open, so the message asks the user to check.
    const SqlError failure = sqlite
        ? SqlError(SqlError::Kind::other, "13", "database or disk is full", "COMMIT")
        : SqlError(
              SqlError::Kind::connectionLost, "08006", "server closed the connection unexpectedly", "COMMIT");
    const Texts before = everything();
    user.watch = [failure](std::string_view statement) {
        if (statement == "COMMIT")
            throw failure;
    };
    prepare(user, 3);
    user.press("?OkButton");
    sendReportTo(user, "Disco");
    EXPECT_THAT(user.message(),
        AllOf(HasSubstr(failure.what()),
            HasSubstr(sqlite ? "No se contabilizó ningún movimiento. Nada ha cambiado" : "compruebe si")));
    EXPECT_THAT(user.opened(), IsEmpty()) << "the run log comes after";
    user.answer();
    // Until here every COMMIT is refused, not just the first. The steps that follow need a
    // database that works again.
    user.watch = {};
    EXPECT_THAT(contentsOf(user.opened().at(0)), HasSubstr("ERROR EN SENTENCIA SQL COMMIT"));
    user.press("?PRINT");
    EXPECT_EQ(user.answer(), "Comprobante No Generado ");
    EXPECT_EQ(everything(), before);
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, TheProgressNamesTheMovementAtHand)
{
    // Each movement has a transaction of its own, with others inside it. The second is CAFE's, the first
    // ARROZ's.
    user.watch = [depth = 0, movements = 0](std::string_view statement) mutable {
        if (statement == "BEGIN" && depth++ == 0 && ++movements == 2)
            throw SqlError(SqlError::Kind::busy, "5", "database is locked", "BEGIN");
        if (statement == "COMMIT")
            --depth;
    };
    prepare(user, 3);
    user.press("?OkButton");
    sendReportTo(user, "Disco");
    EXPECT_THAT(user.message(), StartsWith("Las tablas para este proceso estan siendo usadas"));
    EXPECT_EQ(user.text("?PROGRESS:USERSTRING"), "CAFE");
    // The second of the month's six movements: 2 / 6 is 33 %.
    EXPECT_EQ(user.text("?PROGRESS:PCTTEXT"), "33 %");
    user.answer();
    user.watch = {};
    user.press("?PRINT");
    EXPECT_THAT(postedMovements(), ElementsAre("1"));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, AMovementThatAnotherRunTookMeanwhileIsNotPostedAgain)
{
    // The first transaction is the first movement's: the selection has been made by then.
    user.watch = [this, begun = 0](std::string_view statement) mutable {
        if (statement == "BEGIN" && ++begun == 1) {
            const auto other = database.connect();
            other->execute("UPDATE MVM SET MCPCNS = 'OTRO' WHERE CNSMVM = 2");
            other->execute("DELETE FROM MVM WHERE CNSMVM = 3");
        }
    };
    post(3);
    EXPECT_THAT(rows("SELECT DISTINCT CNSTABLA FROM MCH WHERE TABLA = 'MVM' ORDER BY 1"),
        ElementsAre("1", "4", "5", "6"));
    EXPECT_THAT(
        log, AllOf(HasSubstr("CONSECUTIVO 2 YA CONTABILIZADO"), HasSubstr("CONSECUTIVO 3 NO ENCONTRADO")));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, RemovingAndPostingAgainGivesTheSameBooks)
{
    // Set before the first posting but meant for the removal: posting writes no empty mark, so the
    // refusal is still waiting when the removal clears the movements.
    refuseOnce("UPDATE MVM SET MCPCNS = ''");
    post(3);
    // A payment recorded after the posting. The commitments are compared with it included, so
    // removing and posting again must not set it back to 0.
    db.execute("UPDATE FCT SET ACUM_PAG = 1000");
    const Texts posted = everything();
    const Texts balancesBefore = balances();
    const Texts commitmentsBefore = commitments();

    user.press("?OkButton");
    EXPECT_EQ(user.answer("No"), "Contabilizacion YA Realizada - Continuar ?");
    EXPECT_EQ(user.answer(), "Contabilizacion no Realizada ");
    user.press("?OkButton");
    user.answer();
    // The removal was agreed to and fails halfway. All that it had done by then has to be undone,
    // or the tables would differ from those posted.
    EXPECT_THAT(user.answer("Continue"), HasSubstr("disk I/O error"));
    EXPECT_EQ(everything(), posted);

    // The refusal is used up, so this time the removal goes through. The new voucher takes the
    // next number, 000002, while balances and commitments come out the same.
    user.press("?OkButton");
    user.answer();
    takeReport();
    EXPECT_THAT(vouchers(), ElementsAre("000002|03|18270375|18270375|14"));
    EXPECT_EQ(balances(), balancesBefore);
    EXPECT_EQ(commitments(), commitmentsBefore);
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, APrePostingAfterAPostingTriesTheRemovalAndKeepsIt)
{
    post(3);
    const Texts posted = everything();
    user.choose("?GLO:TP_CONT", "PreContabilización");
    user.press("?OkButton");
    EXPECT_EQ(user.answer(), "Contabilizacion YA Realizada - Continuar ?");
    // The trial prints the full 18,270,375.00, which it can only do if the movements are freed
    // from their voucher first. The comparison with the posted tables then shows that this removal
    // was taken back.
    takeReport();
    EXPECT_EQ(user.answer(), "Comprobante No Generado ");
    EXPECT_THAT(pages,
        AllOf(HasSubstr("PreContabilización de Inventarios"), HasSubstr("EN-0301"),
            HasSubstr("Total General ... 18,270,375.00 18,270,375.00")));
    EXPECT_EQ(everything(), posted);
    EXPECT_THAT(audit(db), IsEmpty());
}

// The window keeps the voucher that it posted through a trial, and a window opened later finds it by its
// movements.
TEST_P(InventoryPosting, AfterATrialAndInALaterWindowTheVoucherIsPostedAgain)
{
    post(3);
    const Texts balancesBefore = balances();
    user.choose("?GLO:TP_CONT", "PreContabilización");
    user.press("?OkButton");
    EXPECT_EQ(user.answer(), "Contabilizacion YA Realizada - Continuar ?");
    takeReport();
    EXPECT_EQ(user.answer(), "Comprobante No Generado ");
    // The trial must not make the window forget its voucher, as the next posting has to ask about
    // 000001 and replace it.
    EXPECT_EQ(user.text("?GLO:NRODOCTO"), "000001");

    user.choose("?GLO:TP_CONT", "Contabilización");
    user.press("?OkButton");
    EXPECT_EQ(user.answer(), "Contabilizacion YA Realizada - Continuar ?");
    takeReport();
    EXPECT_EQ(user.message(), "");
    EXPECT_EQ(user.text("?GLO:NRODOCTO"), "000002");
    EXPECT_THAT(vouchers(), ElementsAre("000002|03|18270375|18270375|14"));

    user.press("?Close");
    prepare(user, 3);
    // A new window knows of no voucher. It finds 000002 only when OK is pressed, through the marks
    // on the movements.
    EXPECT_EQ(user.text("?GLO:NRODOCTO"), "Automatico");
    user.press("?OkButton");
    // The question names the voucher that it is about.
    EXPECT_EQ(user.text("?GLO:NRODOCTO"), "000002");
    EXPECT_EQ(user.answer(), "Contabilizacion YA Realizada - Continuar ?");
    takeReport();
    EXPECT_EQ(user.message(), "");
    EXPECT_THAT(vouchers(), ElementsAre("000003|03|18270375|18270375|14"));
    EXPECT_EQ(balances(), balancesBefore);
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, ARemovalThatIsNotFollowedByAPostingLeavesTheBooksAsBefore)
{
    // All but the number taken, the balance rows made, and the movements' second copy of the voucher's id.
    const auto books = [this] {
        Texts all = everything();
        // Drops SAC, CBT and CBTN by their places in the list of everything(). The balances that
        // are not zero are added at the end in place of the SAC rows.
        all.erase(all.begin() + 3, all.begin() + 6);
        all.front() = join(rows("SELECT CNSMVM, MCPCNS, CNSFCT, N_FACTURAV FROM MVM ORDER BY 1"), "\n");
        all.push_back(join(balances(), "\n"));
        return all;
    };
    const Texts before = books();
    post(3);
    // Three commitments must exist here, or the comparison below would not show that the removal
    // takes them away.
    ASSERT_THAT(commitments(), SizeIs(3));
    user.press("?OkButton");
    EXPECT_EQ(user.answer(), "Contabilizacion YA Realizada - Continuar ?");
    // The question has been answered and the voucher removed when the report is cancelled. The
    // removal stands, so the books are those from before the posting, not those after it.
    user.press("?CANCEL");
    EXPECT_EQ(user.answer(), "Cancelado en Generacion ");
    EXPECT_EQ(books(), before);
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, AVoucherThatTookAPrePostingsNumberIsNeverRemoved)
{
    post(3, "PreContabilización");
    user.answer();
    // The trial showed a number without keeping it. Here another voucher takes 000001 and the
    // counter moves to 1, so the number in the window now belongs to someone else.
    add("MCP", "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE,DOCUMENTO,LOTE",
        {{"01", "AJENO", "2025", "03", "IN", "000001", "INVENTARIOS"}});
    add("CBTN", "COMPANIA,COMPROBANTE,ANO,CONSECUTIVO", {{"01", "IN", "2025", 1}});

    // Nor does a run that never starts make it the window's own.
    user.choose("?GLO:TP_CONT", "Contabilización");
    user.press("?OkButton");
    // No question may come up: agreeing to it would remove a voucher that this window did not
    // post. It is asserted again after the cancelled run.
    ASSERT_EQ(user.message(), "");
    user.press("?CANCEL");
    EXPECT_EQ(user.answer(), "Cancelado en Generacion ");
    user.press("?OkButton");
    ASSERT_EQ(user.message(), "");
    takeReport();
    EXPECT_THAT(vouchers(), ElementsAre("000001|03|0|0|0", "000002|03|18270375|18270375|14"));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, APostingWhosePagesCannotBeWrittenIsNotCalledUndone)
{
    // A directory with the name of the first page makes writing that page fail, after the
    // movements have been posted. The voucher must stay, and no message may say that it was not
    // generated.
    std::filesystem::create_directory(user.path("informe001.wmf"));
    prepare(user, 3);
    user.press("?OkButton");
    sendReportTo(user, "MetaFile");
    EXPECT_THAT(user.answer(), HasSubstr("informe001.wmf"));
    user.press("?CLOSE");
    EXPECT_EQ(user.message(), "");
    EXPECT_THAT(vouchers(), SizeIs(1));
}

TEST_P(InventoryPosting, ParametersChooseThePolicyTheRoundingAndWhatIsLeftOut)
{
    setParameter("MVM:Cont_TRA", "1");
    setParameter("MVM:Round_Cont", "1");
    setParameter("Nabet:TransDevN", "PR");
    // With the articles' policies blank, a policy can only come from TRA. The purchases of company
    // 01 have none, and the rows added belong to company 02, so a purchase among the posted
    // movements would mean that the wrong company's row was read.
    db.execute("UPDATE ART SET POLCONTABLE = ''");
    db.execute("UPDATE TRA SET POLCONTABLE = '' WHERE TRANS = 'CO'");
    add("TRA", "COMPANIA,TRANS,POLCONTABLE", {{"02", "CO", "MERCANCIA"}, {"02", "VE", "MERCANCIA"}});
    db.execute("UPDATE MVM SET Q_MVMES = 3, COSTO = 2.5 WHERE CNSMVM = 5");
    db.execute("UPDATE MVM SET N_FACTURAV = 'FV1' WHERE CNSMVM = 4");

    prepare(user, 3);
    user.press("?OkButton");
    sendReportTo(user, "Archivo");
    user.press("?CLOSE");
    EXPECT_THAT(postedMovements(), ElementsAre("3", "5"));
    // Movement 5 is 3 × 2.50 = 7.50. The report keeps that figure as the value, while the entry is
    // rounded to whole units, 8.00.
    EXPECT_THAT(contentsOf(user.path("informe.kzt")),
        StartsWith("SA-0302,IN-000001,CI Consumo "
                   "interno,CAFE,000000000002.50,000000000007.50,000000000003.00,143505,"
                   "000000000008.00,CR,Mercancías para la venta,38,000000000008.00,40,000000000008.00,42,"
                   "000000000000.00,000000000000.00,"));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, SharesLoseNoCentAndAReturnChangesSides)
{
    add("CUMA", "COMPANIA,NROCUMA,POLCONTABLE,TRANS,VALORMINIMO", {{"01", 9, "MERCANCIA", "", 100}});
    // Lower-case "con" and "db" are put in on purpose: both must be understood, and the journal
    // line must still say DB.
    add("CUED", "COMPANIA,NROCUMA,ITEM,TPASIENTO,CUENTA,TIPO,PORCENTAJE",
        {{"01", 9, 1, "con", "613505", "DB", 50}, {"01", 9, 2, "CON", "513530", "db", 50},
            {"01", 9, 3, "CON", "143505", "CR", 100}});
    db.execute("UPDATE MVM SET Q_MVMES = 1, COSTO = 100.01 WHERE CNSMVM = 3");
    db.execute("UPDATE MVM SET Q_MVMES = -1, COSTO = 99.99 WHERE CNSMVM = 4");
    post(3);
    // Half of 100.01 is 50.005. Rounding both halves up would give 100.02, so the first takes
    // 50.01 and the second the 50 that is left.
    EXPECT_THAT(linesOf(3), ElementsAre("613505|DB|50.01", "513530|DB|50", "143505|CR|100.01"));
    // 99.99 is below the minimum of 100, so the sample's own accounts apply instead of the three
    // added. The negative quantity swaps debit and credit and leaves the amounts positive.
    EXPECT_THAT(linesOf(4), ElementsAre("613505|CR|99.99", "143505|DB|99.99"));
    EXPECT_THAT(audit(db), IsEmpty());
}

// A purchase with 5 % of tax: its value and its shares are rounded once, from the exact figures.
TEST_P(InventoryPosting, TheSharesOfAValueAreRoundedOnce)
{
    // 105 % of 100.1095 is 105.114975, not 105.1150.
    db.execute("UPDATE MVM SET Q_MVMES = 1, COSTO = 100.1095 WHERE CNSMVM = 1");
    post(3);
    // The credit is 105.11, where a figure first cut to 105.1150 would give 105.12. The tax is
    // 5.005475 and gets 5, as 100.11 + 5 has to equal the credit.
    EXPECT_THAT(linesOf(1), ElementsAre("143505|DB|100.11", "240805|DB|5", "220505|CR|105.11"));
    EXPECT_THAT(audit(db), IsEmpty());
}

// A line takes at most 9,999,999,999,999.99, and a share that comes to nothing makes none.
TEST_P(InventoryPosting, AMovementPastWhatALineTakesIsRefusedAndAShareOfNothingMakesNoLine)
{
    // 2,000,000 × 9,999,999.99 is 19,999,999,980,000.00, about twice what a line takes.
    db.execute("UPDATE MVM SET Q_MVMES = 2000000, COSTO = 9999999.99 WHERE CNSMVM = 2");
    db.execute("UPDATE MVM SET Q_MVMES = 1, COSTO = 0.01 WHERE CNSMVM = 1");
    post(3);
    EXPECT_THAT(log,
        HasSubstr("MOVIMIENTO 2 ARTICULO CAFE: ASIENTO DE 19999999980000.00 EN LA CUENTA 143505, MAYOR "
                  "QUE EL MAXIMO DE 9999999999999.99"));
    EXPECT_THAT(linesOf(2), IsEmpty());
    // 5 % of 0.01 is 0.0005, which rounds to nothing, so the tax line is missing and the other two
    // still balance.
    EXPECT_THAT(linesOf(1), ElementsAre("143505|DB|0.01", "220505|CR|0.01"));
    EXPECT_THAT(postedMovements(), AllOf(Contains("1"), Not(Contains("2"))));
    EXPECT_THAT(audit(db), IsEmpty());
}

// Where the journal totals in whole units: of the sums of the lines, for those of each movement do not add up
// to them.
TEST_P(InventoryPosting, TheVoucherIsTotalledInWholeUnitsWhereTheJournalIs)
{
    setParameter("MCH:RoundMCH", "1");
    db.execute("UPDATE MVM SET Q_MVMES = 1, COSTO = 100.4 WHERE CNSMVM IN (1, 2)");
    post(3);
    // The lines come to 6,615,333.84 on either side.
    EXPECT_THAT(vouchers(), ElementsAre("000001|03|6615334|6615334|14"));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, AValueInWholeUnitsIsRoundedOnce)
{
    // 2 × 142,500.249975 is 285,000.49995, not 285,000.5000.
    setParameter("MVM:Round_Cont", "1");
    db.execute("UPDATE MVM SET Q_MVMES = 2, COSTO = 142500.249975 WHERE CNSMVM = 1");
    post(3);
    // The shares are taken from the rounded 285,000: 5 % is 14,250 and 105 % is 299,250. From the
    // exact value the credit would be 299,250.52, or 299,251 in whole units, and the lines would
    // not balance.
    EXPECT_THAT(linesOf(1), ElementsAre("143505|DB|285000", "240805|DB|14250", "220505|CR|299250"));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(InventoryPosting, TheWindowChecksItsParametersFirst)
{
    const Texts before = everything();
    const auto complaint = [this] {
        user.press("?OkButton");
        return user.answer();
    };
    user.run("WinContInv");
    EXPECT_FALSE(user.enabled("?OkButton"));
    // Row 14 lies past the twelve months and is refused as a period.
    choosePeriod(user, 14);
    EXPECT_EQ(complaint(), "Revise parametros de Contabilizacion ");
    choosePeriod(user, 3);
    // One day past the end of March, the period chosen. The date is checked before the empty
    // fields, whose complaint comes only once the date is right.
    user.type("?GLO:F_I", "01.04.2025");
    EXPECT_EQ(complaint(), "Fecha no Esta en Periodo ");
    user.type("?GLO:F_I", "01.03.2025");
    EXPECT_EQ(complaint(), "Diligencie Campos solicitados ");
    EXPECT_EQ(user.focus(), "?GLO:ANO1");

    user.press("?CallLookup");
    EXPECT_THAT(user.column("?BROWSE:1", "Mes"), ElementsAre("03", "04", "05"));
    // This lookup fills in both the year and the month: the third row is 05, hence 202505 in the
    // complaint.
    user.row("?BROWSE:1", 3);
    user.press("?SELECT");
    EXPECT_EQ(complaint(), "No existe Movimiento para 202505");
    user.type("?GLO:MES1", "03");
    user.press("?OkButton");
    user.press("?CANCEL");
    EXPECT_EQ(user.answer(), "Cancelado en Generacion ");
    user.press("?Close");
    EXPECT_EQ(everything(), before);

    user.set("GLO:BODEGA", "99");
    user.run("WinContInv");
    EXPECT_EQ(user.answer(), "Comprobante No encontrado , Revise en Bodega");
    // With no voucher type to be found for the warehouse, the window closes by itself after the
    // message.
    EXPECT_EQ(user.procedure(), "");
}

TEST_P(InventoryPosting, TheVoucherIsFoundAgainByItsNumber)
{
    db.execute("UPDATE CBT SET INDPREFIJO = '1', PREFIJO = 'IN' WHERE COMPROBANTE = 'IN'");
    post(3);
    user.press("?Close");

    user.run("WinSlcContInv");
    choosePeriod(user, 3);
    user.press("?CallLookup");
    user.press("?Select:2");
    // The lookup gives the number without prefix or zeros, and OK must find the voucher IN000001
    // from it.
    EXPECT_EQ(user.text("?GLO:NRODOCTO"), "1");
    user.press("?OkButton");
    EXPECT_THAT(user.column("?BROWSE:1", "cns"), ElementsAre("1", "3", "5", "2", "3", "4"));
    user.type("?MVM:ARTICULO", "CAFE");
    Texts shown;
    for (const char* name :
        {"?LOC:DSCART", "?LOC:DSCTRA", "?LOC:DSCUNIB", "?LOC:DSCUNIC", "?LOC:FACTOR", "?LOS:DSCPRO"})
        shown.push_back(user.text(name));
    EXPECT_THAT(shown,
        ElementsAre("Café molido por libra", "Compra a proveedor", "Libra", "Caja de 24 libras", "24.00000",
            "Cafeteros de La Peña Ltda."));
    user.press("?Close");
    choosePeriod(user, 4);
    user.press("?OkButton");
    EXPECT_EQ(user.answer(), "Contabilizacion no Existe ");
    user.press("?Close");

    user.set("GLO:BODEGA", "02");
    user.run("WinSlcContInv");
    choosePeriod(user, 3);
    user.type("?GLO:NRODOCTO", "IN000001");
    user.press("?OkButton");
    // The voucher exists but was posted for another warehouse, so its number is not enough to show
    // it here.
    EXPECT_EQ(user.answer(), "No existe Movimiento para ININ000001");
}

TEST_P(InventoryPosting, AMonthlyTypeGoesOnFromTheJournalsNumbersOfThatMonth)
{
    db.execute("UPDATE BDG SET COMPROBANTE = 'NC'");
    db.execute("UPDATE CBT SET INDPREFIJO = '1', PREFIJO = '4' WHERE COMPROBANTE = 'NC'");
    post(3);
    // The prefix 4 followed by 000004: the counting goes on from the numbers that the journal has
    // in that month, not from 1.
    EXPECT_THAT(vouchers(), ElementsAre(StartsWith("4000004|03|")));
    EXPECT_THAT(audit(db), IsEmpty());
    user.press("?Close");

    user.run("WinSlcContInv");
    choosePeriod(user, 3);
    // The bare number, the padded one and the full one must all lead to the same voucher. "4" is
    // the hard case, as it is also the prefix.
    for (const char* number : {"4", "000004", "4000004"}) {
        user.type("?GLO:NRODOCTO", number);
        user.press("?OkButton");
        // An assertion that ends the test, since the Close below is meant for the list and would
        // otherwise close the window that the next number is typed into.
        ASSERT_EQ(user.procedure(), "SlcMVM") << number;
        user.press("?Close");
    }
}

} // namespace
} // namespace vorn
