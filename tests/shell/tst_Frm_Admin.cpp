/*
 * Tests the administration form that the main window's Admin menu opens. The fixture shows the
 * main window, opens the form through the menu handler and adds a second user, so a password
 * change can be seen to reach every row. Each test drives the boxes with typed keys and reads
 * three things: the recorded message boxes, the UserTable rows and whether the shared connection
 * is still open. A form deletes itself only when deferred deletions run, so a QPointer to an
 * unloaded form reads null only after deleteClosedForms.
 */
#include "support/ProgramFolderTest.h"
#include "shell/ShellTestSupport.h"

#include "data/Module1.h"
#include "platform/forms/FormsRegistry.h"
#include "platform/runtime/App.h"
#include "shell/Frm_Admin.h"
#include "shell/MDI.h"
#include "shell/frm_MainMain.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

using forms::MessageBoxRecord;

class Frm_AdminTest : public ShellFormsTest {
protected:
    void SetUp() override
    {
        ShellFormsTest::SetUp();
        mdi = static_cast<MDI *>(
            forms::FormsRegistry::show(QStringLiteral("MDI"), [] { return new MDI; }));
        // The handler is called directly, and the form is then looked up by name in the registry
        // the menu opened it through.
        mdi->mnuAdmin_Click();
        admin = static_cast<Frm_Admin *>(forms::FormsRegistry::find(QStringLiteral("Frm_Admin")));
        // With the row already stored ("Admin|ADMIN" in the expectations), the table holds two
        // users, so users() shows whether a change reached one row or all of them.
        execRaw(QStringLiteral("INSERT INTO UserTable VALUES (2, 'Clerk', 'CLERK', 'User')"));
    }

    // The text is typed key by key rather than set, so it passes the form's key filter; a re-entry
    // of "other" therefore reads "OTHER" afterwards.
    void fill(const QString &user, const QString &password, const QString &reentry)
    {
        typeInto(admin->txtUID, user);
        typeInto(admin->txtPwd, password);
        typeInto(admin->txtReenter, reentry);
    }

    // Each row reads "user|password", in ID order, so expectations compare whole rows.
    QStringList users() { return rowsRaw(QStringLiteral("SELECT Userx, pwd FROM UserTable ORDER BY ID")); }
    // Whether the form left Module1's shared connection open; a change that succeeds and one the
    // database rejects both close it.
    static bool connectionOpen() { return Module1::SharedConnection().State() == ado::adStateOpen; }

    MDI *mdi = nullptr;
    // A QPointer, so tests can see the form delete itself after it unloads.
    QPointer<Frm_Admin> admin;
};

TEST_F(Frm_AdminTest, ChangesEveryRowInCapitalsAndUnloads)
{
    fill(QStringLiteral("boss"), QStringLiteral("secret"), QStringLiteral("secret"));
    admin->CmdPass->click();
    // The form unloads on success, but admin reads null only once the deferred deletion has run
    // here.
    deleteClosedForms();

    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().shown().front(),
              (MessageBoxRecord{QStringLiteral("Password changed"), forms::vbOKOnly,
                                forms::vbInformation, QStringLiteral("Admin")}));
    // Both rows take the new, capitalised user and password, not just the one named.
    EXPECT_EQ(users(), (QStringList{"BOSS|SECRET", "BOSS|SECRET"}));
    EXPECT_TRUE(admin.isNull());
    EXPECT_FALSE(connectionOpen());
}

