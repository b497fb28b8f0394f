/*
 * Tests the cheque register form end to end by driving its widgets with Qt Test and reading back
 * two things: the message boxes the form showed, through the fixture's recorder boxes(), and the
 * rows of CHEQUETABLE, through raw SQL. Each test runs in its own program folder from
 * ProgramFolderTest. Cheques a test needs are inserted with storedCheque before openForm, so the
 * form's load sees them. The test then acts on the form and compares the whole list of boxes
 * shown, so an extra or missing box fails. Answers to questions are queued on the recorder before
 * the click that asks them.
 */
#include "cheque/FRM_BANK.h"
#include "cheque/ChequeTestPrinting.h"
#include "cheque/ModuleData.h"
#include "data/Module1.h"
#include "platform/runtime/App.h"
#include "support/FormDriving.h"
#include "support/ProgramFolderTest.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <tuple>

using forms::MessageBoxRecord;

namespace {

// Read once, and used as the title expected on the boxes a save shows when the database refuses
// the row: a duplicate number, a full disk or a read-only disk.
const QString AppTitle = rt::App::Title();
// The one box a successful save shows: "ENTERED" with OK and Cancel, no icon, titled "Cheque
// Detail". Tests compare whole vectors of records, so a save that showed anything more would fail.
const MessageBoxRecord Entered{QStringLiteral("ENTERED"), forms::vbOKCancel, 0,
                               QStringLiteral("Cheque Detail")};

// The box a validation refusal shows: the given Latin-1 message, OK only, the information icon and
// the title "Error in Entry".
MessageBoxRecord entryError(const char *message)
{
    return {QString::fromLatin1(message), forms::vbOKOnly, forms::vbInformation,
            QStringLiteral("Error in Entry")};
}

// The text always names 15/04/2025 as the date that stays, so every caller must set the picker to
// 15 April 2025 before typing the impossible date.
MessageBoxRecord notADate(const char *typed)
{
    return {QString::fromLatin1(typed)
                + QStringLiteral(" is not a date: the date stays 15/04/2025"),
            forms::vbOKOnly, forms::vbInformation, QStringLiteral("Error in Entry")};
}

// The question DELETE asks: Yes and No, no icon, titled "?". The number is the text the form
// shows, so a stored 4.0 is asked about as "4".
MessageBoxRecord deleteQuestion(const QString &number)
{
    return {QStringLiteral("Do you need to Delete Data of Cheque No : ") + number, forms::vbYesNo,
            0, QStringLiteral("?")};
}

// form_ is a QPointer so that a test can see the form delete itself, after Esc for example, and so
// that TearDown deletes nothing twice.
class FRM_BANKTest : public ProgramFolderTest {
protected:
    void TearDown() override
    {
        // The form is deleted before the base teardown removes the program folder. When the form
        // has already gone, form_ is null and the delete does nothing.
        delete form_;
        ProgramFolderTest::TearDown();
    }

    FRM_BANK *openForm()
    {
        // A second call overwrites form_ without deleting the first form, so tests call this once,
        // or again only after TearDown or after the form closed itself.
        form_ = new FRM_BANK;
        form_->show();
        return form_;
    }

    // Stores a cheque straight into the register, as an earlier session left it; the
    // serial also gives its entry date, in January 2023.
    void storedCheque(int serial, double number, const QString &bank, const QString &account)
    {
        // The placeholders fill in order: %1 is the serial (SN, the entry date 2023-01-0N and the
        // cheque date 0N/01/2023, so serials stay 1 to 9), %2 is both the amount and the cheque
        // number, and %3 and %4, filled last by arg(bank, account), are the bank and the account.
        // For example storedCheque(2, 4, "HDFC", "100") stores SN 2, amount 4, cheque number 4,
        // branch "BRANCH HDFC", payee "PAYEE HDFC", entry date 2023-01-02 and account-payee flag
        // "NO". Bank and account go into the SQL unquoted, so they must hold no apostrophe.
        execRaw(QStringLiteral("insert into CHEQUETABLE values(%1,'%3','BRANCH %3','%4',"
                               "'HOLDER %3','2023-01-0%1',%2,'WORDS',%2,'0%1/01/2023',"
                               "'PAYEE %3','ISSUER','NOTE','NO','-','-','-',0,0,0,0,"
                               "'2023-01-01','2023-01-01')")
                    .arg(serial)
                    .arg(number)
                    .arg(bank, account));
    }

    // Fills every entry box with fixed, valid values and sets the cheque date to 15 March 2024.
    // Tests pass an empty amount or number when they want to type it by keyboard afterwards.
    void fillEntry(const QString &amount, const QString &chequeNumber)
    {
        form_->cmbBankname->setEditText(QStringLiteral("STATE BANK"));
        form_->cmbbankbranch->setEditText(QStringLiteral("FORT"));
        form_->cmbAccountnumber->setEditText(QStringLiteral("00123"));
        form_->cmbaccountholder->setEditText(QStringLiteral("R. MEHTA"));
        form_->TXTAMOUNT->setText(amount);
        form_->TXTCHNUMBER->setEditText(chequeNumber);
        form_->DTPCHEQUEDATE->setDate(QDate(2024, 3, 15));
        form_->TXTChequeIssuedto->setText(QStringLiteral("ACME"));
        form_->TXTIssuedBy->setText(QStringLiteral("R. MEHTA"));
        form_->TXTREMARK->setText(QStringLiteral("RENT"));
    }

    // Counts every stored row, including cheques stored by storedCheque.
    int rowCount() { return scalarRaw(QStringLiteral("select count(*) from CHEQUETABLE")).toInt(); }

    QPointer<FRM_BANK> form_;
};

} // namespace

TEST_F(FRM_BANKTest, LoadsAnEmptyRegisterWithEmptyListsAndToday)
{
    openForm();
    EXPECT_EQ(form_->windowTitle(), "Cheque Data");
    // On an empty register every list box has no items and no text, the serial box included.
    for (QComboBox *box : {form_->cmbBankname, form_->cmbbankbranch, form_->cmbAccountnumber,
                           form_->cmbaccountholder, form_->TXTCHNUMBER, form_->CmbDNumber}) {
        EXPECT_EQ(box->count(), 0) << box->objectName().toStdString();
        EXPECT_EQ(box->currentText(), "") << box->objectName().toStdString();
    }
    // The account-payee flag is the one list filled at load, with YES first and shown.
    EXPECT_EQ(form_->CMBACPAy->currentText(), "YES");
    EXPECT_EQ(listOf(form_->CMBACPAy), (QStringList{"YES", "NO"}));
    EXPECT_EQ(form_->DTP->date(), QDate::currentDate());
    EXPECT_EQ(form_->DTPCHEQUEDATE->date(), QDate::currentDate());
    EXPECT_TRUE(boxes().shown().empty());
    // Loading the form leaves the shared connection open; the Esc tests check that closing the
    // form closes it.
    EXPECT_EQ(Module1::SharedConnection().State(), ado::adStateOpen);
}

