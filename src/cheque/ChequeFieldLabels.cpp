#include "cheque/ChequeFieldLabels.h"

#include "platform/drawing/PrintableLabel.h"
#include "platform/forms/TwipsLabel.h"
#include "platform/runtime/Conversions.h"

const std::array<const char *, ChequeFieldLabels::Count> ChequeFieldLabels::RowCaptions = {
    "A/C Pay Only :", "Date :", "Name :", "Rupee in Word :", "Ruppe in No :", "A/c No :",
    "Sign :"};

ChequeFieldLabels::ChequeFieldLabels(const std::array<forms::TwipsLabel *, Count> &labels)
    : labels_(labels)
{
}

QString ChequeFieldLabels::name(int field)
{
    return QString::fromLatin1(RowCaptions[field]).chopped(2);
}

namespace {

// The smallest size at which a field stays legible on a cheque.
constexpr double SmallestPointSize = 7;

} // namespace

// A bank refuses a cheque whose amount or payee is cut, and a cut account number or
// date reads as another, so every field shows whole, made narrower and smaller where it
// must be; a field that fits keeps its design face.
void ChequeFieldLabels::showCheque(const ChequeRecordData &cheque)
{
    const QString stamp = cheque.ACPAYONLY == QStringLiteral("YES") ? QStringLiteral("A/c Pay Only")
                                                                    : QString();
    const std::array<QString, Count> captions = {
        stamp,
        cheque.CHEQUEDATE,
        cheque.CHEQUEISSUEDTO,
        cheque.AMOUNTINWORD,
        rt::generalNumberText(cheque.AMOUNT),
        cheque.ACCOUNTNUMBER,
        cheque.ISSUEDBY,
    };
    for (int field = 0; field < Count; ++field)
        labels_[field]->setWholeText(captions[field], SmallestPointSize);
}

void ChequeFieldLabels::place(const Positions &positions)
{
    for (int field = 0; field < Count; ++field) {
        labels_[field]->setLeft(positions[2 * field]);
        labels_[field]->setTop(positions[2 * field + 1]);
    }
}

std::optional<int> ChequeFieldLabels::firstFieldNotWhole() const
{
    return firstPrintedField([](const printer::PrintableLabel &label) {
        return !printer::printsWhole(label);
    });
}

std::optional<ChequeFieldLabels::TextOutside> ChequeFieldLabels::firstTextOutside(
    const QRectF &area) const
{
    const std::optional<int> field = firstPrintedField(
        [&area](const printer::PrintableLabel &label) {
            return !area.contains(printer::textTwips(label));
        });
    if (!field)
        return std::nullopt;
    return TextOutside{*field, printer::textTwips(labels_[*field]->printable())};
}

// As it prints: a label hidden before printing, or with no caption, prints no text.
std::optional<int> ChequeFieldLabels::firstPrintedField(
    const std::function<bool(const printer::PrintableLabel &)> &cut) const
{
    for (int field = 0; field < Count; ++field) {
        const printer::PrintableLabel label = labels_[field]->printable();
        if (label.visible && !label.caption.isEmpty() && cut(label))
            return field;
    }
    return std::nullopt;
}
