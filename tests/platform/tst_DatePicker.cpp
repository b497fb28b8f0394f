#include "platform/forms/FormControls.h"
#include "platform/forms/ScriptedMessageBoxes.h"
#include "support/FormDriving.h"
#include "support/IsolatedTest.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <utility>

namespace {

class DatePickerTest : public IsolatedTest {
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        IsolatedTest::SetUp();
        window = std::make_unique<QWidget>();
        next = new QLineEdit(window.get());
        next->move(0, 40);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    void TearDown() override
    {
        window.reset();
        IsolatedTest::TearDown();
    }

    QDateEdit *picker(const char *format)
    {
        delete picker_;
        picker_ = forms::FormControls::datePicker(window.get(), "picker", QRect(0, 0, 1845, 360),
                                                  QFont(), QString::fromLatin1(format));
        picker_->show();
        return picker_;
    }

    std::unique_ptr<QWidget> window;
    QLineEdit *next = nullptr;
    forms::ScriptedMessageBoxes boxes;

private:
    QDateEdit *picker_ = nullptr;
};

} // namespace

// Keys typed into one part after a click on it, then Tab: what the picker holds, and
// what it says when the typed parts make no date.
TEST_F(DatePickerTest, PartsAreTakenAsTyped)
{
    struct Case {
        const char *format;
        int part;
        const char *keys;
        QDate date;
        const char *refusal;
    };
    const QDate shown(2025, 4, 15);
    const Case cases[] = {
        // A part that can take no further digit finishes itself; the separator typed
        // after it is its own.
        {"dd/MM/yyyy", 0, "4/5/2026", QDate(2026, 5, 4), nullptr},
        {"dd/MM/yyyy", 0, "3/3/2026", QDate(2026, 3, 3), nullptr},
        {"dd/MM/yyyy", 0, "31032026", QDate(2026, 3, 31), nullptr},
        {"dd/MM/yyyy", 0, "3\b28/02/2026", QDate(2026, 2, 28), nullptr},
        {"dd/MM/yyyy", 1, "2", QDate(2025, 2, 15), nullptr},
        {"dd/MM/yyyy", 2, "20", shown, "15/04/20 is not a date: the date stays 15/04/2025"},
        {"dd/MM/yyyy", 0, "31", shown, "31/04/2025 is not a date: the date stays 15/04/2025"},
        {"dd/MM/yyyy", 0, "01011700", shown,
         "01/01/1700 is before 14/09/1752, the earliest date the program takes: the date stays "
         "15/04/2025"},
        {"dd MMM yyyy", 0, "31 may 2026", QDate(2026, 5, 31), nullptr},
        {"dd MMM yyyy", 1, "12", QDate(2025, 12, 15), nullptr},
        {"dd MMM yyyy", 1, "x", shown, nullptr},
        {"dd MMM yyyy", 1, "ma", shown, "15 ma 2025 is not a date: the date stays 15 Apr 2025"},
    };
    for (const Case &c : cases) {
        boxes.clear();
        QDateEdit *box = picker(c.format);
        box->setDate(shown);
        clickDatePart(box, c.part);
        QTest::keyClicks(box, QString::fromLatin1(c.keys));
        QTest::keyClick(box, Qt::Key_Tab);

        EXPECT_EQ(box->date().toString(Qt::ISODate), c.date.toString(Qt::ISODate)) << c.keys;
        EXPECT_EQ(box->text().toStdString(),
                  QLocale().toString(c.date, box->displayFormat()).toStdString())
            << c.keys;
        const auto shownBoxes = boxes.shown();
        ASSERT_EQ(shownBoxes.size(), c.refusal ? 1u : 0u) << c.keys;
        if (c.refusal) {
            EXPECT_EQ(shownBoxes.front(), (forms::MessageBoxRecord{
                                              QString::fromLatin1(c.refusal), forms::vbOKOnly,
                                              forms::vbInformation, "Error in Entry"}));
        }
    }
}

// Pasted text (Ctrl+V) after a click on a part, and maybe a digit typed: what the picker
// holds after Tab, and what it says. A single part goes into the part clicked, or the one
// being typed; a text of more parts is a whole date, typed from the first part.
TEST_F(DatePickerTest, PastedTextGoesTheTypedRoad)
{
    struct Case {
        const char *format;
        int part;
        const char *typed;
        const char *pasted;
        QDate date;
        const char *refusal;
    };
    const QDate shown(2025, 4, 15);
    const Case cases[] = {
        {"dd/MM/yyyy", 1, "", "12", QDate(2025, 12, 15), nullptr},
        {"dd MMM yyyy", 1, "", "may", QDate(2025, 5, 15), nullptr},
        {"dd MMM yyyy", 1, "", "31 03 2026", QDate(2026, 3, 31), nullptr},
        {"dd/MM/yyyy", 0, "3", "1", shown, "31/04/2025 is not a date: the date stays 15/04/2025"},
        {"dd/MM/yyyy", 0, "", "1/1/1700", shown,
         "1/1/1700 is before 14/09/1752, the earliest date the program takes: the date stays "
         "15/04/2025"},
        {"dd/MM/yyyy", 0, "", "31/12/2025/", QDate(2025, 12, 31), nullptr},
        {"dd/MM/yyyy", 0, "", "", shown, nullptr},
    };
    for (const Case &c : cases) {
        boxes.clear();
        QDateEdit *box = picker(c.format);
        box->setDate(shown);
        clickDatePart(box, c.part);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Tab);

        EXPECT_EQ(box->date().toString(Qt::ISODate), c.date.toString(Qt::ISODate)) << c.pasted;
        std::vector<forms::MessageBoxRecord> refusals;
        if (c.refusal)
            refusals.push_back({QString::fromLatin1(c.refusal), forms::vbOKOnly,
                                forms::vbInformation, "Error in Entry"});
        EXPECT_EQ(boxes.shown(), refusals) << c.pasted;
    }
}