// Two cheques are stored whose numbers sort differently as numbers and as text.
TEST_F(FRM_BANKTest, LoadShowsTheLowestChequeAndTheHighestSerial)
{
    storedCheque(1, 30, QStringLiteral("AXIS"), QStringLiteral("20"));
    storedCheque(2, 4, QStringLiteral("HDFC"), QStringLiteral("100"));
    openForm();

    // Cheque numbers are listed by value (4 before 30), while account numbers are listed as text
    // ("100" before "20").
    EXPECT_EQ(listOf(form_->TXTCHNUMBER), (QStringList{"4", "30"}));
    EXPECT_EQ(listOf(form_->cmbAccountnumber), (QStringList{"100", "20"}));
    // The serial box shows the highest serial (2), while the cheque shown is the one with the
    // lowest number, 4, stored as serial 2 with HDFC.
    EXPECT_EQ(form_->CmbDNumber->currentText(), "2");
    EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "4");
    EXPECT_EQ(form_->cmbBankname->currentText(), "HDFC");
    EXPECT_EQ(form_->TXTChequeIssuedto->text(), "PAYEE HDFC");
    EXPECT_EQ(form_->CMBACPAy->currentText(), "NO");
    // At load the entry date stays today, even though the shown cheque was entered on 2023-01-02.
    EXPECT_EQ(form_->DTP->date(), QDate::currentDate());

    // Picking another number from the list loads that cheque, entry date included.
    form_->TXTCHNUMBER->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt keeps for user picks, so the signal
    // is emitted by hand to act as a pick of the second number, 30.
    emit form_->TXTCHNUMBER->activated(1);
    EXPECT_EQ(form_->cmbBankname->currentText(), "AXIS");
    EXPECT_EQ(form_->TXTAMOUNT->text(), "30");
    // Cheque 30 has serial 1, so its entry date is 2023-01-01.
    EXPECT_EQ(form_->DTP->date(), QDate(2023, 1, 1));
    EXPECT_TRUE(boxes().shown().empty());
}

TEST_F(FRM_BANKTest, SavesACheque)
{
    openForm();
    // "007" tests that a cheque number with leading zeros is stored as its value, 7.0, and
    // "1500.00" that a whole amount written with paise digits is accepted.
    fillEntry(QStringLiteral("1500.00"), QStringLiteral("007"));
    // With the remark left empty the row stores "-" in REMARK.
    form_->TXTREMARK->clear();
    form_->cmdlogin->click();

    EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{Entered});
    // The expected row shows the cheque date stored as dd/MM/yyyy text, the amount in words with
    // two spaces before ONLY, and the account-payee flag at its default YES.
    EXPECT_EQ(rowsRaw(QStringLiteral("select SN, BANKNAME, ACCOUNTNUMBER, AMOUNT, AMOUNTINWORD, "
                                     "CHEQUENUMBER, CHEQUEDATE, CHEQUEISSUEDTO, REMARK, "
                                     "ACPAYONLY from CHEQUETABLE")),
              QStringList{QStringLiteral("1|STATE BANK|00123|1500.0|ONE THOUSAND, FIVE HUNDRED,  "
                                         "ONLY|7.0|15/03/2024|ACME|-|YES")});

    // Refilled, the stored cheque shown again, and the entry boxes cleared.
    EXPECT_EQ(listOf(form_->TXTCHNUMBER), QStringList{"7"});
    // The serial list is refilled with the serial of the new row.
    EXPECT_EQ(listOf(form_->CmbDNumber), QStringList{"1"});
    EXPECT_EQ(form_->CmbDNumber->currentText(), "1");
    EXPECT_EQ(form_->cmbBankname->currentText(), "STATE BANK");
    EXPECT_EQ(form_->TXTWORD->text(), "ONE THOUSAND, FIVE HUNDRED,  ONLY");
    // The amount, number, remark and hidden cheque-date boxes are emptied after the save, while
    // the payee and the words keep their values.
    EXPECT_EQ(form_->TXTAMOUNT->text(), "");
    EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "");
    EXPECT_EQ(form_->TXTREMARK->text(), "");
    EXPECT_EQ(form_->TXTCHEQUEDATE->text(), "");
    EXPECT_EQ(form_->TXTChequeIssuedto->text(), "ACME");
}

TEST_F(FRM_BANKTest, KeepsTheWholeWordsOfACroreAmount)
{
    // The first amount starts with a space and is still accepted. Its words follow the Indian
    // grouping 1,23,45,678 as crore, lakh, thousand, hundred and the rest. The second is the
    // largest amount the form accepts, 99,99,99,999.
    const std::pair<const char *, const char *> amounts[] = {
        {" 12345678",
         "ONE CRORE, TWENTYTHREE  LAKH, FORTYFIVE THOUSAND, SIX HUNDRED, SEVENTYEIGHT ONLY"},
        {"999999999", "NINETYNINE CRORE, NINETYNINE  LAKH, NINETYNINE THOUSAND, NINE HUNDRED, "
                      "NINETYNINE ONLY"},
    };
    openForm();
    for (const auto &[amount, words] : amounts) {
        // Each round empties the register and the recorder, so cheque number 9 is never a
        // duplicate of the previous round and each check sees only its own box.
        boxes().clear();
        execRaw(QStringLiteral("delete from CHEQUETABLE"));
        fillEntry(QString::fromLatin1(amount), QStringLiteral("9"));
        form_->cmdlogin->click();
        EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{Entered}) << amount;
        EXPECT_EQ(scalarRaw(QStringLiteral("select AMOUNTINWORD from CHEQUETABLE")),
                  QString::fromLatin1(words));
    }
}

// Whatever refuses the row, the user is told why and the typed cheque stays on the
// form; only a stored row says "ENTERED" and clears it.
TEST_F(FRM_BANKTest, ARefusedChequeIsToldAndStaysOnTheForm)
{
    // refusal names the case in failure output, setUp is SQL run before the form opens, and
    // message is the text the save is expected to show.
    struct Case {
        const char *refusal;
        const char *setUp;
        const char *message;
    };
    // "select 1" changes nothing: the duplicate comes from the stored cheque 7 meeting the typed
    // 7. The triggers abort every insert with the error text SQLite itself uses for a full or
    // read-only database, and the form is expected to show that text as it is.
    const Case cases[] = {
        {"a duplicate number", "select 1", "Duplicate Cheque No Entry"},
        {"a full disk",
         "create trigger full before insert on CHEQUETABLE "
         "begin select raise(abort, 'database or disk is full'); end",
         "database or disk is full"},
        {"a read-only disk",
         "create trigger readonly before insert on CHEQUETABLE "
         "begin select raise(abort, 'attempt to write a readonly database'); end",
         "attempt to write a readonly database"},
    };
    for (const Case &c : cases) {
        // Each refusal in a program folder of its own.
        TearDown();
        SetUp();
        storedCheque(1, 7, QStringLiteral("AXIS"), QStringLiteral("20"));
        execRaw(QString::fromLatin1(c.setUp));
        openForm();
        fillEntry(QStringLiteral("2500"), QStringLiteral("7"));
        form_->cmdlogin->click();

        EXPECT_EQ(boxes().shown(),
                  (std::vector<MessageBoxRecord>{
                      {QString::fromLatin1(c.message), forms::vbOKOnly, 0, AppTitle}}))
            << c.refusal;
        // Only the stored cheque remains: the refused insert added nothing.
        EXPECT_EQ(rowCount(), 1) << c.refusal;
        // Each typed field still holds what fillEntry put there, so the user can correct the entry
        // and press SAVE again.
        EXPECT_EQ(form_->cmbBankname->currentText(), "STATE BANK") << c.refusal;
        EXPECT_EQ(form_->TXTAMOUNT->text(), "2500") << c.refusal;
        EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "7") << c.refusal;
        EXPECT_EQ(form_->TXTREMARK->text(), "RENT") << c.refusal;
        EXPECT_EQ(form_->TXTChequeIssuedto->text(), "ACME") << c.refusal;
    }
}

