/*
 * Tests the report control: it reads a report file written in JSON, picks rows of CHEQUETABLE with
 * a selection formula, and prints them in groups with totals, either to a PDF or into a window.
 * Before each test the fixture writes CHEQUES.rpt into the test folder, inserts four cheques, and
 * points the control at the file with an empty H1 formula. A test then sets the print file, the
 * formulas and the selection, starts a run with setAction(1), and reads the PDF's text back line
 * by line. Errors the control raises are caught by raisedError as "number description" text, and
 * message boxes are recorded rather than shown.
 */
#include "AdoTestFolder.h"

#include "platform/forms/ScriptedMessageBoxes.h"
#include "platform/printer/Printer.h"
#include "platform/report/AmountInWords.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportEngineControl.h"
#include "support/PrintedPage.h"
#include "support/ProgramFolderTest.h"
#include "support/RaisedError.h"
#include "support/RefusingPrinter.h"
#include "support/WindowSystemInput.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

namespace {

// Cheques grouped by bank, amounts totalled; two formula fields in the header.
const char *const ChequesReport = R"({
    "title": "CHEQUES BY BANK",
    "dataSource": "Cheque",
    "from": "CHEQUETABLE",
    "fields": ["{CHEQUETABLE.SN}", "{CHEQUETABLE.BANKNAME}", "{CHEQUETABLE.DATEOFENTRY}",
               "{CHEQUETABLE.AMOUNT}", "{CHEQUETABLE.REMARK}"],
    "groups": [{ "field": "{CHEQUETABLE.BANKNAME}", "label": "Bank" }],
    "sort": ["{CHEQUETABLE.DATEOFENTRY}", "{CHEQUETABLE.SN}"],
    "columns": [
        { "field": "{CHEQUETABLE.SN}", "heading": "No.", "width": 800, "align": "right" },
        { "field": "{CHEQUETABLE.DATEOFENTRY}", "heading": "Entered", "width": 1400, "format": "date" },
        { "field": "{CHEQUETABLE.REMARK}", "heading": "Remark", "width": 3000 },
        { "field": "{CHEQUETABLE.AMOUNT}", "heading": "Amount", "width": 1600, "align": "right",
          "format": "number", "total": true }
    ],
    "formulas": [{ "name": "H1" }, { "name": "period", "label": "Period" }]
})";

// Every test starts with the CHEQUES report loaded on the control and the four cheques below in
// the table.
class ReportEngineControlTest : public AdoTestFolder {
protected:
    void SetUp() override
    {
        // The application must exist before the folder, the control's windows or any QFile work is
        // set up, so it comes first.
        ensureApplication();
        AdoTestFolder::SetUp();
        // With the system printer ignored, a print from the report window falls back to a PDF file
        // in the test folder; the window tests count those files.
        printer::Printer::setSystemPrinterIgnoredForTesting(true);
        // The QFile is closed by its destructor when SetUp returns, so the file is complete on
        // disk before any test runs.
        QFile file(folder() + QStringLiteral("/CHEQUES.rpt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ChequesReport);
        // The amounts add up to 100 + 250.5 + 40 + 9 = 399.50, the grand total of a run with no
        // selection. The doubled apostrophe stores the remark O'BRIEN.
        execRaw("INSERT INTO CHEQUETABLE VALUES (1, 'SBI', '2026-01-04', 100, 11, 'RENT', 0);"
                "INSERT INTO CHEQUETABLE VALUES (2, 'SBI', '2026-01-05', 250.5, 12, 'LIFT', 0);"
                "INSERT INTO CHEQUETABLE VALUES (3, 'HDFC', '2026-01-05', 40, 13, 'O''BRIEN', 0);"
                "INSERT INTO CHEQUETABLE VALUES (4, 'SBI', '2026-01-06', 9, 14, 'WATER', 0);");
        // The control is handed a backslash before the file name; the failing-run test expects the
        // missing-file message to show that name after a slash.
        control.setReportFileName(folder() + QStringLiteral("\\CHEQUES.rpt"));
        // Entry 0 gives the report's H1 formula an empty text; the failing-run cases put their own
        // entry in this slot.
        control.setFormulas(0, QStringLiteral("H1 = ''"));
    }

    // Report windows are top-level widgets, so deleting them all here closes whatever a run left
    // open.
    void TearDown() override
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            delete window;
        AdoTestFolder::TearDown();
    }

    QString pdfPath() const { return folder() + QStringLiteral("/run.pdf"); }

    // The lines of the run's PDF with their runs of blanks squeezed to one.
    QStringList printedLines() const
    {
        QStringList lines;
        // Form feeds stay inside the lines they fall in, because only newlines split the text.
        for (QString line : printedText(pdfPath()).split(u'\n')) {
            line = line.simplified();
            // Lines that are blank or whitespace only, such as the line of an empty formula text,
            // are dropped so the expected lists hold printed text only.
            if (!line.isEmpty())
                lines << line;
        }
        return lines;
    }

    // Declared before the control, so it is built before the control and destroyed after it.
    forms::ScriptedMessageBoxes boxes;
    report::ReportEngineControl control;
};

} // namespace

