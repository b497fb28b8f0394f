/*
 * Shows a report's pages one at a time in a scrollable window, with buttons to print, save as PDF,
 * turn pages and pick a zoom. The constructor builds the controls, wires them, then shows the
 * first page. open() sizes the window to a whole page's width, and once it is shown, place() keeps
 * its frame on the screen and steps it below the lowest other report window. Every page change
 * goes through showPage, which clamps the index and refreshes the view, the page box and the
 * buttons. A resize of the scroll area's viewport and a new zoom choice both reach applyZoom,
 * which resizes the page view to the room the viewport has.
 */
#include "platform/report/ReportWindow.h"

#include "platform/forms/KeyFilter.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/OneClickPerBurst.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Twips.h"
#include "platform/printer/LabelPainting.h"
#include "platform/runtime/App.h"
#include "platform/runtime/RuntimeError.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace report {

namespace {

// The zoom choices carry a percentage, or one of these for the fits.
constexpr int FitWidth = 0;
// Both values lie outside the percentages 50 to 200 that the other choices carry, so zoom() can
// tell the fits from a percentage by value alone.
constexpr int FitPage = -1;

// How far a further report window stands from the one before it, across and down.
constexpr int CascadeStep = 30;

// One page drawn on white paper, at its own size a screen pixel to fifteen twips.
class PageView : public QWidget {
public:
    // Holds a pointer into the window's document and never owns the page; the document must keep
    // its pages in place for as long as the view shows one.
    explicit PageView(const ReportPage *page) : page_(page) {}

    // The paper size in twips is truncated to whole twips, then turned into pixels; an A4 width of
    // 11906 twips comes to about 794 pixels.
    QSize ownSize() const
    {
        const QSizeF paper = page_->clientSizeTwips();
        return {forms::twipsToPixels(static_cast<int>(paper.width())),
                forms::twipsToPixels(static_cast<int>(paper.height()))};
    }

    // Only the pointer changes; the size stays, since every page of a document is drawn at the
    // same zoom.
    void setPage(const ReportPage *page)
    {
        page_ = page;
        update();
    }

    // The fixed size is what the scroll area uses to decide its scroll bars. For example, at 125%
    // an own width of 794 becomes qRound(992.5) = 993 pixels.
    void setZoom(double zoom)
    {
        zoom_ = zoom;
        const QSize own = ownSize();
        setFixedSize(qRound(own.width() * zoom), qRound(own.height() * zoom));
        update();
    }

protected:
    // The paper is filled white first, because labels drawn with an invalid back colour leave what
    // is beneath them showing. The painter then works in twips: with 15 twips to a pixel at zoom
    // 1, the scale is 1/15, so a label at Left 1500 lands at pixel 100.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const double scale = zoom_ / forms::TwipsPerPixel;
        painter.scale(scale, scale);
        printer::paintLabels(painter, page_->printableLabels());
    }

private:
    const ReportPage *page_;
    double zoom_ = 1;
};

// pageView_ is only ever made as a PageView, in createControls, which is what lets this unchecked
// cast hold.
PageView *pageViewOf(QWidget *view)
{
    return static_cast<PageView *>(view);
}

// Of the other report windows open, the one that stands lowest on the screen.
const QWidget *lowestOpenReportWindow(const QWidget *self)
{
    // Other top-level widgets are skipped, and so is this window. When two stand at the same
    // height, the first one found is kept. The result is null when no other report window is open.
    const QWidget *lowest = nullptr;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window == self || !qobject_cast<const ReportWindow *>(window))
            continue;
        if (!lowest || window->y() > lowest->y())
            lowest = window;
    }
    return lowest;
}

} // namespace

// The order matters: showPage touches the page box and the buttons, so it has to run after
// createControls. createControls takes the document's first page, so the document must hold at
// least one.
ReportWindow::ReportWindow(ReportDocument document, QWidget *parent)
    : QWidget(parent), document_(std::move(document))
{
    // Closing the window also deletes it, together with the document it holds.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(document_.title());
    createControls();
    connectControls();
    new forms::KeyPreview(this, forms::KeyPreview::Keys::EscapeOnly);
    pageArea->setFocus();
    showPage(0);
}