TEST_F(FRM_BANKTest, EnterSavesUnlessTheFocusIsOnAnotherButton)
{
    storedCheque(1, 4, QStringLiteral("HDFC"), QStringLiteral("100"));
    openForm();
    // The window must be active for the key clicks below to reach the focused widget.
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));

    form_->cmdDELET->setFocus();
    // Answering No keeps the stored cheque, so the row count below counts only the save.
    boxes().queueAnswer(forms::vbNo);
    // Return on the focused DELETE button asks the delete question instead of saving.
    QTest::keyClick(form_->cmdDELET, Qt::Key_Return);
    EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{deleteQuestion("4")});

    boxes().clear();
    fillEntry(QStringLiteral("250"), QStringLiteral("8"));
    form_->TXTAMOUNT->setFocus();
    // Keypad Enter in an entry box saves, so the count goes from 1 to 2.
    QTest::keyClick(form_->TXTAMOUNT, Qt::Key_Enter);
    EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{Entered});
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(FRM_BANKTest, RefusesAnEntryInTheOrderOfItsChecks)
{
    openForm();
    // Clears the recorder before each click and returns only the boxes that click showed.
    const auto save = [this] {
        boxes().clear();
        form_->cmdlogin->click();
        return boxes().shown();
    };
    using Boxes = std::vector<MessageBoxRecord>;
    EXPECT_EQ(save(), Boxes{entryError("Please write Bank Name")});
    form_->cmbBankname->setEditText(QStringLiteral("SBI"));
    // The double space inside the expected message is part of the text.
    EXPECT_EQ(save(), Boxes{entryError("Please write  Bank Branch")});
    // A branch of a single space passes this check and the test moves on to the next one.
    form_->cmbbankbranch->setEditText(QStringLiteral(" "));
    EXPECT_EQ(save(), Boxes{entryError("Please write Account Number")});
    form_->cmbAccountnumber->setEditText(QStringLiteral("1"));
    EXPECT_EQ(save(), Boxes{entryError("Please write Account Holder")});
    form_->cmbaccountholder->setEditText(QStringLiteral("ME"));
    // An amount that is a number but cannot be written on a cheque says why.
    const char *notNumeric = "Please write AMOUNT IN NUMERIC";
    const char *paise = "Please write the AMOUNT in whole rupees: a cheque carries no paise";
    const char *tooLarge = "Please write an AMOUNT of at most 99,99,99,999";
    // The order of the table follows the order of the checks: not a number ("" and "ABC"), paise
    // (any fraction), more than 99,99,99,999 (exponent forms included, up to "1e400"), and then
    // not above zero ("0" and "-5").
    const std::pair<const char *, const char *> amounts[] = {
        {"", notNumeric},          {"ABC", notNumeric},
        {"150000.50", paise},      {"1500.75", paise},
        {"1000000000", tooLarge},  {"1e22", tooLarge},
        {"1e400", tooLarge},       {"0", "Please write an AMOUNT above 0"},
        {"-5", "Please write an AMOUNT above 0"},
    };
    for (const auto &[amount, message] : amounts) {
        form_->TXTAMOUNT->setText(QString::fromLatin1(amount));
        EXPECT_EQ(save(), Boxes{entryError(message)}) << amount;
    }
    // The refusals leave the payee as it was, never filled, and store nothing.
    EXPECT_EQ(form_->TXTChequeIssuedto->text(), "");
    EXPECT_EQ(rowCount(), 0);
}

// A cheque number that is no number is refused by name, however SAVE is pressed, and
// the typed cheque stays on the form as it was typed.
TEST_F(FRM_BANKTest, ASaveWithoutAChequeNumberInFiguresIsRefused)
{
    // Both ways of pressing SAVE go through the same check of the cheque number.
    const std::pair<const char *, std::function<void(FRM_BANK &)>> presses[] = {
        {"a click on SAVE", [](FRM_BANK &f) { QTest::mouseClick(f.cmdlogin, Qt::LeftButton); }},
        {"Enter", [](FRM_BANK &f) { QTest::keyClick(f.TXTCHNUMBER, Qt::Key_Return); }},
    };
    openForm();
    QApplication::setActiveWindow(form_);
    // Each number runs with each press: three numbers and two presses make six runs.
    for (const char *number : {"", "12ab", "abc"}) {
        for (const auto &[pressName, press] : presses) {
            const std::string what = std::string(number) + ", " + pressName;
            boxes().clear();
            // Every entry box is filled except the amount and the number, which are typed by key
            // below, and the issuer is cleared as well.
            fillEntry(QString(), QString());
            form_->TXTAMOUNT->clear();
            form_->TXTIssuedBy->clear();
            QTest::keyClicks(form_->TXTAMOUNT, QStringLiteral("250"));
            form_->TXTCHNUMBER->setFocus();
            QTest::keyClicks(form_->TXTCHNUMBER, QString::fromLatin1(number));
            press(*form_);

            EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{entryError(
                                           "Please write the CHEQUE No in figures")})
                << what;
            EXPECT_EQ(rowCount(), 0) << what;
            EXPECT_EQ(form_->TXTAMOUNT->text(), "250") << what;
            // Typed letters arrive as capitals, so "12ab" stays on the form as "12AB".
            EXPECT_EQ(form_->TXTCHNUMBER->currentText(), QString::fromLatin1(number).toUpper())
                << what;
            // The refusal leaves the issuer empty and does not refill the form from a stored
            // cheque.
            EXPECT_EQ(form_->TXTIssuedBy->text(), "") << what;
        }
    }
}

// The register keeps fifteen significant figures of a number: a cheque number typed with
// more is refused, not stored as a neighbouring number; leading zeros and a fraction
// are no figures beyond those.
TEST_F(FRM_BANKTest, AChequeNumberOfMoreThanFifteenFiguresIsRefused)
{
    // A null stored means the typed text is expected to be refused; otherwise it is the value
    // expected in the row.
    const struct {
        const char *typed;
        const char *stored; // null: refused
    } cases[] = {
        {"1234567890123456", nullptr},
        {"9007199254740993", nullptr},
        {"999999999999999", "999999999999999"},
        {"12.5", "12.5"},
        {"000000000000000123", "123"},
    };
    openForm();
    QApplication::setActiveWindow(form_);
    for (const auto &c : cases) {
        // Each case starts with an empty register, so an accepted number is never refused as a
        // duplicate.
        execRaw(QStringLiteral("delete from CHEQUETABLE"));
        boxes().clear();
        fillEntry(QStringLiteral("250"), QString());
        form_->TXTCHNUMBER->setFocus();
        QTest::keyClicks(form_->TXTCHNUMBER, QString::fromLatin1(c.typed));
        QTest::mouseClick(form_->cmdlogin, Qt::LeftButton);

        const QStringList stored =
            rowsRaw(QStringLiteral("select printf('%.17g', CHEQUENUMBER) from CHEQUETABLE"));
        if (c.stored) {
            EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{Entered}) << c.typed;
            EXPECT_EQ(stored, QStringList{QString::fromLatin1(c.stored)}) << c.typed;
            continue;
        }
        EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{entryError(
                                       "Please write the CHEQUE No in at most 15 figures")})
            << c.typed;
        EXPECT_EQ(stored, QStringList()) << c.typed;
        // A refused number stays in the box exactly as typed.
        EXPECT_EQ(form_->TXTCHNUMBER->currentText(), c.typed) << c.typed;
        EXPECT_EQ(form_->TXTAMOUNT->text(), "250") << c.typed;
    }
}

