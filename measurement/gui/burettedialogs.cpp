/*
 * Builds two small windows of fixed size that ask for one number each before a measurement.
 * Opening only shows a window and returns it; the work happens later, in the handlers of its
 * buttons. The step window writes its number into the controller's mode and then calls messen(),
 * while the time window only passes the click on to a slot of the controller.
 */
#include "measurement/gui/burettedialogs.h"

#include "app/core/numberreader.h"
#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "measurement/gui/measurementcontroller.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The volume step as the program reads every typed number: "0,5" and
// "0.5" alike, whatever the system's language; shown with a point.
class VolumeStepBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString &input, int &) const override
    {
        const QString text = input.trimmed();
        // A lone separator is the first keystroke of ",5": calling it Invalid would make the box
        // refuse the key.
        if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(","))
            return QValidator::Intermediate;
        bool ok = false;
        const double v = readNumber(text, &ok);
        if (!ok)
            return QValidator::Invalid;
        // A number out of range stays Intermediate, so that typing can pass through it: on the way
        // to "0.7" the field holds "0", which is below the minimum of 0.5.
        return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    double valueFromText(const QString &text) const override
    {
        return readNumber(text);
    }
    QString textFromValue(double value) const override
    {
        // QString::number writes a point in any locale. With one decimal, 1 is shown as "1.0",
        // which valueFromText reads back through the same reader that validate uses.
        return QString::number(value, 'f', decimals());
    }
};

MyFrame *newWindow(MeasurementController &measurement, const QString &title, const QSize &size)
{
    auto *d = new MyFrame(measurement.shell());
    // close() deletes the window, so the pointer returned to the caller must not be used after
    // that.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(title);
    d->setFixedSize(size);
    return d;
}

} // namespace

MyFrame *openKeyPressStepDialog(MeasurementController &measurement)
{
    MeasurementController *m = &measurement;
    MyFrame *d = newWindow(measurement, QStringLiteral("Return-Tastenmessung"), QSize(300, 135));
    d->setObjectName(QStringLiteral("frame_tastenschritt"));
    d->setWindowFlags(d->windowFlags() | Qt::WindowStaysOnTopHint);
    QLabel *label = addLabel(d, QStringLiteral("Volumen an Titrator\npro Tastendruck [ml]:"), QRect(20, 15, 160, 44));
    label->setTextFormat(Qt::PlainText);
    auto *step = new VolumeStepBox(d);
    step->setObjectName(QStringLiteral("dSB_volumenschritt"));
    step->setGeometry(190, 24, 90, 26);
    step->setDecimals(1);
    step->setRange(0.5, 4);
    step->setSingleStep(0.5);
    step->setValue(1);
    QPushButton *cancel = addButton(d, QStringLiteral("abbrechen"), QRect(20, 90, 120, 28));
    QPushButton *ok = addButton(d, QStringLiteral("ok"), QRect(160, 90, 120, 28));
    ok->setDefault(true);

    QObject::connect(cancel, &QPushButton::clicked, d, [m, d]() {
        m->mode.keyPress = false;
        d->close();
    });
    QObject::connect(ok, &QPushButton::clicked, d, [m, d, step]() {
        // Turns the text still in the field into the value; without this, value() could return an
        // older one.
        step->interpretText();
        // Stored before messen() is called, so that the step is already in place when the set-up
        // begins.
        m->mode.volumeStepMl = step->value();
        // Closed (and deleted) only after the boxes of the set-up: the
        // click is still being handled by its button.
        d->hide();
        m->messen();
        d->close();
    });
    d->centreOverMainWindow();
    d->move(d->pos() - QPoint(0, 10));
    d->show();
    step->setFocus();
    // Selected, so that the first key replaces the preset 1.0.
    step->selectAll();
    return d;
}

MyFrame *openHundredMlDialog(MeasurementController &measurement)
{
    MyFrame *d = newWindow(measurement, QStringLiteral("Gleichlaufbürette: Maßlösung"), QSize(400, 130));
    d->setObjectName(QStringLiteral("frame_gleichlaufbuer_sec2ml"));
    QLabel *label = addLabel(d, QStringLiteral("Zeit für die Zugabe von\n100 ml Maßlösung  [sec]:"), QRect(20, 15, 200, 44));
    label->setTextFormat(Qt::PlainText);
    auto *edit = new QLineEdit(QStringLiteral("Zeit in sec"), d);
    edit->setObjectName(QLatin1String(HundredMlEditName));
    edit->setToolTip(QStringLiteral("Zeit in Sekunden, die für die Zugabe\nvon 100ml Maßlösung benötigt wird"));
    edit->setGeometry(230, 24, 150, 26);
    QPushButton *cancel = addButton(d, QStringLiteral("abbrechen"), QRect(20, 85, 130, 28));
    QPushButton *take = addButton(d, QStringLiteral("übernehmen"), QRect(250, 85, 130, 28));
    // Return in the field clicks the default button.
    take->setDefault(true);

    QObject::connect(cancel, &QPushButton::clicked, d, &QWidget::close);
    // Unlike "abbrechen", this click closes nothing here: what becomes of the window is left to
    // the slot.
    QObject::connect(take, &QPushButton::clicked, &measurement, &MeasurementController::ok_100mlzeit);
    d->centreOverMainWindow();
    d->show();
    // "Zeit in sec" is real text in the field, not a placeholder; selecting it lets the first key
    // overwrite it.
    edit->selectAll();
    edit->setFocus();
    return d;
}
