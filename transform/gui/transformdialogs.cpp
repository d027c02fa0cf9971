/*
 * Builds the dialogs for converting and deleting values and reads back which conversion is
 * checked. Each builder fills a new MyFrame and returns it, not yet shown, with the buttons the
 * caller needs. Input fields and radio buttons are not returned: they carry object names from
 * TransformDialogNames, and whoever evaluates a dialog finds them by these names. A renamed field
 * is therefore no compile error but simply not found. The input and range dialogs connect their
 * own cancel button, while the selection and volume dialogs hand theirs out unconnected.
 */
#include "transform/gui/transformdialogs.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using transform::ConversionKind;

SelectionDialog buildSelectionDialog(Shell &shell)
{
    SelectionDialog d;
    d.frame = new MyFrame(shell);
    // Closing deletes the frame together with its child widgets, so the pointers in the returned
    // struct hold only until then.
    d.frame->setAttribute(Qt::WA_DeleteOnClose);
    d.frame->setWindowTitle(QStringLiteral("Umrechnung der X- oder Y-Werte"));
    d.frame->resize(390, 420);
    addLabel(d.frame, QStringLiteral("<b><i>Umrechnungsart</b></i>"), QRect(30, 10, 300, 25));
    for (int k = 0; k < transform::ConversionKindCount; ++k) {
        // Rows are 36 pixels apart. The last of the eight, k = 7, starts at 300 and ends at 325,
        // just above the button at 340; a ninth would start at 336 and run into it.
        const int y = 48 + 36 * k;
        addLabel(d.frame, QStringLiteral("<b>") + transform::conversionRowName(transform::conversionKindAt(k))
                     + QStringLiteral("</b>"),
                 QRect(50, y, 200, 25));
        auto *radio = new QRadioButton(d.frame);
        // The row number is part of the name, for example "rB_umrechnungsart3" for k = 3.
        // checkedKindIndex puts the same name together, so both must change alike.
        radio->setObjectName(QLatin1String(TransformDialogNames::kindRadio) + QString::number(k));
        radio->setGeometry(270, y + 2, 24, 22);
        radio->setChecked(k == 0);
    }
    d.yButton = addButton(d.frame, QStringLiteral("Y-Werte umrechnen"), QRect(220, 340, 150, 28));
    d.xButton = addButton(d.frame, QStringLiteral("X-Werte umrechnen"), QRect(220, 378, 150, 28));
    d.cancelButton = addButton(d.frame, QStringLiteral("abbrechen"), QRect(20, 378, 110, 28));
    d.frame->centreOverMainWindow();
    return d;
}

// The result is a row number in the order of conversionKindAt. A null dialog also gives 0, which a
// caller cannot tell from a checked first row.
int checkedKindIndex(MyFrame *selectionDialog)
{
    if (!selectionDialog)
        return 0;
    for (int k = 0; k < transform::ConversionKindCount; ++k) {
        const auto *radio = selectionDialog->findChild<QRadioButton *>(
            QLatin1String(TransformDialogNames::kindRadio) + QString::number(k));
        if (radio && radio->isChecked())
            return k;
    }
    return 0;
}

InputDialog buildInputDialog(Shell &shell, ConversionKind kind, QChar axis)
{
    const transform::ConversionDialogTexts texts = transform::conversionDialogTexts(kind, axis);
    const bool formula = kind == ConversionKind::Formula;
    // The formula needs a longer field. The "Ok" button is placed from the width and so keeps 15
    // pixels to the right edge in both sizes.
    const int width = formula ? 360 : 280;

    auto *frame = new MyFrame(shell);
    frame->setWindowTitle(texts.title);
    frame->resize(width, 160);

    // Created for every kind, even where it stays hidden, so a search by name finds a field with
    // the preset text in each of these dialogs.
    auto *edit = new QLineEdit(frame);
    edit->setObjectName(QLatin1String(TransformDialogNames::valueEdit));
    if (formula) {
        addLabel(frame, texts.label, QRect(15, 15, width - 30, 25));
        addLabel(frame, texts.secondLabel, QRect(15, 60, 130, 25));
        edit->setGeometry(150, 60, 190, 25);
    } else if (texts.showLineEdit) {
        addLabel(frame, texts.label, QRect(30, 60, 110, 25));
        edit->setGeometry(140, 60, 100, 25);
    } else {
        addLabel(frame, texts.label, QRect(30, 45, width - 45, 25));
    }
    edit->setText(texts.preset);
    edit->setVisible(texts.showLineEdit);

    QPushButton *cancel = addButton(frame, QStringLiteral("abbrechen"), QRect(15, 115, 100, 28));
    QPushButton *ok = addButton(frame, QStringLiteral("Ok"), QRect(width - 115, 115, 100, 28));
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, frame, &MyFrame::delete_objekt);
    frame->centreOverMainWindow();
    // A hidden field cannot take the keyboard focus.
    if (texts.showLineEdit)
        edit->setFocus();
    return {frame, ok};
}