// A day's cheques typed one after another keep the cheque date typed for the first,
// through SAVE and DELETE, though the lowest cheque shown again carries another.
TEST_F(FRM_BANKTest, TheTypedChequeDateStaysForTheDaysNextCheques)
{
    storedCheque(1, 100001, QStringLiteral("AXIS"), QStringLiteral("20"));
    // The stored cheque gets a cheque date unlike the one typed below, so a reload of it would
    // show if the picker took its date.
    execRaw(QStringLiteral("update CHEQUETABLE set CHEQUEDATE = '15/03/2025'"));
    openForm();
    QApplication::setActiveWindow(form_);
    const auto typeCheque = [this](const QString &number) {
        form_->TXTAMOUNT->clear();
        QTest::keyClicks(form_->TXTAMOUNT, QStringLiteral("4000"));
        form_->TXTCHNUMBER->clearEditText();
        form_->TXTCHNUMBER->setFocus();
        QTest::keyClicks(form_->TXTCHNUMBER, number);
    };
    fillEntry(QString(), QString());
    // Clicking the first part of the picker and typing the whole date sets day, month and year.
    clickDatePart(form_->DTPCHEQUEDATE, 0);
    QTest::keyClicks(form_->DTPCHEQUEDATE, QStringLiteral("01/12/2026"));
    typeCheque(QStringLiteral("100007"));
    QTest::mouseClick(form_->cmdlogin, Qt::LeftButton);
    // After the save the picker keeps the typed date, although the form reloads the lowest cheque
    // (100001, dated 15/03/2025), and the number box is cleared for the next cheque.
    EXPECT_EQ(form_->DTPCHEQUEDATE->text(), "01/12/2026");
    EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "");

    typeCheque(QStringLiteral("100008"));
    // The second cheque is saved with Enter in the number box instead of a click.
    QTest::keyClick(form_->TXTCHNUMBER, Qt::Key_Return);
    EXPECT_EQ(boxes().shown(), (std::vector<MessageBoxRecord>{Entered, Entered}));
    // Both typed cheques store 01/12/2026, and the stored one keeps its own date.
    EXPECT_EQ(rowsRaw(QStringLiteral("select CHEQUENUMBER, CHEQUEDATE from CHEQUETABLE "
                                     "order by CHEQUENUMBER")),
              (QStringList{"100001.0|15/03/2025", "100007.0|01/12/2026", "100008.0|01/12/2026"}));
    EXPECT_EQ(form_->DTPCHEQUEDATE->text(), "01/12/2026");

    form_->TXTCHNUMBER->setFocus();
    QTest::keyClicks(form_->TXTCHNUMBER, QStringLiteral("100008"));
    // No answer is queued: as in DeletesTheChosenNumberAfterAskingYes, the delete then goes ahead,
    // leaving two rows, and the form shows the lowest cheque, AXIS.
    QTest::mouseClick(form_->cmdDELET, Qt::LeftButton);
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(form_->cmbBankname->currentText(), "AXIS");
    EXPECT_EQ(form_->DTPCHEQUEDATE->text(), "01/12/2026");

    // Only a cheque picked from the list shows its own date there.
    pickFromList(form_->TXTCHNUMBER, 0);
    EXPECT_EQ(form_->DTPCHEQUEDATE->text(), "15/03/2025");
}

TEST_F(FRM_BANKTest, DeletesTheChosenNumberAfterAskingYes)
{
    storedCheque(1, 4, QStringLiteral("HDFC"), QStringLiteral("100"));
    storedCheque(2, 30, QStringLiteral("AXIS"), QStringLiteral("20"));
    openForm();

    // Answering No leaves both rows.
    boxes().queueAnswer(forms::vbNo);
    form_->cmdDELET->click();
    EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{deleteQuestion("4")});
    EXPECT_EQ(rowCount(), 2);

    boxes().clear();
    // With no answer queued the delete goes ahead and a second box, "Deleted", follows the
    // question.
    form_->cmdDELET->click();
    const MessageBoxRecord deleted{QStringLiteral("Deleted"), forms::vbOKOnly, 0,
                                   QStringLiteral("Delete")};
    EXPECT_EQ(boxes().shown(), (std::vector<MessageBoxRecord>{deleteQuestion("4"), deleted}));
    EXPECT_EQ(rowsRaw(QStringLiteral("select CHEQUENUMBER from CHEQUETABLE")),
              QStringList{"30.0"});
    // The number list is refilled without the deleted number, the remaining cheque is shown, and
    // the number box is left empty.
    EXPECT_EQ(listOf(form_->TXTCHNUMBER), QStringList{"30"});
    EXPECT_EQ(form_->cmbBankname->currentText(), "AXIS");
    EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "");

    boxes().clear();
    // A number that is not stored is still asked about and reported "Deleted", and nothing is
    // removed.
    form_->TXTCHNUMBER->setEditText(QStringLiteral("55"));
    form_->cmdDELET->click();
    EXPECT_EQ(boxes().shown(), (std::vector<MessageBoxRecord>{deleteQuestion("55"), deleted}));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(FRM_BANKTest, TypedLettersArriveAsCapitalsAndEscClosesTheConnection)
{
    openForm();
    // The expected text drops the apostrophe, turns '{' into '[', capitalises the letters
    // including é, and keeps µ and ÿ as typed.
    typeInto(form_->TXTChequeIssuedto, QStringLiteral("d'souza{µÿé"));
    EXPECT_EQ(form_->TXTChequeIssuedto->text(), QStringLiteral("DSOUZA[µÿÉ"));

    // Esc in an entry box closes the form.
    pressKey(form_->TXTREMARK, Qt::Key_Escape, QString(QChar(27)));
    // The form deletes itself later, so the deferred deletes are run here for the QPointer to
    // become null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form_.isNull());
    // Closing the form closes the shared connection it opened at load.
    EXPECT_EQ(Module1::SharedConnection().State(), ado::adStateClosed);
}

