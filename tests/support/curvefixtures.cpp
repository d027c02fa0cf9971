/*
 * Writes small measurement files and loads them through the program's own file dialog, so that
 * curves reach the store the way a user's do. loadCurves makes one file per count and hands each
 * to loadThroughDialog, which arms the dialog answers before it starts loading.
 */
#include "support/curvefixtures.h"

#include "app/gui/mywidget.h"
#include "files/core/textfile.h"
#include "files/gui/filescontroller.h"
#include "support/dialoghelper.h"
#include "support/filedialoghelper.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTextStream>

namespace CurveFixtures {

void writeMeasurementFile(const QString &path, const QString &info, const QString &xUnit,
                          const QString &yUnit, int count, double firstY)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    QString text;
    QTextStream out(&text);
    out << info << "\r\n" << xUnit << '\t' << yUnit << "\r\n";
    // X counts from 0 and Y rises by 0.1: count 4 with firstY 2 gives 2, 2.1, 2.2 and 2.3.
    for (int i = 0; i < count; ++i)
        out << i << '\t' << firstY + i / 10.0 << "\r\n";
    out.flush();
    f.write(encodeText(text, CodePage::Windows1250));  // the code page of measurement files
}

void loadThroughDialog(MyWidget &mw, const QString &path)
{
    // The question comes only when values are present, and its buttons differ from two curves on.
    if (mw.ui.listWidget->count() > 0)
        DialogHelper::answerNextModal(mw.store.curveCount >= 2 ? QStringLiteral("keine Kurve")
                                                               : QStringLiteral("nein"));
    FileDialogHelper::chooseInNextFileDialog(path);
    mw.filesController->pB_einlesenClicked();
}

void loadCurves(MyWidget &mw, const QVector<int> &counts)
{
    for (int k = 1; k <= counts.size(); ++k) {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("kurve%1.mwx").arg(k));
        // Passing k as firstY keeps the curves apart: the second starts at Y = 2.
        writeMeasurementFile(path, QStringLiteral("Info %1").arg(k), QStringLiteral("x%1").arg(k),
                             QStringLiteral("y%1").arg(k), counts.at(k - 1), k);
        loadThroughDialog(mw, path);
    }
}

} // namespace CurveFixtures