TEST_F(Frm_AdminTest, NewPasswordMustBeTypedInCapitalsAtTheLogin)
{
    fill(QStringLiteral("boss"), QStringLiteral("secret"), QStringLiteral("secret"));
    admin->CmdPass->click();
    // Clears the success box, so the count checked at the login is the login's alone.
    boxes().clear();

    // The main window is deleted, so finding it again after the second try shows that the login
    // opened it.
    delete forms::FormsRegistry::find(QStringLiteral("MDI"));
    // A form deletes itself once it unloads, so it is never held on the stack.
    QPointer<frm_MainMain> login = new frm_MainMain;
    login->txtUser->setText(QStringLiteral("Boss"));
    login->txtPwd->setText(QStringLiteral("secret"));
    // "Boss" against the stored "BOSS" with a lower-case "secret" is refused: the password must
    // match in capitals.
    login->Command3_Click();
    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().shown().front().text, QStringLiteral("You are nor authorised"));
    EXPECT_EQ(forms::FormsRegistry::find(QStringLiteral("MDI")), nullptr);

    login->txtPwd->setText(QStringLiteral("SECRET"));
    login->Command3_Click();
    deleteClosedForms();
    // The count is still one, so the accepted login showed no box of its own.
    EXPECT_EQ(boxes().shown().size(), 1u);
    EXPECT_NE(forms::FormsRegistry::find(QStringLiteral("MDI")), nullptr);
    EXPECT_TRUE(login.isNull());
}

TEST_F(Frm_AdminTest, MismatchClearsUserAndPasswordOnly)
{
    // One wrong re-entry and one empty re-entry; the empty one types nothing, so the re-entry box
    // stays empty.
    for (const QString &reentry : {QStringLiteral("other"), QString()}) {
        // The re-entry box is cleared by hand because a mismatch keeps it, and fill would
        // otherwise add to the previous pass's text.
        admin->txtReenter->clear();
        boxes().clear();
        fill(QStringLiteral("boss"), QStringLiteral("secret"), reentry);
        admin->CmdPass->click();

        ASSERT_EQ(boxes().shown().size(), 1u);
        EXPECT_EQ(boxes().shown().front(),
                  (MessageBoxRecord{QStringLiteral("Both password not same. Please re-enter both password"),
                                    forms::vbOKOnly, forms::vbInformation, QStringLiteral("Admin")}));
        EXPECT_TRUE(admin->txtUID->text().isEmpty());
        EXPECT_TRUE(admin->txtPwd->text().isEmpty());
        EXPECT_EQ(admin->txtReenter->text(), reentry.toUpper());
        // A mismatch writes nothing and leaves the connection open.
        EXPECT_TRUE(connectionOpen());
    }
    EXPECT_EQ(users(), (QStringList{"Admin|ADMIN", "Clerk|CLERK"}));
}

TEST_F(Frm_AdminTest, EmptyUserOrPasswordDoesNothing)
{
    // The first click has no user, and the second click below has no password; neither click shows
    // a box or closes the form.
    fill(QString(), QStringLiteral("secret"), QStringLiteral("secret"));
    admin->CmdPass->click();
    admin->txtPwd->clear();
    typeInto(admin->txtUID, QStringLiteral("boss"));
    admin->CmdPass->click();

    EXPECT_TRUE(boxes().shown().empty());
    EXPECT_EQ(users(), (QStringList{"Admin|ADMIN", "Clerk|CLERK"}));
    EXPECT_TRUE(connectionOpen());
    EXPECT_FALSE(admin.isNull());
}