TEST_F(FRM_BANKTest, PlacesEveryControlAtItsTwipPosition)
{
    openForm();
    const struct {
        QWidget *control;
        QRect twips;
    } table[] = {
        {form_->CmbDNumber, {3960, 240, 1215, 360}},
        {form_->DTP, {6120, 240, 1845, 360}},
        {form_->cmbBankname, {3960, 713, 4000, 360}},
        {form_->TXTAMOUNT, {3960, 2605, 4000, 375}},
        {form_->TXTCHNUMBER, {3960, 3120, 3975, 360}},
        {form_->DTPCHEQUEDATE, {3960, 3570, 1845, 360}},
        {form_->TXTREMARK, {3960, 5040, 4000, 375}},
        {form_->CMBACPAy, {3960, 5520, 1815, 360}},
        {form_->cmdlogin, {3960, 6480, 1455, 1095}},
        {form_->cmdDELET, {6480, 6480, 1455, 1095}},
    };
    for (const auto &row : table) {
        // Twips become pixels at 15 per pixel, rounded to the nearest pixel. For cmbBankname, 3960
        // gives 264, top 713 gives 47.53, rounded to 48, and width 4000 gives 266.67, rounded to
        // 267.
        const auto pixels = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
        const QRect expected(pixels(row.twips.left()), pixels(row.twips.top()),
                             pixels(row.twips.width()), pixels(row.twips.height()));
        EXPECT_EQ(row.control->geometry(), expected) << row.control->objectName().toStdString();
        // Every control in the table sits on Frame1, not on the form itself.
        EXPECT_EQ(row.control->parentWidget(), form_->Frame1);
    }
    EXPECT_EQ(form_->Frame1->geometry(), QRect(8, 8, 545, 513));
    EXPECT_EQ(form_->size(), QSize(560, 527));
    EXPECT_EQ(form_->TXTAMOUNT->maxLength(), 50);
    EXPECT_EQ(form_->TXTREMARK->maxLength(), 50);
    // The words box and the hidden cheque-date box are never shown.
    EXPECT_FALSE(form_->TXTWORD->isVisible());
    EXPECT_FALSE(form_->TXTCHEQUEDATE->isVisible());
    EXPECT_EQ(form_->cmdDELET->text(), "DELETE CHEQUE No");

    // Tab runs bank name, branch, account, holder, amount, cheque date, payee, issuer,
    // remark, delete, save, serial, entry date, the flag, the cheque number.
    const QList<QWidget *> expectedOrder = {
        form_->cmbBankname,   form_->cmbbankbranch,     form_->cmbAccountnumber,
        form_->cmbaccountholder, form_->TXTAMOUNT,      form_->DTPCHEQUEDATE,
        form_->TXTChequeIssuedto, form_->TXTIssuedBy,   form_->TXTREMARK,
        form_->cmdDELET,      form_->cmdlogin,          form_->CmbDNumber,
        form_->DTP,           form_->CMBACPAy,          form_->TXTCHNUMBER};
    QList<QWidget *> order;
    // The focus chain holds every widget, hidden ones and those outside Frame1 included, so the
    // walk keeps only visible tab stops on Frame1. The do-while goes once round the chain and
    // stops when it comes back to the bank name.
    QWidget *current = form_->cmbBankname;
    do {
        if (current->parentWidget() == form_->Frame1 && current->isVisible()
            && (current->focusPolicy() & Qt::TabFocus))
            order << current;
        current = current->nextInFocusChain();
    } while (current != form_->cmbBankname);
    EXPECT_EQ(order, expectedOrder);
}

// A date picker takes one press of Tab, forwards or back; within it the arrows move
// between day, month and year and change the part they stand on.
TEST_F(FRM_BANKTest, EachDatePickerIsOneTabStop)
{
    openForm();
    form_->TXTAMOUNT->setFocus();
    // Tab from AMOUNT reaches the cheque-date picker in one press and leaves it with the next, so
    // the picker's day, month and year are not separate stops.
    EXPECT_EQ(focusWalk(form_, 3),
              (QStringList{"TXTAMOUNT", "DTPCHEQUEDATE", "TXTChequeIssuedto"}));
    QStringList back;
    for (int stop = 0; stop < 3; ++stop) {
        // Shift+Tab three times walks the same stops back, again one stop for the picker.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        back << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(back, (QStringList{"TXTChequeIssuedto", "DTPCHEQUEDATE", "TXTAMOUNT"}));

    // Ctrl+Left and Ctrl+Right move as Left and Right do, and the focus stays.
    QDateEdit *picker = form_->DTPCHEQUEDATE;
    picker->setDate(QDate(2024, 3, 15));
    picker->setFocus();
    // The walk starts on the day part of 15 March 2024.
    picker->setCurrentSection(QDateTimeEdit::DaySection);
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    // Up and Down change the part the cursor is on, for example the day from 15 to 16, the month
    // from March to April, or the year from 2024 to 2023. Right and Left move between day, month
    // and year and stop at either end without wrapping. With Ctrl they move in the same way. Each
    // row gives the date expected after its key.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, QDate> keys[] = {
        {Qt::Key_Up, none, QDate(2024, 3, 16)},    {Qt::Key_Right, none, QDate(2024, 3, 16)},
        {Qt::Key_Up, none, QDate(2024, 4, 16)},    {Qt::Key_Right, none, QDate(2024, 4, 16)},
        {Qt::Key_Right, none, QDate(2024, 4, 16)}, {Qt::Key_Down, none, QDate(2023, 4, 16)},
        {Qt::Key_Left, none, QDate(2023, 4, 16)},  {Qt::Key_Left, none, QDate(2023, 4, 16)},
        {Qt::Key_Left, none, QDate(2023, 4, 16)},  {Qt::Key_Down, none, QDate(2023, 4, 15)},
        {Qt::Key_Right, ctrl, QDate(2023, 4, 15)}, {Qt::Key_Up, none, QDate(2023, 5, 15)},
        {Qt::Key_Right, ctrl, QDate(2023, 5, 15)}, {Qt::Key_Right, ctrl, QDate(2023, 5, 15)},
        {Qt::Key_Up, none, QDate(2024, 5, 15)},    {Qt::Key_Left, ctrl, QDate(2024, 5, 15)},
        {Qt::Key_Left, ctrl, QDate(2024, 5, 15)},  {Qt::Key_Left, ctrl, QDate(2024, 5, 15)},
        {Qt::Key_Up, none, QDate(2024, 5, 16)},
    };
    for (const auto &[key, modifiers, date] : keys) {
        QTest::keyClick(picker, key, modifiers);
        EXPECT_EQ(picker->date(), date) << "key " << int(key) << " with " << int(modifiers);
        // No arrow, with or without Ctrl, takes the focus away from the picker.
        EXPECT_TRUE(picker->hasFocus()) << "key " << int(key) << " with " << int(modifiers);
    }
}

// Each picker takes the date typed into it, after a click or a double click on the day,
// whatever month it showed.
TEST_F(FRM_BANKTest, APickerTakesTheDateTypedIntoIt)
{
    openForm();
    QApplication::setActiveWindow(form_);
    // The helper returns one line per date not taken as typed; joining them into one string prints
    // every failure in the output.
    EXPECT_EQ(datesNotTakenAsTyped({form_->DTP, form_->DTPCHEQUEDATE}).join(u'\n').toStdString(),
              "");
    // Typing good dates shows no box.
    EXPECT_TRUE(boxes().shown().empty());

    // A date that does not exist is refused once it is whole, or when Enter ends the
    // typing; that Enter saves nothing.
    fillEntry(QStringLiteral("250"), QStringLiteral("8"));
    QDateEdit *picker = form_->DTPCHEQUEDATE;
    picker->setDate(QDate(2025, 4, 15));
    clickDatePart(picker, 0);
    // The day and month are typed over a date of April 2025; 31 April 2026 does not exist and is
    // refused once the year is complete. The picker keeps 15 April 2025.
    QTest::keyClicks(picker, QStringLiteral("31/04/2026"));
    EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{notADate("31/04/2026")});
    EXPECT_EQ(picker->date(), QDate(2025, 4, 15));

    boxes().clear();
    clickDatePart(picker, 0);
    // Only the day is typed, so month and year stay April 2025, and Return ends the typing with
    // 31/04/2025.
    QTest::keyClicks(picker, QStringLiteral("31"));
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{notADate("31/04/2025")});
    EXPECT_EQ(picker->date(), QDate(2025, 4, 15));
    // That Return only refuses the date; it stores nothing, though Return saves everywhere else on
    // the form.
    EXPECT_EQ(rowCount(), 0);
}

