/*
 * Works out the X unit of a run, what a key does to it and the X of the next logged value. Nothing
 * is stored here: flags and lists come in as arguments, and the decision goes back to the caller.
 */
#include "measurement/core/runmode.h"

#include <QtGlobal>

QString runXUnit(const RunMode &mode, bool twoChannelKeyPress)
{
    const bool volume = mode.keyPress || twoChannelKeyPress || mode.constantFlowBurette;
    return volume ? QStringLiteral("ml") : QStringLiteral("sec");
}

RunKeyAction runKeyAction(const RunKeyInput &in)
{
    if (!in.running)
        return RunKeyAction::None;
    // Tested before the key-press modes, so that a timed run can be ended as well.
    if (in.key == Qt::Key_Escape)
        return RunKeyAction::EndRun;
    if (in.key != Qt::Key_Return || in.keypad)
        return RunKeyAction::None;
    if (!in.keyPress && !in.twoChannelKeyPress)
        return RunKeyAction::None;
    return in.twoChannelActive ? RunKeyAction::LogTwoChannels : RunKeyAction::LogOneChannel;
}

bool keyPressLogAllowed(int xCount, int yCount, bool twoChannels)
{
    if (xCount != yCount)
        return false;
    return twoChannels || xCount > 0;
}

double nextKeyPressX(const QVector<double> &xValues, double volumeStepMl)
{
    return xValues.isEmpty() ? volumeStepMl : xValues.last() + volumeStepMl;
}

HundredMlTime readHundredMlTime(const QString &typed)
{
    HundredMlTime t;
    t.shortened = typed;
    // "1.234,5" is cut at the comma to "1.234", which toInt refuses, so the seconds become 0;
    // "45.7" has no comma and gives 45.
    int cut = typed.indexOf(QLatin1Char(','));
    if (cut < 0)
        cut = typed.indexOf(QLatin1Char('.'));
    if (cut >= 0)
        t.shortened = typed.left(cut);
    bool ok = false;
    const int seconds = t.shortened.toInt(&ok, 10);
    t.seconds = ok && seconds > 0 ? seconds : 0;
    return t;
}