namespace {

// A click on a day of the month that the calendar shows, past the headings of its weeks
// and of its days. The days of the months beside it stand before its 1st and from the
// next month's 1st on.
void clickCalendarDay(QCalendarWidget *calendar, int day)
{
    auto *days = calendar->findChild<QTableView *>();
    const QAbstractItemModel *model = days->model();
    const int firstRow =
        calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn =
        calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    bool inMonth = false;
    for (int row = firstRow; row < model->rowCount(); ++row) {
        for (int column = firstColumn; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            const int shown = cell.data().toInt();
            inMonth = shown == 1 ? !inMonth : inMonth;
            if (inMonth && shown == day) {
                QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                                  days->visualRect(cell).center());
                return;
            }
        }
    }
}

using CalendarAct = std::function<void(QCalendarWidget *)>;

} // namespace

// A calendar opened with the picker's arrow, moved about and closed without a day picked
// in it: the picker keeps the date it showed, however the calendar moved and closed.
TEST_F(DatePickerTest, ACalendarClosedWithoutAPickLeavesTheDate)
{
    const std::pair<const char *, CalendarAct> moves[] = {
        {"PageDown", [](QCalendarWidget *) { keyClickInPopup(Qt::Key_PageDown); }},
        {"Right, Down",
         [](QCalendarWidget *) {
             keyClickInPopup(Qt::Key_Right);
             keyClickInPopup(Qt::Key_Down);
         }},
        {"a day typed",
         [](QCalendarWidget *calendar) {
             // The calendar goes to a typed day once the typing pauses; here at once.
             calendar->setDateEditAcceptDelay(0);
             keyClickInPopup(Qt::Key_2);
             EXPECT_TRUE(
                 QTest::qWaitFor([calendar] { return calendar->selectedDate().day() == 2; }));
         }},
        {"the next month's button",
         [](QCalendarWidget *calendar) {
             QTest::mouseClick(calendar->findChild<QToolButton *>("qt_calendar_nextmonth"),
                               Qt::LeftButton);
         }},
    };
    const std::pair<const char *, CalendarAct> closings[] = {
        {"Esc", [](QCalendarWidget *) { keyClickInPopup(Qt::Key_Escape); }},
        {"a click elsewhere",
         [](QCalendarWidget *calendar) {
             // On the picker's text, above the calendar.
             QWidget *popup = calendar->window();
             const QWidget *text = popup->parentWidget()->findChild<QLineEdit *>();
             QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {},
                               popup->mapFromGlobal(text->mapToGlobal(text->rect().center())));
         }},
        {"hiding it", [](QCalendarWidget *calendar) { calendar->window()->hide(); }},
    };
    const QDate shown(2020, 1, 15);
    for (const auto &[moveName, move] : moves) {
        for (const auto &[closingName, close] : closings) {
            const std::string what = std::string(moveName) + ", " + closingName;
            QDateEdit *box = picker("dd/MM/yyyy");
            box->setDate(shown);
            QCalendarWidget *calendar = openCalendar(box);
            ASSERT_TRUE(calendar->isVisible()) << what;
            move(calendar);
            EXPECT_TRUE(calendar->selectedDate() != shown || calendar->monthShown() != 1) << what;
            close(calendar);

            EXPECT_FALSE(calendar->isVisible()) << what;
            EXPECT_EQ(box->date(), shown) << what;
            EXPECT_EQ(box->text(), "15/01/2020") << what;
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// A day picked in the calendar, with Enter or a click, becomes the picker's date, and the
// only one it reports: the days the calendar moved through on the way are not.
TEST_F(DatePickerTest, ACalendarGivesTheDayPickedInIt)
{
    const std::tuple<const char *, CalendarAct, QDate> picks[] = {
        {"PageDown, Right, Enter",
         [](QCalendarWidget *) {
             keyClickInPopup(Qt::Key_PageDown);
             keyClickInPopup(Qt::Key_Right);
             keyClickInPopup(Qt::Key_Return);
         },
         QDate(2020, 2, 16)},
        {"Down, keypad Enter",
         [](QCalendarWidget *) {
             keyClickInPopup(Qt::Key_Down);
             keyClickInPopup(Qt::Key_Enter);
         },
         QDate(2020, 1, 22)},
        {"PageDown, a click on the 20th",
         [](QCalendarWidget *calendar) {
             keyClickInPopup(Qt::Key_PageDown);
             clickCalendarDay(calendar, 20);
         },
         QDate(2020, 2, 20)},
    };
    for (const auto &[name, pick, picked] : picks) {
        QDateEdit *box = picker("dd/MM/yyyy");
        box->setDate(QDate(2020, 1, 15));
        QList<QDate> reported;
        QObject::connect(box, &QDateEdit::dateChanged,
                         [&reported](QDate date) { reported << date; });
        QCalendarWidget *calendar = openCalendar(box);
        pick(calendar);

        EXPECT_FALSE(calendar->isVisible()) << name;
        EXPECT_EQ(box->date(), picked) << name;
        EXPECT_EQ(box->text(), picked.toString(QStringLiteral("dd/MM/yyyy"))) << name;
        EXPECT_EQ(reported, QList<QDate>{picked}) << name;
    }
    EXPECT_TRUE(boxes.shown().empty());
}