// Each picker takes a pasted date as it takes a typed one: by Ctrl+V, Shift+Insert and
// the menu's Paste, a date that exists exactly, anything else refused with its message.
TEST_F(FRM_BANKTest, APickerTakesAPastedDateAsATypedOne)
{
    openForm();
    QApplication::setActiveWindow(form_);
    // The helper returns one line per paste not taken as a typed date; an empty string means each
    // picker and each way of pasting passed.
    EXPECT_EQ(pastesNotTakenAsTyped({form_->DTP, form_->DTPCHEQUEDATE}, boxes())
                  .join(u'\n')
                  .toStdString(),
              "");
}

// However SAVE is pressed over a typed date that is refused, the date's message is all
// that happens: nothing is stored, the typed cheque stays and SAVE is not left down.
TEST_F(FRM_BANKTest, ARefusedTypedDateStopsTheSave)
{
    struct Press {
        const char *name;
        std::function<void(QPushButton *save, QDateEdit *picker)> press;
    };
    // Four ways of pressing SAVE, each run against both pickers, make eight runs.
    const Press presses[] = {
        {"a click on SAVE",
         [](QPushButton *save, QDateEdit *) { QTest::mouseClick(save, Qt::LeftButton); }},
        {"Space on SAVE",
         [](QPushButton *save, QDateEdit *) { QTest::keyClick(save, Qt::Key_Space); }},
        {"Enter on SAVE",
         [](QPushButton *save, QDateEdit *) { QTest::keyClick(save, Qt::Key_Return); }},
        {"Enter in the picker",
         [](QPushButton *, QDateEdit *picker) { QTest::keyClick(picker, Qt::Key_Return); }},
    };
    openForm();
    QApplication::setActiveWindow(form_);
    for (QDateEdit *picker : {form_->DTP, form_->DTPCHEQUEDATE}) {
        for (const Press &press : presses) {
            const std::string what = picker->objectName().toStdString() + ", " + press.name;
            boxes().clear();
            fillEntry(QStringLiteral("250"), QStringLiteral("8"));
            // The date is set to 15 April 2025 because notADate expects that date in its message.
            picker->setDate(QDate(2025, 4, 15));
            clickDatePart(picker, 0);
            QTest::keyClicks(picker, QStringLiteral("31"));
            press.press(form_->cmdlogin, picker);

            EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{notADate("31/04/2025")})
                << what;
            EXPECT_EQ(picker->date(), QDate(2025, 4, 15)) << what;
            EXPECT_EQ(rowCount(), 0) << what;
            EXPECT_EQ(form_->TXTAMOUNT->text(), "250") << what;
            EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "8") << what;
            // SAVE must not stay pressed after the refusal, or its next click would not act as a
            // click.
            EXPECT_FALSE(form_->cmdlogin->isDown()) << what;
        }
    }
}

// The mouse under the modal box of a real run: its press takes the focus from the picker
// and the box opens before the press reaches SAVE; its release comes while the box is
// open and goes nowhere. The press does not press SAVE either, so SAVE is not left down
// and its next click saves the date that stayed.
TEST_F(FRM_BANKTest, AClickOnSaveOverARefusedDateUnderTheModalBox)
{
    openForm();
    QApplication::setActiveWindow(form_);
    fillEntry(QStringLiteral("250"), QStringLiteral("8"));
    form_->DTPCHEQUEDATE->setDate(QDate(2025, 4, 15));
    clickDatePart(form_->DTPCHEQUEDATE, 0);
    QTest::keyClicks(form_->DTPCHEQUEDATE, QStringLiteral("31"));

    QWindow *window = form_->windowHandle();
    // QTest presses on a QWindow take a position inside that window, so the centre of SAVE is
    // mapped from the button to global and then to window coordinates.
    const QPoint save =
        window->mapFromGlobal(form_->cmdlogin->mapToGlobal(form_->cmdlogin->rect().center()));
    QString said;
    // The zero-time timer fires inside the event loop of the real modal box that the mouse press
    // below opens. It records the box's text, sends the release of the mouse to the form's window
    // while the box is still open, and closes the box with OK. If no modal box is found, said
    // stays empty and the check below fails.
    QTimer::singleShot(0, form_, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        said = box->text();
        QTest::mouseRelease(window, Qt::LeftButton, {}, save);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // With the scripted presenter removed the form opens a real QMessageBox. The previous
    // presenter is restored right after the press, so the rest of the test is recorded again.
    forms::MessageBoxPresenter *scripted = forms::setMessageBoxPresenter(nullptr);
    QTest::mousePress(window, Qt::LeftButton, {}, save);
    forms::setMessageBoxPresenter(scripted);

    EXPECT_EQ(said, "31/04/2025 is not a date: the date stays 15/04/2025");
    // The press that opened the box did not press SAVE, so SAVE is not left down.
    EXPECT_FALSE(form_->cmdlogin->isDown());
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(form_->TXTAMOUNT->text(), "250");

    // The next click saves, and stores the date that stayed, 15/04/2025.
    QTest::mouseClick(form_->cmdlogin, Qt::LeftButton);
    EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{Entered});
    EXPECT_EQ(scalarRaw(QStringLiteral("select CHEQUEDATE from CHEQUETABLE")), "15/04/2025");
}

// Esc closes the form over a half-typed date as always, with no word about the date.
TEST_F(FRM_BANKTest, EscOverAHalfTypedDateClosesTheFormWithoutAWord)
{
    openForm();
    QApplication::setActiveWindow(form_);
    form_->DTPCHEQUEDATE->setDate(QDate(2025, 4, 15));
    clickDatePart(form_->DTPCHEQUEDATE, 0);
    QTest::keyClicks(form_->DTPCHEQUEDATE, QStringLiteral("31"));
    // Esc comes while the date is half typed: only the day has been changed.
    QTest::keyClick(form_->DTPCHEQUEDATE, Qt::Key_Escape);
    // Runs the pending deletion of the closed form so that form_ becomes null.
    deleteClosedForms();

    EXPECT_TRUE(form_.isNull());
    // No box about the date is shown on the way out.
    EXPECT_TRUE(boxes().shown().empty());
}

