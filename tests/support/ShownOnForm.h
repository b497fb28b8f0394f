#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// The text a control shows: a list's, a date picker's, a box's or a label's.
inline QString shownText(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QComboBox *>(control))
        return box->currentText();
    if (const auto *picker = qobject_cast<const QAbstractSpinBox *>(control))
        return picker->text();
    if (const auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    const auto *label = qobject_cast<const QLabel *>(control);
    return label ? label->text() : QString();
}

// A control the form names; the parts Qt makes inside a list or a picker carry no name,
// or one of Qt's own.
inline bool isNamed(const QWidget *control)
{
    const QString name = control->objectName();
    return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

// What a person reads on a form: the text of every named control, as "name: text", and
// which control has the focus.
inline QStringList shownOn(const QWidget *form)
{
    QStringList shown;
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        if (isNamed(control))
            shown << control->objectName() + QStringLiteral(": ") + shownText(control);
    }
    const QWidget *focus = QApplication::focusWidget();
    while (focus && !isNamed(focus))
        focus = focus->parentWidget();
    shown << QStringLiteral("focus: ") + (focus ? focus->objectName() : QString());
    return shown;
}