TEST_F(Frm_AdminTest, KeyFilterCapitalisesDropsApostropheAndEscapeCloses)
{
    typeInto(admin->txtUID, QStringLiteral("a{'z"));
    // Letters are capitalised and the apostrophe is dropped; the expected text is what the form
    // makes of the key codes typeInto sends.
    EXPECT_EQ(admin->txtUID->text(), QStringLiteral("A[Z"));

    pressKey(admin->txtUID, Qt::Key_Escape);
    deleteClosedForms();

    EXPECT_TRUE(admin.isNull());
    // The subwindow that held the form goes with it.
    EXPECT_TRUE(mdi->mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(users(), (QStringList{"Admin|ADMIN", "Clerk|CLERK"}));
}

TEST_F(Frm_AdminTest, TabRunsFromUserIdToChangePassword)
{
    // Five stops come back to txtUID, so the four controls form a closed cycle that starts in the
    // user ID box.
    EXPECT_EQ(focusWalk(mdi, 5), (QStringList{"txtUID", "txtPwd", "txtReenter", "CmdPass", "txtUID"}));
}

TEST_F(Frm_AdminTest, EnterPressesChangePassword)
{
    fill(QStringLiteral("boss"), QStringLiteral("secret"), QStringLiteral("secret"));
    pressKey(admin->txtReenter, Qt::Key_Return);

    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_EQ(boxes().shown().front().text, QStringLiteral("Password changed"));
}

TEST_F(Frm_AdminTest, RejectedUpdateShowsTheErrorAndKeepsTheForm)
{
    // With the table gone the update fails, so this test sees the error path.
    execRaw(QStringLiteral("DROP TABLE UserTable"));
    fill(QStringLiteral("boss"), QStringLiteral("secret"), QStringLiteral("secret"));
    admin->CmdPass->click();
    deleteClosedForms();

    ASSERT_EQ(boxes().shown().size(), 1u);
    EXPECT_NE(boxes().shown().front().text, QStringLiteral("Password changed"));
    EXPECT_FALSE(boxes().shown().front().text.isEmpty());
    // The error box has no icon and carries the application's title rather than "Admin"; the
    // connection is still closed, while the form stays.
    EXPECT_EQ(boxes().shown().front().icon, 0);
    EXPECT_EQ(boxes().shown().front().title, rt::App::Title());
    EXPECT_FALSE(admin.isNull());
    EXPECT_FALSE(connectionOpen());
}

TEST_F(Frm_AdminTest, LaidOutAsDesigned)
{
    EXPECT_EQ(admin->size(), QSize(415, 200));
    // The subwindow, not the form, is what sits in the workspace.
    EXPECT_EQ(admin->parentWidget()->y(), 0) << "placed at the top of the workspace";
    EXPECT_EQ(admin->Label1->text(), QStringLiteral("Administration"));
    EXPECT_EQ(admin->Label1->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(admin->Frame1->geometry(), QRect(8, 24, 401, 169));
    EXPECT_EQ(admin->txtUID->parentWidget(), admin->Frame1);
    EXPECT_EQ(admin->txtUID->geometry(), QRect(248, 32, 121, 25));
    EXPECT_EQ(admin->CmdPass->geometry(), QRect(248, 128, 121, 33));
    EXPECT_EQ(admin->Label5->text(), QStringLiteral("Re enterPassword"));
    EXPECT_EQ(admin->CmdPass->text(), QStringLiteral("Change Password"));
    EXPECT_EQ(admin->CmdPass->toolTip(), QStringLiteral("Please write User ID , Password and click"));
    EXPECT_EQ(admin->txtUID->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(admin->txtPwd->echoMode(), QLineEdit::Password);
    EXPECT_EQ(admin->txtReenter->echoMode(), QLineEdit::Password);
    EXPECT_EQ(admin->txtUID->font().pointSizeF(), 12);
    EXPECT_EQ(admin->CmdPass->font().pointSizeF(), 9.75);
}

// The keyboard repeats a key held a little long: a repeat of Enter, in any box of the form
// or on Change Password, changes no password and leaves the form open.
TEST_F(Frm_AdminTest, ARepeatOfEnterChangesNothing)
{
    fill(QStringLiteral("boss"), QStringLiteral("secret"), QStringLiteral("secret"));
    // The main window is made active, so setFocus gives the controls the focus.
    QApplication::setActiveWindow(mdi);
    const QList<QWidget *> controls{admin->txtUID, admin->txtPwd, admin->txtReenter,
                                    admin->CmdPass};
    for (QWidget *control : controls) {
        for (const int enter : {Qt::Key_Return, Qt::Key_Enter}) {
            control->setFocus();
            // The press and the release are both marked as automatic repeats.
            pressKey(control, enter, QStringLiteral("\r"), true);
        }
    }
    deleteClosedForms();

    EXPECT_TRUE(boxes().shown().empty());
    EXPECT_EQ(users(), (QStringList{"Admin|ADMIN", "Clerk|CLERK"}));
    EXPECT_FALSE(admin.isNull());
}