// A cheque picked from the number list shows its own cheque date in " CHEQUE DATE :" (the
// date the save takes) and its entry date in "DATE :"; the load shows today in both.
TEST_F(FRM_BANKTest, APickedChequeShowsItsOwnChequeDate)
{
    storedCheque(1, 101, QStringLiteral("AXIS"), QStringLiteral("20"));
    storedCheque(2, 102, QStringLiteral("HDFC"), QStringLiteral("30"));
    storedCheque(3, 103, QStringLiteral("SBI"), QStringLiteral("40"));
    // The three cheque dates are a full date, "-" for no date, and a date written without leading
    // zeros.
    execRaw(QStringLiteral("update CHEQUETABLE set CHEQUEDATE = case SN when 1 then "
                           "'10/12/2026' when 2 then '-' else '9/3/2024' end"));
    openForm();
    QApplication::setActiveWindow(form_);
    EXPECT_EQ(form_->DTPCHEQUEDATE->date(), QDate::currentDate());
    EXPECT_EQ(form_->DTP->date(), QDate::currentDate());

    // 102 holds no date as its cheque date: the picker keeps the one it shows.
    const std::tuple<int, QDate, QDate> picks[] = {
        {2, QDate(2024, 3, 9), QDate(2023, 1, 3)},
        {1, QDate(2024, 3, 9), QDate(2023, 1, 2)},
        {0, QDate(2026, 12, 10), QDate(2023, 1, 1)},
    };
    for (const auto &[row, chequeDate, entryDate] : picks) {
        pickFromList(form_->TXTCHNUMBER, row);

        EXPECT_EQ(form_->DTPCHEQUEDATE->date(), chequeDate) << "row " << row;
        EXPECT_EQ(form_->DTP->date(), entryDate) << "row " << row;
    }
    // A "-" cheque date is passed over without any box.
    EXPECT_TRUE(boxes().shown().empty());
}

// A cheque number typed by hand is the new cheque's: however the typing ends, it loads
// no stored cheque, and a stored one is refused at SAVE with the typed cheque kept.
// Typed names are not completed from the lists.
TEST_F(FRM_BANKTest, TypingNeverLoadsAStoredChequeNorCompletesANameOfTheList)
{
    // The first bank name begins with the text typed below, and the three numbers begin with the
    // typed 10020, so any completion from the lists would change what is typed.
    storedCheque(1, 100201, QStringLiteral("STATE BANK OF INDIA"), QStringLiteral("20"));
    storedCheque(2, 100202, QStringLiteral("AXIS"), QStringLiteral("30"));
    storedCheque(3, 100203, QStringLiteral("HDFC"), QStringLiteral("40"));
    const MessageBoxRecord duplicate{QStringLiteral("Duplicate Cheque No Entry"),
                                     forms::vbOKOnly, 0, AppTitle};
    struct Ending {
        const char *name;
        std::function<void(FRM_BANK &)> end;
        std::vector<MessageBoxRecord> says;
    };
    // Tab only leaves the box and shows nothing. Enter and SAVE both try to store 100202, which is
    // stored already, so each is refused as a duplicate.
    const Ending endings[] = {
        {"Tab", [](FRM_BANK &f) { QTest::keyClick(f.TXTCHNUMBER, Qt::Key_Tab); }, {}},
        {"Enter", [](FRM_BANK &f) { QTest::keyClick(f.TXTCHNUMBER, Qt::Key_Return); },
         {duplicate}},
        {"SAVE", [](FRM_BANK &f) { QTest::mouseClick(f.cmdlogin, Qt::LeftButton); },
         {duplicate}},
    };
    openForm();
    QApplication::setActiveWindow(form_);
    for (const Ending &ending : endings) {
        boxes().clear();
        for (QComboBox *box : {form_->cmbBankname, form_->TXTCHNUMBER})
            box->clearEditText();
        QTest::keyClicks(form_->cmbBankname, QStringLiteral("state bank"));
        // Tab out of the bank name must keep "STATE BANK", capitalised, and not complete it to the
        // stored name that begins with it.
        QTest::keyClick(form_->cmbBankname, Qt::Key_Tab);
        for (QLineEdit *box : {form_->TXTAMOUNT, form_->TXTChequeIssuedto, form_->TXTREMARK})
            box->clear();
        QTest::keyClicks(form_->TXTAMOUNT, QStringLiteral("12500"));
        QTest::keyClicks(form_->TXTChequeIssuedto, QStringLiteral("green leaf gardeners"));
        QTest::keyClicks(form_->TXTREMARK, QStringLiteral("garden upkeep"));
        form_->TXTCHNUMBER->setFocus();
        QTest::keyClicks(form_->TXTCHNUMBER, QStringLiteral("10020"));
        // After five figures the box holds just what was typed, not a stored number that begins
        // with them.
        EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "10020") << ending.name;
        QTest::keyClicks(form_->TXTCHNUMBER, QStringLiteral("2"));
        ending.end(*form_);

        EXPECT_EQ(boxes().shown(), ending.says) << ending.name;
        EXPECT_EQ(form_->cmbBankname->currentText(), "STATE BANK") << ending.name;
        // The typed number stays and the stored cheque 100202 (AXIS) is not loaded, so the bank,
        // amount, payee and remark stay as typed, in capitals.
        EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "100202") << ending.name;
        EXPECT_EQ(form_->TXTAMOUNT->text(), "12500") << ending.name;
        EXPECT_EQ(form_->TXTChequeIssuedto->text(), "GREEN LEAF GARDENERS") << ending.name;
        EXPECT_EQ(form_->TXTREMARK->text(), "GARDEN UPKEEP") << ending.name;
        EXPECT_EQ(rowCount(), 3) << ending.name;
    }
}

// Enter in the open list of cheque numbers picks the number and loads its cheque, and
// does nothing else; with the list closed, Enter is SAVE's.
TEST_F(FRM_BANKTest, EnterInTheOpenListOnlyPicks)
{
    storedCheque(1, 100201, QStringLiteral("AXIS"), QStringLiteral("20"));
    storedCheque(2, 100202, QStringLiteral("HDFC"), QStringLiteral("30"));
    openForm();
    QApplication::setActiveWindow(form_);
    // The click puts the focus in the number box; Alt+Down then opens its list.
    QTest::mouseClick(form_->TXTCHNUMBER, Qt::LeftButton);
    QTest::keyClick(form_->TXTCHNUMBER, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *list = form_->TXTCHNUMBER->view();
    ASSERT_TRUE(list->isVisible());
    // Down moves from the first entry, 100201, to the second, 100202, and Return picks it.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);

    // The list closes, the cheque of 100202 (HDFC) is loaded, and no box is shown, so the Return
    // did not also save.
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(boxes().shown().empty());
    EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "100202");
    EXPECT_EQ(form_->cmbBankname->currentText(), "HDFC");
    EXPECT_EQ(rowCount(), 2);

    // With the list closed, Return in the box saves, and the loaded number 100202 is refused as a
    // duplicate.
    QTest::keyClick(form_->TXTCHNUMBER, Qt::Key_Return);
    EXPECT_EQ(boxes().shown(), (std::vector<MessageBoxRecord>{
                                   {QStringLiteral("Duplicate Cheque No Entry"),
                                    forms::vbOKOnly, 0, AppTitle}}));
}

