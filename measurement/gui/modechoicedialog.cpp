/*
 * Builds the dialog that asks how a run is to be measured and translates between its radio buttons
 * and the MeasuringMode values. No mode is stored here: the checked state of the radios is the
 * only record, and they are looked up by object name at each query. The three mode buttons and
 * "ok" hand the dialog to the measurement controller, so chosenMode, modeChecked and checkMode
 * work on it only while it still exists.
 */
#include "measurement/gui/modechoicedialog.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "measurement/gui/measurementcontroller.h"

#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// openModeChoice gives the radios these object names and radio() searches by them. Both must use
// the same constants, since a mismatch would only show as a null lookup.
const char *const WithoutVolumeRadio = "rB_ohneVolumen";
const char *const KeyPressRadio = "rB_mitReturntaste";
const char *const ConstantFlowRadio = "rB_ohneReturntaste";

// The radios sit in a frame and a group box inside the dialog; findChild reaches them because it
// searches nested children too. It returns null if no radio has the name.
QRadioButton *radio(const MyFrame *dialog, const char *name)
{
    return dialog->findChild<QRadioButton *>(QString::fromLatin1(name));
}

// None ends in null, which modeChecked reports as not checked and checkMode takes as nothing to
// do.
QRadioButton *modeRadio(const MyFrame *dialog, MeasuringMode mode)
{
    switch (mode) {
    case MeasuringMode::WithoutVolume:
        return radio(dialog, WithoutVolumeRadio);
    case MeasuringMode::ConstantFlowBurette:
        return radio(dialog, ConstantFlowRadio);
    case MeasuringMode::KeyPress:
        return radio(dialog, KeyPressRadio);
    case MeasuringMode::None:
        break;
    }
    return nullptr;
}

} // namespace

MeasuringMode chosenMode(const MyFrame *dialog)
{
    // A later mode in the list overwrites an earlier one: with "ohne Vol.-Erfassung" and "ja mit
    // Returntaste" both checked, the result goes from None to WithoutVolume and then to KeyPress.
    // With no radio checked it stays None.
    MeasuringMode chosen = MeasuringMode::None;
    for (MeasuringMode mode : {MeasuringMode::WithoutVolume, MeasuringMode::ConstantFlowBurette,
                               MeasuringMode::KeyPress})
        if (modeChecked(dialog, mode))
            chosen = mode;
    return chosen;
}

bool modeChecked(const MyFrame *dialog, MeasuringMode mode)
{
    QRadioButton *r = modeRadio(dialog, mode);
    return r && r->isChecked();
}

void checkMode(MyFrame *dialog, MeasuringMode mode)
{
    // Checking one burette radio clears the other, but leaves a checked radio without volume as it
    // is.
    if (QRadioButton *r = modeRadio(dialog, mode))
        r->setChecked(true);
}

MyFrame *openModeChoice(MeasurementController &measurement)
{
    auto *d = new MyFrame(measurement.shell());
    d->setObjectName(QStringLiteral("frame_tastenmessung"));
    // Closing destroys the dialog, so the pointer returned below is valid only until then; hiding
    // alone does not delete it.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("Messung mit/ohne Bürette"));
    d->setWindowFlags(d->windowFlags() | Qt::WindowStaysOnTopHint);
    d->setFixedSize(460, 300);

    const QString withoutTip = QStringLiteral(
        "Eine Messung erfolgt ohne Volumenerfassung;\nalso nur in Abhängigkeit von der Messdauer!");
    const QString keyTip = QStringLiteral(
        "Eine gewöhnliche Bürette wird verwendet!\nNach dem Messstart bewirkt ein Drücken der Eingabetaste eine Messung der Werte!");
    const QString flowTip = QStringLiteral(
        "Eine Gleichlaufbürette wird verwendet.\nEingabe der Zutropfdauer von 100ml Titrator!");

    auto *layout = new QVBoxLayout(d);
    layout->addWidget(addLabel(d, QStringLiteral("<b>Messung ohne Volumenerfassung:</b>")));

    // Qt makes radio buttons exclusive among siblings of one parent. This frame is the parent that
    // keeps the radio apart from the two in the group box.
    auto *withoutFrame = new QFrame(d);
    auto *withoutRow = new QHBoxLayout(withoutFrame);
    auto *rWithout = new QRadioButton(QStringLiteral("ohne Vol.-Erfassung"), withoutFrame);
    rWithout->setObjectName(QString::fromLatin1(WithoutVolumeRadio));
    QPushButton *pWithout = addButton(withoutFrame, QStringLiteral("ohne Volumenerfassung"));
    rWithout->setToolTip(withoutTip);
    pWithout->setToolTip(withoutTip);
    withoutRow->addWidget(rWithout);
    withoutRow->addWidget(pWithout);
    layout->addWidget(withoutFrame);

    layout->addWidget(addLabel(d, QStringLiteral("<b>Messung <u>mit</u> Bürette:</b>")));
    auto *group = new QGroupBox(QStringLiteral("Messung mit Returntaste"), d);
    auto *grid = new QGridLayout(group);
    auto *rKey = new QRadioButton(QStringLiteral("ja mit Returntaste"), group);
    rKey->setObjectName(QString::fromLatin1(KeyPressRadio));
    QPushButton *pKey = addButton(group, QStringLiteral("gewöhnliche Bürette"));
    auto *rFlow = new QRadioButton(QStringLiteral("nein ohne Returntaste"), group);
    rFlow->setObjectName(QString::fromLatin1(ConstantFlowRadio));
    QPushButton *pFlow = addButton(group, QStringLiteral("Gleichlaufbürette"));
    rKey->setToolTip(keyTip);
    pKey->setToolTip(keyTip);
    rFlow->setToolTip(flowTip);
    pFlow->setToolTip(flowTip);
    grid->addWidget(rKey, 0, 0);
    grid->addWidget(pKey, 0, 1);
    grid->addWidget(rFlow, 1, 0);
    grid->addWidget(pFlow, 1, 1);
    layout->addWidget(group);

    auto *buttons = new QHBoxLayout;
    QPushButton *cancel = addButton(d, QStringLiteral("abbrechen"));
    QPushButton *ok = addButton(d, QStringLiteral("ok"));
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    // The two burette radios exclude each other within their group; the
    // radio without volume lies outside it and may be checked beside one
    // of them: "ok" takes the last checked in the order of chosenMode.
    QObject::connect(cancel, &QPushButton::clicked, d, &MyFrame::auswahl_abbrechen);
    // The lambdas copy this plain pointer, so the controller must outlive the dialog. With d as
    // context object the connections end when the dialog is destroyed.
    MeasurementController *m = &measurement;
    QObject::connect(ok, &QPushButton::clicked, d, [m, d]() { m->ok_ohneBuer_oder_tastenmess(d); });
    QObject::connect(pWithout, &QPushButton::clicked, d, [m, d]() { m->pB_buer_ohne_clicked(d); });
    QObject::connect(pKey, &QPushButton::clicked, d, [m, d]() { m->pB_buer_ja_clicked(d); });
    QObject::connect(pFlow, &QPushButton::clicked, d, [m, d]() { m->ok_gleichlauf_keineTastenmess(d); });

    d->centreOverMainWindow();
    // Relative to the centred position, so it has to follow the centring: a top edge at 250
    // becomes 240.
    d->move(d->pos() - QPoint(0, 10));
    d->show();
    return d;
}
