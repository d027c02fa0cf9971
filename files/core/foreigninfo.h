// Information text and units of foreign measurement files that carry them
// in the file itself: the word rule (GCG, LFK, ... files: fixed word
// positions) and the line rule (WER files: fixed line numbers).
#pragma once

#include <QByteArray>
#include <QString>

// Where the information text and units of a foreign file come from, by its
// upper-case file type (extension).
enum class ForeignInfoSource {
    CompanionFiles,   // MWO, TXT, DAT: parameter file or header file beside it
    WordRule,
    LineRule,
    None,
};

ForeignInfoSource foreignInfoSource(const QString &fileType);

struct ForeignInfo {
    QString info;
    QString xUnit;
    QString yUnit;
};

// The units found before are passed in: a file that does not name a unit
// keeps them.
ForeignInfo readWordRuleInfo(const QByteArray &bytes, const QString &xUnitBefore,
                             const QString &yUnitBefore);
ForeignInfo readLineRuleInfo(const QByteArray &bytes, const QString &xUnitBefore,
                             const QString &yUnitBefore);
// The reader of `source`'s rule: the word rule, else the line rule.
ForeignInfo readRuleInfo(ForeignInfoSource source, const QByteArray &bytes, const QString &xUnitBefore,
                         const QString &yUnitBefore);