// SAVE after the cheque date's calendar was moved on a month and closed with Esc stores
// the date that the picker showed before it opened.
TEST_F(FRM_BANKTest, SaveAfterACalendarClosedWithEscStoresTheDateShown)
{
    openForm();
    QApplication::setActiveWindow(form_);
    fillEntry(QStringLiteral("250"), QStringLiteral("8"));
    form_->DTPCHEQUEDATE->setDate(QDate(2020, 1, 15));
    openCalendar(form_->DTPCHEQUEDATE);
    // PageDown moves the calendar on a month, and Esc closes it without taking the date.
    keyClickInPopup(Qt::Key_PageDown);
    keyClickInPopup(Qt::Key_Escape);
    // The picker still shows the date it had before the calendar opened.
    EXPECT_EQ(form_->DTPCHEQUEDATE->text(), "15/01/2020");
    QTest::mouseClick(form_->cmdlogin, Qt::LeftButton);

    EXPECT_EQ(boxes().shown(), std::vector<MessageBoxRecord>{Entered});
    EXPECT_EQ(scalarRaw(QStringLiteral("select CHEQUEDATE from CHEQUETABLE")), "15/01/2020");
}

// The keyboard repeats a key held a little long. A repeat of Enter or Esc does nothing on
// the form, wherever the focus is; a held Space types spaces as it did, and presses SAVE
// once, when it is let go.
TEST_F(FRM_BANKTest, AHeldKeyActsOncePerPress)
{
    // repeatOf makes a key action that sends the key as an auto-repeat (the last argument) to the
    // focused widget; heldSpace holds Space down with repeats.
    const auto repeatOf = [](int key, const char *text) {
        return [=](QWidget *focus) { pressKey(focus, key, QString::fromLatin1(text), true); };
    };
    const auto heldSpace = [](QWidget *focus) { holdKey(focus, Qt::Key_Space, " ", 3); };
    struct Case {
        const char *name;
        const char *focus;
        std::function<void(QWidget *)> keys;
        std::vector<MessageBoxRecord> says;
        int rows;
        const char *remark;
    };
    // Each case gives the widget to focus, by object name, the keys sent to it, the boxes
    // expected, the rows expected and the remark expected afterwards. Only the held Space on SAVE
    // saves: one box, a second row, and the remark cleared. The held Space in REMARK adds four
    // spaces after "RENT".
    const Case cases[] = {
        {"Enter repeated in AMOUNT", "TXTAMOUNT", repeatOf(Qt::Key_Return, "\r"), {}, 1, "RENT"},
        {"keypad Enter repeated in REMARK", "TXTREMARK", repeatOf(Qt::Key_Enter, "\r"), {}, 1,
         "RENT"},
        {"Enter repeated on DELETE", "cmdDELET", repeatOf(Qt::Key_Return, "\r"), {}, 1, "RENT"},
        {"Esc repeated in REMARK", "TXTREMARK", repeatOf(Qt::Key_Escape, "\x1b"), {}, 1, "RENT"},
        {"Space held in REMARK", "TXTREMARK", heldSpace, {}, 1, "RENT    "},
        {"Space held on SAVE", "cmdlogin", heldSpace, {Entered}, 2, ""},
    };
    // Stored cheque 4 stays through all cases; each case deletes every row after it, so the
    // expected counts start from 1.
    storedCheque(1, 4, QStringLiteral("HDFC"), QStringLiteral("100"));
    for (const Case &c : cases) {
        execRaw(QStringLiteral("delete from CHEQUETABLE where SN > 1"));
        boxes().clear();
        // A case that wrongly closed the form is reported below, and the next case opens a fresh
        // form.
        if (!form_)
            openForm();
        QApplication::setActiveWindow(form_);
        fillEntry(QStringLiteral("250"), QStringLiteral("8"));
        // The focus widget is found by the object name given in the case table.
        auto *focus = form_->findChild<QWidget *>(QString::fromLatin1(c.focus));
        focus->setFocus();
        c.keys(focus);
        deleteClosedForms();

        EXPECT_FALSE(form_.isNull()) << c.name;
        // When the form closed, the checks below would use a null form_, so the case is skipped
        // after the failure is reported.
        if (!form_)
            continue;
        EXPECT_EQ(boxes().shown(), c.says) << c.name;
        EXPECT_EQ(rowCount(), c.rows) << c.name;
        EXPECT_EQ(form_->TXTREMARK->text(), c.remark) << c.name;
    }
}

// Enter on DELETE asks in the program's real message box. The repeats of a held Enter or
// Esc, which the box's focused button and the box itself would take as answers, leave
// the question open; a real press of No, or of Esc, answers it and the cheque stays.
TEST_F(FRM_BANKTest, TheDeleteQuestionWaitsForARealAnswer)
{
    // The two real answers: a click on No, and a real press of Esc, not a repeat.
    const std::pair<const char *, std::function<void(QMessageBox &)>> answers[] = {
        {"a click on No",
         [](QMessageBox &box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); }},
        {"Esc", [](QMessageBox &box) { pressKey(box.focusWidget(), Qt::Key_Escape, "\x1b"); }},
    };
    storedCheque(1, 4, QStringLiteral("HDFC"), QStringLiteral("100"));
    openForm();
    for (const auto &[answerName, answer] : answers) {
        QApplication::setActiveWindow(form_);
        form_->cmdDELET->setFocus();
        // The icon starts as Critical, so a box that was never recorded cannot pass the NoIcon
        // check below; openAfterRepeats starts false for the same reason.
        struct {
            QString title, text;
            QMessageBox::StandardButtons buttons;
            QMessageBox::Icon icon = QMessageBox::Critical;
            bool openAfterRepeats = false;
        } asked;
        // The first function presses Return on DELETE while real boxes are on. The second is run
        // with the real box the form opens. The result lists the boxes still open afterwards,
        // which must be none.
        const QStringList leftOpen = withRealMessageBoxes(
            [this] { pressKey(form_->cmdDELET, Qt::Key_Return, "\r"); },
            [&asked, &answer = answer](QMessageBox &box) {
                // The box's title, text, buttons and icon are recorded before any key is sent to
                // it.
                asked = {box.windowTitle(), box.text(), box.standardButtons(), box.icon()};
                const std::pair<int, const char *> held[] = {
                    {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"}};
                // Three rounds of repeated Return, keypad Enter and Esc are sent to the box's
                // focused button, each only while the box is still open.
                for (int repeat = 0; repeat < 3; ++repeat) {
                    for (const auto &[key, text] : held) {
                        if (box.isVisible())
                            pressKey(box.focusWidget(), key, QString::fromLatin1(text), true);
                    }
                }
                // The box must still be open after all the repeats; only then is the real answer
                // given.
                asked.openAfterRepeats = box.isVisible();
                if (box.isVisible())
                    answer(box);
            });

        EXPECT_EQ(asked.title, "?") << answerName;
        EXPECT_EQ(asked.text, "Do you need to Delete Data of Cheque No : 4") << answerName;
        EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No) << answerName;
        EXPECT_EQ(asked.icon, QMessageBox::NoIcon) << answerName;
        EXPECT_TRUE(asked.openAfterRepeats) << answerName;
        EXPECT_EQ(leftOpen, QStringList()) << answerName;
        // No and Esc both keep cheque 4, and the number box still shows it.
        EXPECT_EQ(rowsRaw(QStringLiteral("select CHEQUENUMBER from CHEQUETABLE")),
                  QStringList{"4.0"})
            << answerName;
        EXPECT_EQ(form_->TXTCHNUMBER->currentText(), "4") << answerName;
    }
    // With real boxes in use the recorder saw none.
    EXPECT_TRUE(boxes().shown().empty());
}