void ReportWindow::createControls()
{
    printButton = new QPushButton(QStringLiteral("Print"), this);
    new forms::OneClickPerBurst(printButton);
    saveButton = new QPushButton(QStringLiteral("Save as PDF"), this);
    firstButton = new QPushButton(QStringLiteral("First page"), this);
    previousButton = new QPushButton(QStringLiteral("Previous page"), this);
    pageBox = new QLineEdit(this);
    // The pattern also accepts an empty box, so the user can clear it; goToTypedPage then keeps
    // the current page.
    pageBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pageBox));
    // Six digits and the box's own margins.
    pageBox->setMaximumWidth(pageBox->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    // The page count is written once, because a document's pages do not change while the window is
    // open.
    pageLabel = new QLabel(QStringLiteral("of %1").arg(document_.pages().size()), this);
    nextButton = new QPushButton(QStringLiteral("Next page"), this);
    lastButton = new QPushButton(QStringLiteral("Last page"), this);
    zoomBox = new QComboBox(this);
    // The data each item carries is read back by zoom(). The first item becomes current as it is
    // added, so a new window fits the page to its width.
    zoomBox->addItem(QStringLiteral("Fit width"), FitWidth);
    zoomBox->addItem(QStringLiteral("Fit page"), FitPage);
    for (int percent : {50, 75, 100, 125, 150, 200})
        zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent);

    auto *buttons = new QHBoxLayout;
    for (QWidget *widget : QList<QWidget *>{printButton, saveButton, firstButton, previousButton,
                                            new QLabel(QStringLiteral("Page"), this), pageBox,
                                            pageLabel, nextButton, lastButton})
        buttons->addWidget(widget);
    buttons->addStretch();
    buttons->addWidget(zoomBox);

    // The view is made without a parent; setWidget hands it to the scroll area, which owns it from
    // then on.
    pageView_ = new PageView(&document_.pages().first());
    pageArea = new QScrollArea(this);
    pageArea->setWidget(pageView_);
    pageArea->setAlignment(Qt::AlignHCenter);
    pageArea->setBackgroundRole(QPalette::Dark);
    // A fitted page never makes the bar come and go, which would change the fit again.
    pageArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    statusLine = new QStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(pageArea);
    layout->addWidget(statusLine);
}

// The previous and next buttons may ask for an index outside the pages; showPage clamps it.
void ReportWindow::connectControls()
{
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::printReport);
    connect(saveButton, &QPushButton::clicked, this, &ReportWindow::askAndSavePdf);
    connect(firstButton, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(previousButton, &QPushButton::clicked, this, [this] { showPage(current_ - 1); });
    connect(nextButton, &QPushButton::clicked, this, [this] { showPage(current_ + 1); });
    connect(lastButton, &QPushButton::clicked, this, [this] { showPage(lastPage()); });
    connect(pageBox, &QLineEdit::returnPressed, this, &ReportWindow::goToTypedPage);
    connect(zoomBox, &QComboBox::currentIndexChanged, this, &ReportWindow::applyZoom);
    // Shortcuts, so that the keys reach the page wherever the focus stands in the window.
    connect(new QShortcut(Qt::Key_PageDown, this), &QShortcut::activated, this,
            [this] { pageKey(true); });
    connect(new QShortcut(Qt::Key_PageUp, this), &QShortcut::activated, this,
            [this] { pageKey(false); });
    // The viewport's resizes are watched here, so that a fitted zoom follows every change of room,
    // including the first layout.
    pageArea->viewport()->installEventFilter(this);
}

// A window left in its normal state whose whole page would be wider than the screen's free area
// opens maximised instead. Only a normal window is placed afterwards, since the frame is known
// only once the window is shown.
void ReportWindow::open(Qt::WindowState state)
{
    const QRect available = forms::Screen::availableGeometry();
    const QSize wanted = wholePageWidthSize();
    if (state == Qt::WindowNoState && wanted.width() > available.width())
        state = Qt::WindowMaximized;
    resize(wanted);
    setWindowState(state);
    show();
    if (state == Qt::WindowNoState)
        place(available);
}

// The page at its own size beside the vertical scroll bar, below the rows of controls.
QSize ReportWindow::wholePageWidthSize() const
{
    // The height adds every other layout item's size hint plus one spacing each to the page height
    // and the margins. With two items of 30 and 22 pixels and a spacing of 6, the controls take 64
    // pixels.
    const QSize page = pageViewOf(pageView_)->ownSize();
    const int frame = 2 * pageArea->frameWidth();
    const QMargins margins = layout()->contentsMargins();
    int height = margins.top() + frame + page.height() + margins.bottom();
    for (int index = 0; index < layout()->count(); ++index) {
        if (layout()->itemAt(index)->widget() != pageArea)
            height += layout()->itemAt(index)->sizeHint().height() + layout()->spacing();
    }
    return {margins.left() + frame + page.width() + pageArea->verticalScrollBar()->sizeHint().width()
                + margins.right(),
            height};
}