VolumeDialog buildVolumeDialog(Shell &shell)
{
    VolumeDialog d;
    d.frame = new MyFrame(shell);
    d.frame->setWindowTitle(QStringLiteral("X-Werte in ml-Werte umrechnen"));
    d.frame->resize(420, 190);
    addLabel(d.frame, QStringLiteral("<b>X-Werte in ml-Werte umrechnen"), QRect(20, 10, 380, 25));
    auto *hint = addLabel(d.frame, QStringLiteral("Dieselbe Gleichlaufbürette für die Messung und\n"
                                                  "die Bestimmung der Austropfdauer verwenden!"),
                          QRect(20, 40, 380, 40));
    // Plain text keeps the line break; as rich text it would shrink to a space.
    hint->setTextFormat(Qt::PlainText);
    auto *question = addLabel(d.frame, QStringLiteral("Austropfdauer von 100 ml Maßlösung\n"
                                                      "aus der Gleichlaufbürette [sec]:"),
                              QRect(20, 90, 260, 40));
    question->setTextFormat(Qt::PlainText);
    auto *edit = new QLineEdit(QStringLiteral("Zeit in sec"), d.frame);
    edit->setObjectName(QLatin1String(TransformDialogNames::secondsEdit));
    edit->setGeometry(290, 98, 110, 25);
    // "Zeit in sec" is real content, not a placeholder. Selected as a whole, it is replaced by the
    // first key typed.
    edit->selectAll();
    d.cancelButton = addButton(d.frame, QStringLiteral("abbrechen"), QRect(20, 145, 110, 28));
    d.convertButton = addButton(d.frame, QStringLiteral("umrechnen"), QRect(290, 145, 110, 28));
    d.convertButton->setDefault(true);
    d.frame->centreOverMainWindow();
    edit->setFocus();
    return d;
}

// The count n serves only for the preset texts; the bounds are not checked here.
RangeDialog buildRangeDialog(Shell &shell, int n)
{
    auto *frame = new MyFrame(shell);
    frame->setWindowTitle(QStringLiteral("Messwertbereich löschen"));
    // Set before the frame is shown, because changing the flags of a visible window hides it. The
    // frame is used without blocking the main window and would otherwise slip behind it.
    frame->setWindowFlags(frame->windowFlags() | Qt::WindowStaysOnTopHint);
    frame->setGeometry(480, 240, 385, 190);
    addLabel(frame, QStringLiteral("<b>Messwertbereich - Eingabe der Grenzen</b>"), QRect(20, 10, 345, 25));
    addLabel(frame, QStringLiteral("<b>Untergrenze (Messwert-Nr.):</b>"), QRect(20, 50, 220, 25));
    addLabel(frame, QStringLiteral("<b>Obergrenze (Messwert-Nr.):</b>"), QRect(20, 90, 220, 25));
    // The presets show the limits as text: with n = 20 the fields read "<20" and "<=20". Left
    // unchanged, they are what the caller reads as input.
    auto *lower = new QLineEdit(QStringLiteral("<") + QString::number(n), frame);
    lower->setObjectName(QLatin1String(TransformDialogNames::lowerEdit));
    lower->setGeometry(250, 50, 100, 25);
    auto *upper = new QLineEdit(QStringLiteral("<=") + QString::number(n), frame);
    upper->setObjectName(QLatin1String(TransformDialogNames::upperEdit));
    upper->setGeometry(250, 90, 100, 25);
    QPushButton *cancel = addButton(frame, QStringLiteral("abbrechen"), QRect(20, 140, 110, 28));
    QPushButton *ok = addButton(frame, QStringLiteral("Ok"), QRect(255, 140, 110, 28));
    QObject::connect(cancel, &QPushButton::clicked, frame, &MyFrame::delete_objekt);
    lower->setFocus();
    return {frame, ok};
}
