/*
 * Builds the units dialog and the curve choice dialog as frames that delete themselves when
 * closed. Neither builder stores or interprets the input: the right-hand button passes the frame
 * to the caller's `accepted`, which reads it while the frame is still open, the fields by object
 * name and the choice through checkedCurve. CurveDialogs holds guarded pointers to the open frames
 * so that closeAll can close them together.
 */
#include "plot/gui/curvedialogs.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "plot/core/curvestore.h"
#include "plot/core/unitcaption.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

void CurveDialogs::closeAll()
{
    for (MyFrame *d : {choice.data(), units.data()}) {
        if (d)
            d->close();
    }
    // Closing may delete a frame only later, from the event loop, so the pointers are cleared here
    // at once instead of waiting for them to become null.
    choice.clear();
    units.clear();
    unitsCurve = 0;
}

MyFrame *buildUnitsDialog(Shell &shell, const QString &xCaption, const QString &yCaption, bool focusX,
                          std::function<void(MyFrame *dialog)> accepted)
{
    auto *frame = new MyFrame(shell);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(QStringLiteral("Einheiten der Messwerte"));
    frame->setWindowFlags(frame->windowFlags() | Qt::WindowStaysOnTopHint);
    frame->resize(300, 200);

    // The frame is the parent of each field and so deletes it; the object name is what lets the
    // `accepted` handler find the field again.
    auto row = [frame](const QString &text, const QString &value, const char *name, int y) {
        addLabel(frame, text, QRect(20, y, 130, 25));
        auto *edit = new QLineEdit(value, frame);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(150, y, 120, 25);
        return edit;
    };
    // The fields show the bare unit, so colour markup from the caption never reaches the user and
    // has to be added again if it is wanted.
    QLineEdit *x = row(QStringLiteral("Einheit X-Werte:"), unitWithoutMarkup(xCaption), CurveDialogNames::unitX, 30);
    QLineEdit *y = row(QStringLiteral("Einheit Y-Werte:"), unitWithoutMarkup(yCaption), CurveDialogNames::unitY, 75);

    QPushButton *cancel = addButton(frame, QStringLiteral("abbrechen"), QRect(30, 140, 100, 28));
    QPushButton *ok = addButton(frame, QStringLiteral("Ok"), QRect(170, 140, 100, 28));
    ok->setAutoDefault(true);
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, frame, &QWidget::close);
    // Both captures are copies, because the click comes after this function has returned. The
    // handler runs before close() so that the fields can still be read.
    QObject::connect(ok, &QPushButton::clicked, frame, [frame, accepted]() {
        if (accepted)
            accepted(frame);
        frame->close();
    });
    frame->centreOverMainWindow();
    (focusX ? x : y)->setFocus();
    return frame;
}

MyFrame *buildCurveChoiceDialog(Shell &shell, const CurveStore &store, CurveChoiceMode mode,
                                std::function<void(MyFrame *dialog)> accepted)
{
    auto *frame = new MyFrame(shell);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    const QString kurve = QStringLiteral("Kurve ");
    QString title, top, rightText;
    QSize size;
    switch (mode) {
    case CurveChoiceMode::Hide:
        title = QStringLiteral("Kurve verbergen");
        top = kurve + QStringLiteral("verbergen") + QStringLiteral(": bitte wählen.");
        rightText = QStringLiteral("verbergen");
        size = QSize(300, 220);
        break;
    case CurveChoiceMode::Delete:
        title = kurve + QStringLiteral("löschen");
        top = kurve + QStringLiteral("löschen") + QStringLiteral(": bitte wählen.");
        rightText = QStringLiteral("löschen");
        size = QSize(310, 225);
        break;
    case CurveChoiceMode::Choose:
        title = QStringLiteral("Kurve wählen");
        top = QStringLiteral("ÄP-Bestimmung") + QStringLiteral(": Kurve wählen");
        rightText = QStringLiteral("weiter");
        size = QSize(310, 185);
        break;
    }
    frame->setWindowTitle(title);
    frame->resize(size);
    addLabel(frame, top, QRect(20, 10, 250, 34));

    // One parent for all radio buttons: at most one is checked, none at first.
    const int curves = mode == CurveChoiceMode::Choose ? 2 : CurveStore::MaxCurves;
    for (int k = 1; k <= curves; ++k) {
        auto *b = new QRadioButton(CurveStore::curveCaption(k), frame);
        b->setObjectName(QStringLiteral("rB_kurve%1").arg(k));
        // Rows are 25 pixels apart: the fourth button spans y 130 to 152, above the push buttons
        // at 175. With two curves the last ends at 102, above those at 125.
        b->setGeometry(60, 55 + 25 * (k - 1), 200, 22);
        // When hiding or deleting, a curve that is hidden or beyond curveCount stays visible but
        // cannot be picked. Choosing leaves both buttons enabled whatever the store holds.
        if (mode != CurveChoiceMode::Choose)
            b->setEnabled(!store.hidden[k - 1] && store.curveCount >= k);
    }

    const int buttonY = mode == CurveChoiceMode::Choose ? 125 : 175;
    QPushButton *cancel = addButton(frame, QStringLiteral("abbrechen"), QRect(30, buttonY, 100, 28));
    QPushButton *right = addButton(frame, rightText, QRect(180, buttonY, 100, 28));
    // Cancelling goes through the frame's own slot here, not through a plain close as in the units
    // dialog.
    QObject::connect(cancel, &QPushButton::clicked, frame, &MyFrame::auswahl_abbrechen);
    QObject::connect(right, &QPushButton::clicked, frame, [frame, accepted]() {
        // This runs even if no radio button is checked; checkedCurve then returns 0, which the
        // handler has to expect.
        if (accepted)
            accepted(frame);
        frame->close();
    });
    frame->centreOverMainWindow();
    right->setFocus();
    return frame;
}

int checkedCurve(const MyFrame *dialog)
{
    if (!dialog)
        return 0;
    for (int k = 1; k <= CurveStore::MaxCurves; ++k) {
        const auto *b = dialog->findChild<QRadioButton *>(QStringLiteral("rB_kurve%1").arg(k));
        // The choosing dialog has no buttons 3 and 4, so a button that is not found is passed
        // over.
        if (b && b->isChecked())
            return k;
    }
    return 0;
}