// Placed once shown, when the window knows its frame, which must stay on the screen's
// free area: a window cut to its height, and a further one cut where the step pushes it
// off.
void ReportWindow::place(const QRect &available)
{
    // Each margin is the gap between the frame and the client area on that side; a title bar 30
    // pixels tall gives a top margin of 30.
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    // The client area is cut so that the frame fits inside the free area.
    resize(size().boundedTo(available.size().shrunkBy(frame)));
    forms::placeTopCentre(this);
    if (const QWidget *lowest = lowestOpenReportWindow(this)) {
        // The new frame starts 30 pixels right of and below the lowest window's frame. Whatever
        // would lie outside the free area is cut away: a lowest window at y 50 with a frame 1000
        // tall gives 80 to 1080, which on a free area 1040 tall is cut to 960.
        const QRect stepped =
            QRect(lowest->pos() + QPoint(CascadeStep, CascadeStep), frameGeometry().size())
                .intersected(available);
        move(stepped.topLeft());
        resize(stepped.size().shrunkBy(frame));
    }
}

void ReportWindow::showPage(int index)
{
    // Each page change scrolls back to the page's top, so a new page always starts at its
    // beginning.
    current_ = std::clamp(index, 0, lastPage());
    pageViewOf(pageView_)->setPage(&document_.pages()[current_]);
    pageArea->verticalScrollBar()->setValue(0);
    pageBox->setText(QString::number(current_ + 1));
    firstButton->setEnabled(current_ > 0);
    previousButton->setEnabled(current_ > 0);
    nextButton->setEnabled(current_ < lastPage());
    lastButton->setEnabled(current_ < lastPage());
}

int ReportWindow::lastPage() const
{
    // Gives -1 for a document with no pages.
    return static_cast<int>(document_.pages().size()) - 1;
}

// A number beyond the pages goes to the nearest page; anything else stays where it is.
void ReportWindow::goToTypedPage()
{
    bool isNumber = false;
    // The box accepts only digits, so toInt fails only on an empty box, and the page stays where
    // it is. "0" asks for index -1, which is clamped to the first page. With 4 pages, "9" asks for
    // index 8 and shows page 4.
    const int number = pageBox->text().toInt(&isNumber);
    showPage(isNumber ? number - 1 : current_);
}

// At a page's end the key turns the page; elsewhere it scrolls.
void ReportWindow::pageKey(bool down)
{
    QScrollBar *bar = pageArea->verticalScrollBar();
    // A page that fits whole has a scroll range of 0 to 0, so it is at both ends at once and every
    // press turns the page.
    const bool atEnd = bar->value() == (down ? bar->maximum() : bar->minimum());
    const int turned = current_ + (down ? 1 : -1);
    if (!atEnd)
        bar->triggerAction(down ? QAbstractSlider::SliderPageStepAdd
                                : QAbstractSlider::SliderPageStepSub);
    else if (turned >= 0 && turned <= lastPage())
        showPage(turned);
}

bool ReportWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The event is still passed on, so the viewport goes on to handle its resize.
    if (watched == pageArea->viewport() && event->type() == QEvent::Resize)
        applyZoom();
    return QWidget::eventFilter(watched, event);
}

void ReportWindow::applyZoom()
{
    pageViewOf(pageView_)->setZoom(zoom());
}

double ReportWindow::zoom() const
{
    const QSize own = pageViewOf(pageView_)->ownSize();
    const QSize room = pageArea->viewport()->size();
    // The vertical bar is always shown, so the viewport's width does not depend on whether the
    // page needs scrolling.
    const double toWidth = static_cast<double>(room.width()) / own.width();
    switch (const int chosen = zoomBox->currentData().toInt()) {
    case FitWidth:
        return toWidth;
    case FitPage:
        // The smaller ratio wins. With room for 800 by 500 and a page of 794 by 1123, the width
        // gives about 1.008 and the height about 0.445, so the page is drawn at 0.445.
        return std::min(toWidth, static_cast<double>(room.height()) / own.height());
    default:
        // A percentage choice of 125 gives 1.25.
        return chosen / 100.0;
    }
}

// A job sent to a printer needs no word; a failure shows its box.
void ReportWindow::printReport()
{
    // An earlier print's message is cleared first, so it never stands for this print.
    statusLine->clearMessage();
    try {
        const QString pdf = document_.print();
        // print() returns the path of the PDF it wrote when no printer took the job, and an empty
        // string when a printer did.
        if (!pdf.isEmpty())
            statusLine->showMessage(QStringLiteral("No printer: the report went to %1").arg(pdf));
    } catch (const rt::RuntimeError &error) {
        forms::MsgBox(error.Description());
    }
}

void ReportWindow::savePdf(const QString &path)
{
    try {
        document_.writePdf(path);
    } catch (const rt::RuntimeError &error) {
        forms::MsgBox(error.Description());
    }
}

void ReportWindow::askAndSavePdf()
{
    // The dialog proposes the document's name with a .pdf ending, in the application's folder. A
    // cancelled dialog returns an empty path, and nothing is saved.
    const QString suggested = rt::App::Path() + u'/' + document_.name() + QStringLiteral(".pdf");
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"), suggested,
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty())
        savePdf(path);
}

} // namespace report