// Entries for formulas this report does not list, as a launch of another report leaves
// them on the control, are passed over.
TEST_F(ReportEngineControlTest, aRunPrintsTheSelectedRowsInGroupsWithTheirTotalsAndFormulaTexts)
{
    control.setPrintFileName(pdfPath());
    // Slot 3 is never set and slot 2 is set empty; slots 4 and 5 name formulas CHEQUES.rpt does
    // not list, and the run still prints.
    control.setFormulas(1, QStringLiteral("period = 'JANUARY 2026'"));
    control.setFormulas(2, QString());
    control.setFormulas(4, QStringLiteral("date1 = '01/04/2026'"));
    control.setFormulas(5, QStringLiteral("H9 = 'LEFT BEHIND'"));
    // The field is spelled in lower case the second time, and the run still selects by it, so
    // field names are matched without regard to case. Only rows 2, 3 and 4, entered on the 5th and
    // 6th, pass.
    control.setSelectionFormula(QStringLiteral(
        "{CHEQUETABLE.DATEOFENTRY} >= date(2026,1,5) and {chequetable.dateofentry} <= date(2026,1,6)"));
    // The run prints to the PDF named above; the expected lines are read from that file.
    control.setAction(1);

    // The period formula prints with its label, and H1, being empty, leaves no line. SBI's total
    // is 250.50 + 9.00 = 259.50, and the grand total is 40.00 + 259.50 = 299.50.
    EXPECT_EQ(printedLines(), QStringList({
                                  "CHEQUES BY BANK",
                                  "Period: JANUARY 2026",
                                  "No. Entered Remark Amount",
                                  "Bank: HDFC",
                                  "3 05/01/2026 O'BRIEN 40.00",
                                  "Total HDFC 40.00",
                                  "Bank: SBI",
                                  "2 05/01/2026 LIFT 250.50",
                                  "4 06/01/2026 WATER 9.00",
                                  "Total SBI 259.50",
                                  "Grand total 299.50",
                                  "Page 1 of 1",
                              }));
}

