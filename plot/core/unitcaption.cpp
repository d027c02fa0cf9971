/*
 * Strips colour markup from a unit caption or puts it on; a unit "mV" wrapped by colouredUnit
 * comes back as "mV" from unitWithoutMarkup.
 */
#include "plot/core/unitcaption.h"

#include <QRegularExpression>

QString unitWithoutMarkup(const QString &caption)
{
    // The pattern is anchored at both ends, so a caption with other text around the tags does not
    // match and is returned whole.
    static const QRegularExpression markup(
        QStringLiteral("^\\s*<font[^>]*>(.*)</font>\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = markup.match(caption);
    return m.hasMatch() ? m.captured(1) : caption;
}

QString colouredUnit(const QString &unit, const QString &colour)
{
    return QStringLiteral("<font color=") + colour + QLatin1Char('>') + unit
        + QStringLiteral("</font>");
}
