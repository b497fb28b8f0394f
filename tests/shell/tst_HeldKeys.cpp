#include "cheque/Cheque_200_90.h"
#include "cheque/FRM_BANK.h"
#include "cheque/PrintingTest.h"
#include "platform/forms/FormsRegistry.h"
#include "shell/Frm_Admin.h"
#include "shell/MDI.h"
#include "support/FormDriving.h"
#include "support/ServerKeyboard.h"
#include "support/WindowSystemInput.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Keys held down in the forms the main window opens from its menu, as an X server on a
// busy machine passes them on: its repeats come as a release and a press at one server
// time, with no repeat mark.
class HeldKeysTest : public PrintingTest {
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        mainWindow_ = static_cast<MDI *>(
            forms::FormsRegistry::show(QStringLiteral("MDI"), [] { return new MDI; }));
    }

    void TearDown() override
    {
        delete forms::FormsRegistry::find(QStringLiteral("MDI"));
        PrintingTest::TearDown();
    }

    template <class Form>
    Form *opened(QAction *menuItem, const char *name)
    {
        menuItem->trigger();
        return qobject_cast<Form *>(forms::FormsRegistry::find(QString::fromLatin1(name)));
    }

    QStringList storedNumbers()
    {
        return rowsRaw(QStringLiteral("select CHEQUENUMBER from CHEQUETABLE"));
    }

    MDI *mainWindow_ = nullptr;
};

constexpr auto Question = "Do you need to Delete Data of Cheque No : 4";
constexpr auto Payee = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

// A held Enter or Space on DELETE asks once, and the question waits for a real answer:
// a separate Esc says No. A held Backspace or Space in a text box acts for the press and
// for each of the 16 repeats.
TEST_F(HeldKeysTest, AKeyHeldInTheEntryFormAsksOnceOrRepeatsAsTyped)
{
    struct Case {
        const char *name;
        const char *focus;
        int key;
        const char *text;
        QString waiting;
        QString payee;
    };
    const QString payee = QString::fromLatin1(Payee);
    const Case cases[] = {
        {"Enter on DELETE", "cmdDELET", Qt::Key_Return, "\r", Question, payee},
        {"Space on DELETE", "cmdDELET", Qt::Key_Space, " ", Question, payee},
        {"Backspace in the payee box", "TXTChequeIssuedto", Qt::Key_Backspace, "\b", "",
         payee.left(payee.size() - 17)},
        {"Space in the payee box", "TXTChequeIssuedto", Qt::Key_Space, " ", "",
         payee + QString(17, u' ')},
    };
    for (const Case &c : cases) {
        execRaw(QStringLiteral("delete from CHEQUETABLE"));
        storedCheque(4, payee);
        auto *entry = opened<FRM_BANK>(mainWindow_->mnuEnter_Data, "FRM_BANK");
        ASSERT_NE(entry, nullptr);
        entry->findChild<QWidget *>(QString::fromLatin1(c.focus))->setFocus();
        QString waiting, typed;
        ServerKeyboard keyboard(mainWindow_);
        keyboard.press(Qt::Key_End);
        keyboard.hold(c.key, QString::fromLatin1(c.text));
        keyboard.then([&] {
            waiting = openMessageBoxText();
            typed = entry->TXTChequeIssuedto->text();
        });
        // Answers the question No; with none, closes the form.
        keyboard.press(Qt::Key_Escape, QStringLiteral("\x1b"));
        const ServerKeyboard::Played played = keyboard.play();
        deleteClosedForms();

        EXPECT_EQ(waiting, c.waiting) << c.name;
        EXPECT_EQ(typed, c.payee) << c.name;
        EXPECT_EQ(played.shown, c.waiting.isEmpty() ? QStringList() : QStringList{c.waiting})
            << c.name;
        EXPECT_EQ(played.leftOpen, QStringList()) << c.name;
        EXPECT_EQ(storedNumbers(), QStringList{"4.0"}) << c.name;
    }
}

// Esc held in the entry form closes it; the layout form it was opened over stays.
TEST_F(HeldKeysTest, EscHeldInTheEntryFormClosesItAlone)
{
    QPointer<Cheque_200_90> layout =
        opened<Cheque_200_90>(mainWindow_->mnuPrint_Cheque, "Cheque_200_90");
    QPointer<FRM_BANK> entry = opened<FRM_BANK>(mainWindow_->mnuEnter_Data, "FRM_BANK");
    ASSERT_TRUE(layout && entry);
    entry->TXTREMARK->setFocus();

    ServerKeyboard keyboard(mainWindow_);
    keyboard.hold(Qt::Key_Escape, QStringLiteral("\x1b"));
    const ServerKeyboard::Played played = keyboard.play();
    deleteClosedForms();

    EXPECT_TRUE(entry.isNull());
    EXPECT_FALSE(layout.isNull());
    EXPECT_TRUE(layout && layout->isVisible());
    EXPECT_EQ(played.shown, QStringList());
}

// Enter held in the credentials form changes the credentials once, and "Password changed"
// waits for a separate Enter; the cheque typed in the entry form behind stays typed and
// unsaved.
TEST_F(HeldKeysTest, EnterHeldInTheCredentialsFormChangesThemOnce)
{
    auto *entry = opened<FRM_BANK>(mainWindow_->mnuEnter_Data, "FRM_BANK");
    ASSERT_NE(entry, nullptr);
    ServerKeyboard keyboard(mainWindow_);
    const std::pair<QWidget *, const char *> cheque[] = {
        {entry->cmbBankname, "STATE BANK"}, {entry->cmbbankbranch, "FORT"},
        {entry->cmbAccountnumber, "00123"}, {entry->cmbaccountholder, "R. MEHTA"},
        {entry->TXTAMOUNT, "2500"},         {entry->TXTCHNUMBER, "77"},
        {entry->TXTChequeIssuedto, "ACME"},
    };
    for (const auto &[box, text] : cheque) {
        keyboard.then([box = box] { clickOver(box); });
        keyboard.type(QString::fromLatin1(text));
    }
    keyboard.then([this] { mainWindow_->mnuAdmin->trigger(); });
    keyboard.type(QStringLiteral("BOSS"));
    keyboard.press(Qt::Key_Tab, QStringLiteral("\t"));
    keyboard.type(QStringLiteral("SECRET"));
    keyboard.press(Qt::Key_Tab, QStringLiteral("\t"));
    keyboard.type(QStringLiteral("SECRET"));
    QString waiting;
    keyboard.hold(Qt::Key_Return, QStringLiteral("\r"));
    keyboard.then([&] { waiting = openMessageBoxText(); });
    keyboard.press(Qt::Key_Return, QStringLiteral("\r"));
    const ServerKeyboard::Played played = keyboard.play();
    deleteClosedForms();

    EXPECT_EQ(waiting, "Password changed");
    EXPECT_EQ(played.shown, QStringList{"Password changed"});
    EXPECT_EQ(played.leftOpen, QStringList());
    EXPECT_EQ(rowsRaw(QStringLiteral("select Userx, pwd from UserTable")),
              QStringList{"BOSS|SECRET"});
    EXPECT_EQ(forms::FormsRegistry::find(QStringLiteral("Frm_Admin")), nullptr);
    EXPECT_EQ(storedNumbers(), QStringList());
    EXPECT_EQ(entry->TXTCHNUMBER->currentText(), "77");
    EXPECT_EQ(entry->TXTChequeIssuedto->text(), "ACME");
}