TEST_F(ReportEngineControlTest, aFailingRunRaisesItsDescriptionAndLeavesNothingBehind)
{
    // Each case sets a report file, a selection, formula entry 0 and a connect text, and expects
    // one raised error. %1 in the expected text stands for the test folder.
    const struct {
        const char *fileName;
        const char *selection;
        const char *entry;
        const char *connection;
        const char *expected;
    } cases[] = {
        {"\\MISSING.rpt", "", "H1 = ''", "",
         "20500 Report file not found: %1/MISSING.rpt"},
        {"\\CHEQUES.rpt", "{CHEQUETABLE.REMARK} = 'O'BRIEN'", "H1 = ''", "",
         "20515 Error in formula \"{CHEQUETABLE.REMARK} = 'O'BRIEN'\": an apostrophe ends the "
         "text 'O' early, before: BRIEN'."},
        {"\\CHEQUES.rpt", "{CHEQUETABLE.PAYEE} = 'X'", "H1 = ''", "",
         "20516 This field name is not known: {CHEQUETABLE.PAYEE}"},
        {"\\CHEQUES.rpt", "", "H9 = 01/04/2026", "",
         "20515 Error in formula \"H9 = 01/04/2026\": a text in single quotes was expected "
         "after H9 =."},
        {"\\CHEQUES.rpt", "", "H1 = 'IT'S'", "",
         "20515 Error in formula \"H1 = 'IT'S'\": an apostrophe ends the text 'IT' early, "
         "before: S'."},
        {"\\CHEQUES.rpt", "", "H1 = ''", "DSN=Nowhere;userID=Admin",
         "-2147467259 Data source name not found: Nowhere"},
    };
    // Every case uses the same print file, so the check after each run shows that no failure
    // creates it.
    control.setPrintFileName(pdfPath());
    for (const auto &row : cases) {
        // All four settings are set again in every case, so nothing from the case before carries
        // over; an empty connect text is given to every case but the last.
        control.setReportFileName(folder() + QString::fromUtf8(row.fileName));
        control.setSelectionFormula(QString::fromUtf8(row.selection));
        control.setFormulas(0, QString::fromUtf8(row.entry));
        control.setConnect(QString::fromUtf8(row.connection));
        EXPECT_EQ(raisedError([&] { control.setAction(1); }),
                  QString::fromUtf8(row.expected).replace(QStringLiteral("%1"), folder()))
            << row.selection << row.entry;
        // Failures caused by the formulas, the field name and the connection all come before any
        // PDF is written.
        EXPECT_FALSE(QFile::exists(pdfPath())) << row.selection << row.entry;
    }
}

TEST_F(ReportEngineControlTest, rowsBeyondOnePageGoOnWithTheHeadingsAndCountThePages)
{
    // The recursive query counts i from 5 to 80, adding 76 cheques of amount 1 after the four from
    // SetUp. Together they need more than one page.
    execRaw("WITH RECURSIVE n(i) AS (SELECT 5 UNION ALL SELECT i + 1 FROM n WHERE i < 80)"
            " INSERT INTO CHEQUETABLE SELECT i, 'SBI', '2026-02-01', 1, 100 + i, 'FILLER', 0 FROM n;");
    control.setPrintFileName(pdfPath());
    // The stored remark is FILLER in capitals, so texts are compared without regard to case; the
    // four SetUp rows are left out.
    control.setSelectionFormula(QStringLiteral("{CHEQUETABLE.REMARK} = 'filler'"));
    control.setAction(1);

    // Pages are split at form feeds, and SkipEmptyParts drops the empty piece after the last feed.
    const QStringList pages = printedText(pdfPath()).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("CHEQUES BY BANK")));
        // The regular expression allows any run of blanks between the two headings, however the
        // columns are spaced.
        EXPECT_TRUE(pages[page].contains(QRegularExpression(QStringLiteral("No\\.\\s+Entered"))));
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Page %1 of 2").arg(page + 1)));
    }
    // 76 selected cheques of 1.00 each give a grand total of 76.00, printed on the last page only.
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("Grand total\\s+76\\.00"))));
}

