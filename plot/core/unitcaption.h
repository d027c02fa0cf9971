// Unit captions: a bare unit or one wrapped in colour markup.
#pragma once

#include <QString>

// The unit between the opening and the closing font tag, or the whole text
// when it has no markup.
QString unitWithoutMarkup(const QString &caption);

// "<font color=" + colour + ">" + unit + "</font>".
QString colouredUnit(const QString &unit, const QString &colour);
