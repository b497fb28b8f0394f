#include "cheque/Cheque_200_90.h"
#include "cheque/FRM_BANK.h"
#include "cheque/PrintingTest.h"
#include "support/FormDriving.h"
#include "support/ShownOnForm.h"
#include "support/WindowSystemInput.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// A clerk turns the mouse wheel to move down a form with the pointer resting wherever
// it rests: over a list or a date picker that does not have the focus the turn changes
// nothing, and what the form stores or prints is what was typed or picked.

namespace {

class WheelOverFormsTest : public PrintingTest {
protected:
    void TearDown() override
    {
        delete form_;
        PrintingTest::TearDown();
    }

    template <class Form>
    Form *openForm()
    {
        auto *form = new Form;
        form_ = form;
        form->show();
        QApplication::setActiveWindow(form);
        return form;
    }

    void storedCheques()
    {
        storedCheque(10, QStringLiteral("FIRST PAYEE"));
        storedCheque(20, QStringLiteral("SECOND PAYEE"));
        storedCheque(30, QStringLiteral("THIRD PAYEE"));
    }

    // A click into a box, all it shows selected (Ctrl+A) and the text typed over it.
    static void typeOver(QWidget *box, const QString &text)
    {
        clickOver(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // Turns the wheel a notch down, towards the user as when moving down a form, over
    // each control in turn; gives every turn after which the form shows something else
    // than before it.
    static QStringList turnsThatChangedTheForm(QWidget *form,
                                               std::initializer_list<QWidget *> controls)
    {
        QStringList changed;
        for (QWidget *control : controls) {
            const QStringList before = shownOn(form);
            turnWheelOver(control, -1);
            const QStringList after = shownOn(form);
            for (int line = 0; line < after.size(); ++line) {
                if (after[line] != before.value(line))
                    changed << QStringLiteral("%1: %2 became %3")
                                   .arg(control->objectName(), before.value(line), after[line]);
            }
        }
        return changed;
    }

    QPointer<QWidget> form_;
};

} // namespace

TEST_F(WheelOverFormsTest, OnTheEntryFormTheChequeTypedIsTheChequeSaved)
{
    storedCheques();
    // Every list of the entry form holds an item above and below the one it shows.
    execRaw(QStringLiteral("update CHEQUETABLE set BANKNAME = BANKNAME || SN, "
                           "BANKBRANCH = BANKBRANCH || SN, ACCOUNTNUMBER = ACCOUNTNUMBER || SN, "
                           "ACCOUNTHOLDER = ACCOUNTHOLDER || SN"));
    auto *entry = openForm<FRM_BANK>();
    typeOver(entry->cmbBankname, QStringLiteral("UNION BANK"));
    typeOver(entry->cmbbankbranch, QStringLiteral("DADAR"));
    typeOver(entry->cmbAccountnumber, QStringLiteral("99887"));
    typeOver(entry->cmbaccountholder, QStringLiteral("S. RAO"));
    typeOver(entry->TXTAMOUNT, QStringLiteral("2500"));
    typeOver(entry->TXTCHNUMBER, QStringLiteral("77"));
    typeOver(entry->CMBACPAy, QStringLiteral("YES"));
    typeDate(entry->DTP, QDate(2025, 2, 5));
    typeDate(entry->DTPCHEQUEDATE, QDate(2025, 3, 15));
    typeOver(entry->TXTChequeIssuedto, QStringLiteral("ACME"));
    ASSERT_TRUE(entry->TXTChequeIssuedto->hasFocus());

    EXPECT_EQ(turnsThatChangedTheForm(
                  entry, {entry->CmbDNumber, entry->DTP, entry->cmbBankname, entry->cmbbankbranch,
                          entry->cmbAccountnumber, entry->cmbaccountholder, entry->TXTCHNUMBER,
                          entry->DTPCHEQUEDATE, entry->CMBACPAy}),
              QStringList());

    clickOver(entry->cmdlogin);
    EXPECT_EQ(rowsRaw(QStringLiteral(
                  "select BANKNAME, BANKBRANCH, ACCOUNTNUMBER, ACCOUNTHOLDER, DATEOFENTRY, "
                  "AMOUNT, CHEQUENUMBER, CHEQUEDATE, CHEQUEISSUEDTO, ACPAYONLY "
                  "from CHEQUETABLE where CHEQUENUMBER = 77")),
              QStringList{"UNION BANK|DADAR|99887|S. RAO|2025-02-05|2500.0|77.0|15/03/2025|"
                          "ACME|YES"});

    // Clicked into, a list steps with the wheel as it always did.
    clickOver(entry->TXTCHNUMBER);
    turnWheelOver(entry->TXTCHNUMBER, -1);
    EXPECT_EQ(entry->TXTCHNUMBER->currentText(), "20");
}

TEST_F(WheelOverFormsTest, OnTheLayoutFormThePickedChequePrintsWithTheNamedProfile)
{
    storedCheques();
    storedProfile(QStringLiteral("AXIS"), Axis);
    storedProfile(QStringLiteral("SBI"), Defaults);
    auto *layout = openForm<Cheque_200_90>();
    pickFromList(layout->cmbcheque, 1);
    pickFromList(layout->cmbcustomname, 0);
    clickOver(layout->OptL);
    ASSERT_EQ(layout->cmbcheque->currentText(), "20");
    ASSERT_EQ(layout->cmbcustomname->currentText(), "AXIS");

    EXPECT_EQ(turnsThatChangedTheForm(layout, {layout->cmbcheque, layout->cmbcustomname}),
              QStringList());

    clickOver(layout->cmdPrint);
    expectChequeAt(onlyPrint(), Axis, QStringLiteral("SECOND PAYEE"));
}