TEST_F(ReportEngineControlTest, theWindowShowsThePagesMaximisedAndPrintsOrSavesThem)
{
    // Instead of a print file, the run ends in a report window opened maximised.
    control.setDestination(report::ReportEngineControl::ToWindow);
    control.setWindowState(report::ReportEngineControl::Maximised);
    control.setAction(1);

    report::ReportWindow *window = control.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->windowTitle(), "CHEQUES BY BANK");
    // The single page of this report shows as page 1 of 1, so there is no next page to go to.
    EXPECT_EQ(window->pageBox->text(), "1");
    EXPECT_EQ(window->pageLabel->text(), "of 1");
    EXPECT_FALSE(window->nextButton->isEnabled());

    window->printButton->click();
    // The system printer is ignored, so the print became a PDF in the folder, named after the
    // report file with CHEQUES_ first.
    const QStringList printed = printedFiles(folder());
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(QFileInfo(printed[0]).fileName().startsWith(QStringLiteral("CHEQUES_")));
    // No selection is set, so all four cheques are printed: 399.50.
    EXPECT_TRUE(printedText(printed[0]).contains(QRegularExpression(QStringLiteral("Grand total\\s+399\\.50"))));

    window->savePdf(pdfPath());
    EXPECT_TRUE(printedText(pdfPath()).contains(QStringLiteral("CHEQUES BY BANK")));
    // A folder that does not exist cannot be written to; the window reports this in one box
    // instead of raising an error.
    window->savePdf(folder() + QStringLiteral("/no such folder/run.pdf"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Path/File access error: cannot write %1/no such folder/run.pdf").arg(folder()));
}

// Without a printer the report goes to a PDF file and the window's status line says where;
// a queue that refuses the job says so in a box, and nothing claims the report printed.
TEST_F(ReportEngineControlTest, printingFromTheWindowSaysWhereThePdfWentOrShowsTheRefusal)
{
    // No print file is set here, yet the run opens a window, which the tests below print from.
    control.setAction(1);
    report::ReportWindow *window = control.window();
    ASSERT_NE(window, nullptr);

    QTest::mouseClick(window->printButton, Qt::LeftButton);

    const QStringList printed = printedFiles(folder());
    ASSERT_EQ(printed.size(), 1);
    // The print was a PDF, because the printer is ignored, and the status line names the file it
    // went to.
    EXPECT_EQ(window->statusLine->currentMessage(), "No printer: the report went to " + printed[0]);
    EXPECT_TRUE(boxes.shown().empty());

    // From here on every print goes to a printer that refuses the job and gives its name as
    // OFFICE-LASER.
    printer::Printer::setDeviceForTesting(
        [] { return std::make_unique<RefusingPrinter>(QStringLiteral("OFFICE-LASER")); });
    QTest::mouseClick(window->printButton, Qt::LeftButton);

    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "Printer error: the document CHEQUES did not reach OFFICE-LASER");
    // The refused print added no PDF, and the status line no longer claims one.
    EXPECT_EQ(printedFiles(folder()), printed);
    EXPECT_EQ(window->statusLine->currentMessage(), QString());
    EXPECT_EQ(window->pageBox->text(), "1");
}

TEST_F(ReportEngineControlTest, aDoubleClickOnPrintPrintsOnceAndALaterClickAgain)
{
    control.setAction(1);
    report::ReportWindow *window = control.window();
    ASSERT_NE(window, nullptr);

    // Both clicks of a double click give one print.
    doubleClickOver(window->printButton);
    EXPECT_EQ(printedFiles(folder()).size(), 1);

    // A separate click after the double click prints again, making two files.
    clickOver(window->printButton);
    EXPECT_EQ(printedFiles(folder()).size(), 2);
}

TEST_F(ReportEngineControlTest, aTripleClickOnPrintPrintsOnceAndALaterClickAgain)
{
    control.setAction(1);
    report::ReportWindow *window = control.window();
    ASSERT_NE(window, nullptr);

    // The helper gets the count of printed files to watch and returns any ways in which a triple
    // click did not act just once; an empty list means it printed once.
    EXPECT_EQ(tripleClickNotActingOnce(window->printButton,
                                       [this] { return int(printedFiles(folder()).size()); }),
              QStringList());
}

