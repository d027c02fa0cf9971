#include "support/rundriver.h"

#include "app/gui/mywidget.h"
#include "measurement/gui/mymess.h"
#include "support/dialoghelper.h"
#include "support/windowdriver.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTest>
#include <QTextEdit>

namespace RunDriver {

QString emulatorPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/lumetra_emulator");
}

ConstantInstrument::ConstantInstrument(const QString &instrument, const QString &value)
{
    m_process.start(emulatorPath(), {QStringLiteral("--instrument"), instrument, QStringLiteral("--curve"),
                                     QStringLiteral("constant"), QStringLiteral("--value"), value});
    // Its first line names the device it serves.
    if (m_process.waitForStarted(5000) && m_process.waitForReadyRead(5000))
        m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
}

ConstantInstrument::~ConstantInstrument()
{
    stop();
}

void ConstantInstrument::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

QString setUpInstrument(MyWidget &mw, const QString &key, const QString &device, const QString &unit)
{
    QWidget *choice = WindowDriver::topLevel(QStringLiteral("AD-Wandler-Auswahl"));
    if (!choice)
        return QStringLiteral("no instrument choice");
    for (QRadioButton *b : choice->findChildren<QRadioButton *>())
        if (b->property("instrumentKey").isValid() && b->property("instrumentKey").toString() == key)
            b->setChecked(true);
    QTest::mouseClick(WindowDriver::button(choice, QStringLiteral("Ok")), Qt::LeftButton);
    if (!mw.mess)
        return QStringLiteral("no controller");

    QTest::mouseClick(mw.ui.pB_messparam, Qt::LeftButton);
    QWidget *params = WindowDriver::topLevel(QStringLiteral("Messparameter"));
    if (!params)
        return QStringLiteral("no parameter window");
    params->findChild<QLineEdit *>(QStringLiteral("lE_messintervall"))->setText(QStringLiteral("1"));
    QLineEdit *unitEdit = params->findChild<QLineEdit *>(QStringLiteral("lE_messeinheit"));
    QTest::keyClicks(unitEdit, unit);
    QTest::mouseClick(WindowDriver::button(params, QStringLiteral("übernehmen")), Qt::LeftButton);
    if (mw.mess->unit != unit || mw.mess->interval != 1)
        return QStringLiteral("parameters not taken");

    QTest::mouseClick(mw.ui.pB_zeigeUSB, Qt::LeftButton);
    mw.ui.cB_portBox->setEditText(device);
    QTest::mouseClick(mw.ui.pB_openttyusb, Qt::LeftButton);
    if (!mw.mess->port || !mw.mess->port->isOpen())
        return QStringLiteral("port not open: ") + device;
    if (!waitFor([&] { return !mw.ui.tE_ADWwerte->toPlainText().isEmpty(); }, 5000))
        return QStringLiteral("no readings in tE_ADWwerte");
    return QString();
}

QString prepareRun(MyWidget &mw, const QString &key, const QString &device, const QString &unit)
{
    DialogHelper::answerNextModal(QStringLiteral("weiter"));
    mw.messen();
    return setUpInstrument(mw, key, device, unit);
}

} // namespace RunDriver
