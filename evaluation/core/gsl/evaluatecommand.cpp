/*
 * Runs a titration evaluation from command line arguments to a line of JSON. The options are
 * checked before the measurement file is opened; its values and the acid or base table then go
 * into one input structure for the evaluation. Failures pass through one helper that sets status 1
 * and an error line. Nothing is printed here: the caller gets the texts and the status back.
 */
#include "evaluation/core/gsl/evaluatecommand.h"

#include "app/core/numberreader.h"
#include "app/core/systemerror.h"
#include "chemistry/core/substancetable.h"
#include "evaluation/core/gsl/titrationevaluation.h"
#include "files/core/measurementfile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

struct Options {
    QString file;
    double sampleMl = 0, titratorMolL = 0;
    int steps = 1;
    bool base = false;
};

const char usage[] = "Aufruf: lumetra --evaluate titration DATEI --sample-volume ML "
                     "--titrator-concentration MOL_L [--steps N] [--base]";

// Empty on success, else the reason.
QString parse(const QStringList &args, Options &o)
{
    bool haveVolume = false, haveConcentration = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // Takes the argument after an option and moves i past it, so that the loop does not read
        // the value as an option. At the end of the list it returns false and leaves text as it
        // was.
        auto value = [&](QString &text) {
            if (i + 1 >= args.size())
                return false;
            text = args.at(++i);
            return true;
        };
        QString text;
        bool ok = false;
        if (a == QLatin1String("--evaluate")) {
            // This option takes two arguments, the word titration and then the file name.
            if (!value(text) || text != QLatin1String("titration"))
                return QStringLiteral("Nur \"--evaluate titration\" ist möglich.");
            if (!value(o.file))
                return QString::fromUtf8(usage);
        } else if (a == QLatin1String("--sample-volume")) {
            if (!value(text))
                return QString::fromUtf8(usage);
            o.sampleMl = readNumber(text, &ok);
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // numbers.
            if (!ok || !(o.sampleMl > 0))
                return QStringLiteral("--sample-volume: '%1' ist kein positives Volumen in ml.").arg(text);
            haveVolume = true;
        } else if (a == QLatin1String("--titrator-concentration")) {
            if (!value(text))
                return QString::fromUtf8(usage);
            o.titratorMolL = readNumber(text, &ok);
            if (!ok || !(o.titratorMolL > 0))
                return QStringLiteral("--titrator-concentration: '%1' ist keine positive Konzentration in mol/l.").arg(text);
            haveConcentration = true;
        } else if (a == QLatin1String("--steps")) {
            if (!value(text))
                return QString::fromUtf8(usage);
            o.steps = text.toInt(&ok);
            if (!ok || o.steps < 1 || o.steps > 3)
                return QStringLiteral("--steps: '%1' ist keine Stufenzahl von 1 bis 3.").arg(text);
        } else if (a == QLatin1String("--base")) {
            o.base = true;
        } else {
            return QStringLiteral("Unbekannte Option '%1'. ").arg(a) + QString::fromUtf8(usage);
        }
    }
    // The options may come in any order, so the required ones can only be checked after the loop.
    // Steps and base have defaults and may be missing.
    if (o.file.isEmpty() || !haveVolume || !haveConcentration)
        return QString::fromUtf8(usage);
    return QString();
}

QVector<QStringList> tableRows(bool base, const QStringList &dirs)
{
    const chem::TableLayout layout = chem::tableLayout(base ? chem::TableKind::Base : chem::TableKind::Acid);
    // The first folder whose table opens wins, even if it yields no rows; later folders are then
    // not tried. Without a table the evaluation still runs.
    for (const QString &dir : dirs) {
        QFile f(QDir(dir).filePath(chem::tablePath(layout.fileName)));
        if (f.open(QIODevice::ReadOnly))
            return chem::readTableRows(f, layout.rows, 4);
    }
    return {};
}

} // namespace

bool isEvaluateCommand(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--evaluate"));
}

CommandResult runEvaluateCommand(const QStringList &arguments, const QStringList &tableDirs)
{
    CommandResult r;
    // Fills r in place and returns a copy, so each failure can leave in one statement. r.out is
    // still empty then, as it is set only after the last check.
    auto fail = [&r](const QString &reason) {
        // One line, whatever the reason holds.
        r.err = QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() + '\n';
        r.status = 1;
        return r;
    };
    Options o;
    const QString problem = parse(arguments, o);
    if (!problem.isEmpty())
        return fail(problem);
    QFile file(o.file);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(o.file, germanFileReason(file.error(), file.errorString())));
    TitrationEvaluationInput in;
    ValueLineReader reader(file);
    // Lines that are neither units nor values are passed over, and a later unit line replaces an
    // earlier one. Volumes and pH values are added in pairs, so both lists keep the same length.
    while (reader.next()) {
        if (reader.isUnitLine()) {
            in.xUnit = splitUnitsAtLastTab(reader.line()).x;
        } else if (const auto v = reader.value()) {
            in.volumeMl << v->x;
            in.ph << v->y;
        }
    }
    if (in.volumeMl.isEmpty())
        return fail(QStringLiteral("%1: keine Messwerte in der Datei.").arg(o.file));
    // in.window is left at 0, which lets the evaluation choose the smoothing window from the steps
    // of the curve.
    in.sampleMl = o.sampleMl;
    in.titratorMolL = o.titratorMolL;
    in.steps = o.steps;
    in.base = o.base;
    in.tableRows = tableRows(o.base, tableDirs);
    const TitrationEvaluation e = evaluateTitration(in);
    if (!e.ok)
        return fail(QStringLiteral("%1: %2").arg(o.file, e.error));
    r.out = QJsonDocument(evaluationJson(e)).toJson(QJsonDocument::Compact) + '\n';
    return r;
}
