// Measurement runs: start, key-press modes, large display, two-channel series.
#include "app/gui/mywidget.h"

#include "files/core/twochannelinfo.h"

#include "measurement/gui/instrumentchoicedialog.h"
#include "measurement/gui/modechoicedialog.h"
#include "measurement/gui/mymess.h"
#include "plot/gui/mylabel.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

void MyWidget::pB_GrossanzeigeKlick()
{
}

void MyWidget::lade_2Kanal()
{
}

void MyWidget::messen()
{
    const int curves = qMax(store.curveEnds.size(), store.curveCount);
    if (curves > 0) {
        QMessageBox::warning(this, QStringLiteral("Messung nicht möglich!"),
                             curves == 1
                                 ? QStringLiteral("Eine Messung ist erst möglich, wenn\ndie aktuelle Messkurve gelöscht wird!")
                                 : QStringLiteral("Eine Messung ist erst möglich, wenn\nalle Messkurven gelöscht werden!"));
        return;
    }
    if (!store.x.isEmpty()) {
        store.x.clear();
        store.y.clear();
    }
    leaveRightAxis();
    store.rawX.clear();
    store.rawY.clear();
    yUnitLabel->setText(QString());
    store.xUnits.clear();
    store.yUnits.clear();

    if (!twoChannelChosen) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Messung mit AD-Wandler"),
                        QStringLiteral("<b>Im Folgenden ist die Option 2-Kanalmessung zu entscheiden und dann sind der AD-Wandler, die Messparameter und\ndie Schnittstelle auszuwählen!</b>"),
                        QMessageBox::NoButton, this);
        box.addButton(QStringLiteral("abbrechen"), QMessageBox::RejectRole);
        QPushButton *next = box.addButton(QStringLiteral("weiter"), QMessageBox::AcceptRole);
        box.setDefaultButton(next);
        next->setFocus();
        box.exec();
        if (box.clickedButton() != next)
            return;
    }
    if (twoChannelActive) {
        const QString first = mess ? mess->profile.name : QString();
        QMessageBox::information(this, QStringLiteral("2-Kanalmessung"),
                                 QStringLiteral("<b>'") + first
                                     + QStringLiteral("' wurde als erstes Gerät bestimmt. \nDas 2. Messgerät ist nun noch auszuwählen!</b>"));
        ui.cB_portBox->clear();
    }
    openInstrumentChoice(this);
}

void MyWidget::speichere2Kanal(QString fileName, QString datum)
{
    Q_UNUSED(fileName);
    Q_UNUSED(datum);
}

void MyWidget::zweikanal_voreingestellte_zusatzinfos()
{
    // The channel files were written into the current directory.
    writeTwoChannelInfo(QDir::currentPath(), presetTwoChannelInfo());
}

void MyWidget::get_werte_taste_1_kanal()
{
}

void MyWidget::get_werte_taste_2_kanal()
{
}

void MyWidget::frame_tastenmessung()
{
    openModeChoice(this);
}

void MyWidget::resetMeasurementState()
{
}

QString MyWidget::lade_2kanal_Zusatzinfos()
{
    return readTwoChannelInfo(lastDirectory);
}

void MyWidget::measurementKeyPress(QKeyEvent *event)
{
    Q_UNUSED(event);
}