TEST_F(ReportEngineControlTest, settingsOutsideTheirRangeAreRefused)
{
    // Each value outside the property's range raises error 380 without starting a run.
    EXPECT_EQ(raisedError([&] { control.setDestination(2); }), "380 Invalid property value");
    EXPECT_EQ(raisedError([&] { control.setWindowState(3); }), "380 Invalid property value");
    EXPECT_EQ(raisedError([&] { control.setAction(0); }), "380 Invalid property value");
    EXPECT_EQ(raisedError([&] { control.setFormulas(-1, QString()); }), "380 Invalid property value");
    // No refused setting opened a window.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// An account from the file's own statement: each cheque's amount with the balance so far,
// starting afresh for every bank, and the bank's first cheque date under its heading.
const char *const AccountReport = R"({
    "title": "BALANCE BY BANK",
    "dataSource": "Cheque",
    "from": "(SELECT BANKNAME, SN, AMOUNT, REMARK, MIN(DATEOFENTRY) OVER (PARTITION BY BANKNAME) AS FIRSTDAY FROM CHEQUETABLE) AS ACCOUNT",
    "fields": ["{ACCOUNT.BANKNAME}", "{ACCOUNT.SN}", "{ACCOUNT.AMOUNT}", "{ACCOUNT.REMARK}",
               "{ACCOUNT.FIRSTDAY}"],
    "groups": [{ "field": "{ACCOUNT.BANKNAME}", "label": "Bank",
                 "details": [{ "field": "{ACCOUNT.FIRSTDAY}", "label": "Since", "format": "date" },
                             { "field": "{ACCOUNT.SN}" }] }],
    "sort": ["{ACCOUNT.SN}"],
    "columns": [
        { "field": "{ACCOUNT.REMARK}", "heading": "Remark", "width": 3000 },
        { "field": "{ACCOUNT.AMOUNT}", "heading": "Amount", "width": 1600, "align": "right",
          "format": "number", "total": true },
        { "field": "{ACCOUNT.AMOUNT}", "heading": "Balance", "width": 1600, "align": "right",
          "format": "number", "running": true }
    ],
    "formulas": [{ "name": "H1" }]
})";

// The FIRSTDAY column is computed over all rows in the report's own subquery, while the selection
// below drops cheque 2.
TEST_F(ReportEngineControlTest, aRunningBalanceStartsAfreshInEveryGroupUnderItsDetails)
{
    QFile file(folder() + QStringLiteral("/ACCOUNT.rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(AccountReport);
    // Closed here, unlike in SetUp, because the file must be complete on disk before the run in
    // this same test reads it.
    file.close();
    control.setReportFileName(folder() + QStringLiteral("\\ACCOUNT.rpt"));
    control.setPrintFileName(pdfPath());
    // With cheque 2 dropped, SBI keeps cheques 1 and 4. Its balance runs 100.00, then 100.00 +
    // 9.00 = 109.00, while HDFC's starts again at 40.00.
    control.setSelectionFormula(QStringLiteral("{account.sn} <> 2"));
    control.setAction(1);

    EXPECT_EQ(printedLines(), QStringList({
                                  "BALANCE BY BANK",
                                  "Remark Amount Balance",
                                  "Bank: HDFC",
                                  "Since: 05/01/2026",
                                  "3",
                                  "O'BRIEN 40.00 40.00",
                                  "Total HDFC 40.00",
                                  "Bank: SBI",
                                  "Since: 04/01/2026",
                                  "1",
                                  "RENT 100.00 100.00",
                                  "WATER 9.00 109.00",
                                  "Total SBI 109.00",
                                  "Grand total 149.00",
                                  "Page 1 of 1",
                              }));
}

TEST_F(ReportEngineControlTest, aColumnThatCannotKeepABalanceIsRefused)
{
    // Each case holds a column definition and the problem the parser is expected to name for it.
    const struct {
        const char *column;
        const char *problem;
    } cases[] = {
        {R"({ "field": "{T.A}", "heading": "A", "width": 900, "running": true })",
         "the column of {T.A} has a total or a balance but is not a number"},
        {R"({ "field": "{T.A}", "heading": "A", "width": 900, "format": "number",
              "total": true, "running": true })",
         "the column of {T.A} is both a total and a running balance"},
        {R"({ "field": "{T.A}", "heading": "A", "width": 900 }],
             "groups": [{ "field": "{T.A}", "details": [{ "field": "{T.A}", "format": "money" }] })",
         "a group's detail of {T.A} has the format money, not text, date, number or words"},
    };
    for (const auto &row : cases) {
        // The column text goes inside the columns array. The third case closes that array itself
        // and adds a groups key, and the closing "]}" after it still balances the JSON.
        const QByteArray json = QByteArray(R"({ "title": "T", "dataSource": "Cheque", "from": "T",
            "fields": ["{T.A}"], "columns": [)") + row.column + "]}";
        // The definition is parsed directly, without a control, so only the checks made at parse
        // time are tested.
        const QString raised =
            raisedError([&] { report::ReportDefinition::parse(json, QStringLiteral("T.rpt")); });
        EXPECT_EQ(raised.toStdString(),
                  QStringLiteral("20501 The report file T.rpt cannot be used: %1.")
                      .arg(QString::fromUtf8(row.problem))
                      .toStdString());
    }
}

