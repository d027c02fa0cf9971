/*
 * Rules and texts for picking the bounds of best-fit lines or GC areas by clicking measured
 * values. Each line or area needs two bounds, so a count from parseEvaluationCount stands for
 * twice as many clicks; boundLogLines words the log entry of each click, and selectionComplete
 * tells when the last bound is set. No state is kept here.
 */
#include "evaluation/core/boundselection.h"

#include <QtGlobal>

CountInput parseEvaluationCount(const QString &text, BoundKind kind)
{
    CountInput in;
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (!ok)
        return in;
    in.valid = true;
    // The sign is dropped and the excess cut off: "-7" gives 3 lines or 5 areas. "0" is valid too,
    // but selectionComplete is never true for it.
    in.count = qMin(qAbs(n), maxCount(kind));
    return in;
}

int maxCount(BoundKind kind)
{
    return kind == BoundKind::Lines ? 3 : 5;
}

QString boundHintTitle(BoundKind kind)
{
    return kind == BoundKind::Lines ? QStringLiteral("Grenzen der Ausgleichsgeraden")
                                    : QStringLiteral("Grenzen der GC-Flächen");
}

QString boundHintText(int count)
{
    return QString::number(2 * count) + QStringLiteral(" Grenzen durch LMT-Klick auf\ndie Messwerte auswählen!");
}

QString boundLogTitle(int count, BoundKind kind)
{
    QString what;
    if (kind == BoundKind::Lines)
        what = count < 2 ? QStringLiteral(" Gerade") : QStringLiteral(" Geraden");
    else
        what = count < 2 ? QStringLiteral(" GC-Fläche") : QStringLiteral(" GC-Flächen");
    return QString::number(2 * count) + QStringLiteral(" Grenzen, ") + QString::number(count) + what;
}

QStringList boundLogLines(int m, int valueNumber, BoundKind kind)
{
    QStringList lines;
    if (m < 1)
        return lines;
    const int item = (m + 1) / 2;   // the line or area this bound belongs to
    // Bounds count from 1, and an odd one opens a new item with a heading: m = 3 gives item 2 with
    // its first bound, m = 4 item 2 with its second.
    if (m % 2 == 1) {
        if (item <= 3) {
            const QString label = kind == BoundKind::Lines ? QStringLiteral(" Ausgleichsgerade:")
                                                           : QStringLiteral(" GC-Fläche");
            lines << QString::number(item) + QStringLiteral(".") + label;
        } else {
            lines << QString::number(item) + QStringLiteral(". GC-Fläche:");
        }
        lines << QStringLiteral("\t1. Grenze: Messwert ") + QString::number(valueNumber);
    } else {
        lines << QStringLiteral("\t2. Grenze: Messwert ") + QString::number(valueNumber);
    }
    return lines;
}

bool selectionComplete(int boundCount, int count)
{
    return count > 0 && boundCount == 2 * count;
}