// A sum in words: under a group heading, beside the same sum in figures, and in a column
// of its own; the words are those the control was handed, and a report that asks for
// words on a control handed none fails before anything is printed.
TEST_F(ReportEngineControlTest, aSumInWordsPrintsTheWordsTheControlWasHanded)
{
    QFile file(folder() + QStringLiteral("/WORDS.rpt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The report writes the amount in words in two places: as a group detail and as a column.
    file.write(R"({
        "title": "CHEQUES IN WORDS", "dataSource": "Cheque", "from": "CHEQUETABLE",
        "fields": ["{CHEQUETABLE.SN}", "{CHEQUETABLE.BANKNAME}", "{CHEQUETABLE.AMOUNT}"],
        "groups": [{ "field": "{CHEQUETABLE.BANKNAME}", "label": "Bank",
                     "details": [{ "field": "{CHEQUETABLE.AMOUNT}", "label": "First",
                                   "format": "words" }] }],
        "sort": ["{CHEQUETABLE.SN}"],
        "columns": [
            { "field": "{CHEQUETABLE.AMOUNT}", "heading": "Amount", "width": 1600,
              "align": "right", "format": "number" },
            { "field": "{CHEQUETABLE.AMOUNT}", "heading": "In words", "width": 4000,
              "format": "words" }
        ],
        "formulas": [{ "name": "H1" }]
    })");
    file.close();
    const struct {
        const char *name;
        // The function that turns an amount into words; it is handed to each control when the
        // control is built.
        report::AmountInWords::Function words;
        QStringList printed;
        QString raised;
    } cases[] = {
        {"words handed over",
         [](double amount) { return QStringLiteral("RUPEES %1").arg(amount); },
         {"CHEQUES IN WORDS", "Amount In words", "Bank: SBI", "First: RUPEES 100",
          "100.00 RUPEES 100", "250.50 RUPEES 250.5", "Page 1 of 1"},
         QStringLiteral("none")},
        {"no words handed over", {}, {},
         QStringLiteral("20518 This report writes amounts in words, but no words are set up")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The file left by the first case is removed, so the second case's check sees only what
        // its own run writes.
        QFile::remove(pdfPath());
        // A control of its own for each case, built with that case's words function, or with none
        // in the second case.
        report::ReportEngineControl words(row.words);
        words.setReportFileName(folder() + QStringLiteral("\\WORDS.rpt"));
        words.setPrintFileName(pdfPath());
        // Only cheques 1 and 2, both of SBI, are selected.
        words.setSelectionFormula(QStringLiteral("{CHEQUETABLE.SN} <= 2"));

        EXPECT_EQ(raisedError([&] { words.setAction(1); }), row.raised);
        // When no PDF was written, the expected lines are an empty list.
        EXPECT_EQ(QFile::exists(pdfPath()) ? printedLines() : QStringList(), row.printed);
    }
}
