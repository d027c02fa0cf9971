// The lab report ("Protokoll") as a PDF file or on the printer, and the
// plot as SVG or PDF: menu entries of "Datei".
#include "files/gui/filescontroller.h"

#include "app/gui/shell.h"
#include "plot/core/curvestore.h"
#include "plot/gui/curvehost.h"
#include "plot/gui/valuelist.h"

#include "files/core/report.h"
#include "files/core/twochannelinfo.h"
#include "files/gui/filesdialogs.h"
#include "files/gui/reportdocument.h"
#include "plot/core/plotscene.h"
#include "plot/core/unitcaption.h"
#include "plot/gui/mylabel.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <optional>

namespace {

// Filled only when the dialog is accepted. Wrapping it in std::optional lets the callers tell a
// cancelled dialog from an accepted one whose fields were left blank.
struct ReportHeading {
    QString title;
    QString group;
};

// Asks for the title and the names of the group; nothing when cancelled.
std::optional<ReportHeading> askReportHeading(QWidget *parent, const QString &windowTitle, const QString &title)
{
    // The dialog lives on the stack and owns its layout, edits and buttons, so they all vanish on
    // return. The texts must be copied out before that.
    QDialog dialog(parent);
    dialog.setWindowTitle(windowTitle);
    auto *form = new QFormLayout(&dialog);
    auto *titleEdit = new QLineEdit(title, &dialog);
    titleEdit->setObjectName(QStringLiteral("lE_titel"));
    titleEdit->setMinimumWidth(360);
    auto *groupEdit = new QLineEdit(&dialog);
    groupEdit->setObjectName(QStringLiteral("lE_gruppe"));
    groupEdit->setPlaceholderText(QStringLiteral("Namen der Gruppe"));
    form->addRow(QStringLiteral("Titel:"), titleEdit);
    form->addRow(QStringLiteral("Gruppe:"), groupEdit);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *cancel = buttons->addButton(QStringLiteral("abbrechen"), QDialogButtonBox::RejectRole);
    QPushButton *ok = buttons->addButton(QStringLiteral("weiter"), QDialogButtonBox::AcceptRole);
    // Enter in either field then counts as "weiter".
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    form->addRow(buttons);
    // The title is already filled in, so typing starts at the field that is still blank. The
    // placeholder is no text: an untouched field returns an empty group.
    groupEdit->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The texts go back as typed, untrimmed and possibly empty; nothing here insists on a title or
    // a group.
    return ReportHeading{titleEdit->text(), groupEdit->text()};
}

// The save dialog of a report or an export; an empty text when cancelled.
QString askTargetFile(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                      const QString &presetName)
{
    QFileDialog dialog(parent);
    // The shared setup expects a list of filters, so the single one is wrapped.
    setUpSaveTarget(dialog, title, {filter}, suffix, presetName);
    dialog.resize(540, 380);
    // The grip would lie over the lower of the two buttons.
    dialog.setSizeGripEnabled(false);
    // Both cases end as an empty text, which the callers take as a silent stop without a notice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

// Puts today's date between stem and suffix, with two digits each for day, month and year. The
// name has no time in it, so a second file on the same day is offered the same name.
QString datedName(const QString &stem, const QString &suffix)
{
    return stem + QDate::currentDate().toString(QStringLiteral("dd.MM.yy")) + QLatin1Char('.') + suffix;
}

} // namespace

// Adds a separator and four entries in front of the first separator of the menu. The menu must
// exist and already hold its other entries, because the position is searched once, now.
void FilesController::addReportEntries(QMenu *fileMenu)
{
    // The slot is a pointer to a member without parameters, so one loop can connect all the
    // entries.
    struct Entry {
        QString text, shortcut, statusTip;
        void (FilesController::*slot)();
    };
    const QList<Entry> entries = {
        {QStringLiteral("Protokoll erstellen ..."), QStringLiteral("Ctrl+Shift+R"),
         QStringLiteral("Protokoll der Messreihe als PDF-Datei (A4) speichern"), &FilesController::protokoll_erstellen},
        {QStringLiteral("Drucken ..."), QStringLiteral("Ctrl+Shift+P"),
         QStringLiteral("Protokoll der Messreihe drucken"), &FilesController::protokoll_drucken},
        {QStringLiteral("Grafik als SVG speichern ..."), QStringLiteral("Ctrl+Shift+G"),
         QStringLiteral("Messkurve als Vektorgrafik (SVG) speichern"), &FilesController::grafik_als_svg},
        {QStringLiteral("Grafik als PDF speichern ..."), QStringLiteral("Ctrl+Shift+F"),
         QStringLiteral("Messkurve als Vektorgrafik (PDF) speichern"), &FilesController::grafik_als_pdf},
    };
    // Between saving and "Beenden", in a group of their own.
    QAction *before = nullptr;
    // Without a separator in the menu `before` stays null, and Qt then appends the new actions at
    // the end.
    for (QAction *a : fileMenu->actions()) {
        if (a->isSeparator()) {
            before = a;
            break;
        }
    }
    // Everything is inserted in front of the same action, so the order of the calls is the order
    // in the menu: "save, separator, quit" becomes "save, new separator, the four entries,
    // separator, quit".
    fileMenu->insertSeparator(before);
    for (const Entry &e : entries) {
        auto *a = new QAction(e.text, fileMenu);
        a->setShortcut(QKeySequence(e.shortcut));
        a->setStatusTip(e.statusTip);
        fileMenu->insertAction(before, a);
        connect(a, &QAction::triggered, this, e.slot);
    }
}

// Gathers everything the report shows into one ReportInput and lets buildReport turn it into
// content. It reads the state at the moment of the call, so the callers run it after their
// dialogs, just before writing or painting.
ReportContent FilesController::reportContent(const QString &title, const QString &group)
{
    ReportInput in;
    in.store = &store();
    in.title = title;
    in.group = group;
    in.created = QDateTime::currentDateTime();
    // The date of a source file is read from the disk now, not remembered from loading. qAsConst
    // keeps the loop from detaching the shared list.
    for (const QString &path : qAsConst(loadedFiles)) {
        const QFileInfo info(path);
        in.sourceFiles.append({info.fileName(), info.lastModified()});
    }
    // For any other series the field keeps its default value.
    if (isTwoChannelSeries(store().infoTexts))
        in.twoChannelInfo = lade_2kanal_Zusatzinfos();
    // The rows are taken as displayed, in list order, so the report repeats the numbering and
    // number format of the window.
    for (int i = 0; i < w.valueList->count(); ++i)
        in.valueListRows << w.valueList->item(i)->text();
    // Curve 1's captions (and curve 2's) name the units as the window shows them.
    const UnitCaptions c = captions();
    // Both lists grow together, index 0 for curve 1 and index 1 for curve 2. The captions of curve
    // 1 are used without a null check and must exist; those of curve 2 may be missing.
    in.xUnits << unitWithoutMarkup(c.x->text());
    in.yUnits << unitWithoutMarkup(c.y->text());
    // Applies to exactly two curves. With one, three or four the lists keep the single entry of
    // curve 1.
    if (store().curveCount == 2 && c.x2 && c.y2) {
        in.xUnits << unitWithoutMarkup(c.x2->text());
        in.yUnits << unitWithoutMarkup(c.y2->text());
    }
    // The evaluations' equations and the settings of the run.
    emit completingReport(in);
    // The listeners of completingReport must have added their part before this call, so they need
    // direct connections; a queued one would come too late.
    return buildReport(in);
}

// Asks for the heading, then for the file, and builds the report only after both answers.
// Cancelling either dialog therefore leaves nothing written and shows no message.
void FilesController::protokoll_erstellen()
{
    if (curves.noValuesNotice())
        return;
    const auto heading = askReportHeading(shell.dialogParent(), QStringLiteral("Protokoll erstellen"), defaultReportTitle(store()));
    if (!heading)
        return;
    const QString path = askTargetFile(shell.dialogParent(), QStringLiteral("Protokoll speichern"),
                                       QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf"),
                                       datedName(QStringLiteral("Protokoll_"), QStringLiteral("pdf")));
    if (path.isEmpty())
        return;
    QString error;
    // On failure the writer leaves its reason in `error`, which becomes the text of the notice.
    if (!writeReportPdf(path, reportContent(heading->title, heading->group), curves.plotScene(true), &error)) {
        shell.notice(QStringLiteral("Protokoll nicht gespeichert"), error);
        return;
    }
    shell.showStatus(QStringLiteral("Protokoll gespeichert: ") + QFileInfo(path).fileName());
}

// Shares the heading question and the content with protokoll_erstellen, but paints on a printer
// instead of writing to a chosen path.
void FilesController::protokoll_drucken()
{
    if (curves.noValuesNotice())
        return;
    const auto heading = askReportHeading(shell.dialogParent(), QStringLiteral("Protokoll drucken"), defaultReportTitle(store()));
    if (!heading)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Page size and margins are set before the print dialog opens, so it starts from them, and the
    // user's changes land in the same printer object.
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The order is left, top, right, bottom. On A4 with 210 x 297 mm this leaves 175 x 267 mm for
    // the content.
    printer.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(heading->title);
    QPrintDialog dialog(&printer, shell.dialogParent());
    dialog.setWindowTitle(QStringLiteral("Protokoll drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    // Starting the painter opens the print job. If that fails, nothing may be painted, so the
    // function leaves with a notice.
    if (!painter.begin(&printer)) {
        shell.notice(QStringLiteral("Drucken nicht möglich"), QStringLiteral("Der Drucker kann nicht benutzt werden."));
        return;
    }
    paintReport(painter, printer, reportContent(heading->title, heading->group), curves.plotScene(true));
    // Ends the job before the status message reports it as printed.
    painter.end();
    shell.showStatus(QStringLiteral("Das Protokoll wurde gedruckt"));
}

// Common path of both plot exports; the flag picks the texts, the suffix and the writer.
void FilesController::exportPlot(bool svg)
{
    if (curves.noValuesNotice())
        return;
    const QString suffix = svg ? QStringLiteral("svg") : QStringLiteral("pdf");
    const QString path = askTargetFile(
        shell.dialogParent(), svg ? QStringLiteral("Grafik als SVG speichern") : QStringLiteral("Grafik als PDF speichern"),
        svg ? QStringLiteral("SVG-Grafik (*.svg)") : QStringLiteral("PDF-Dokument (*.pdf)"), suffix,
        datedName(QStringLiteral("Messkurve_"), suffix));
    if (path.isEmpty())
        return;
    // No heading is asked for here: the plot carries the default title of the series.
    const QString title = defaultReportTitle(store());
    const PlotScene scene = curves.plotScene(true);
    QString error;
    // Both writers take the same arguments and report failure the same way, so one error branch
    // serves them.
    const bool ok = svg ? writePlotSvg(path, scene, title, &error) : writePlotPdf(path, scene, title, &error);
    if (!ok) {
        shell.notice(QStringLiteral("Grafik nicht gespeichert"), error);
        return;
    }
    shell.showStatus(QStringLiteral("Grafik gespeichert: ") + QFileInfo(path).fileName());
}

// The menu table needs slots without parameters, so the two formats get a thin wrapper each around
// exportPlot.
void FilesController::grafik_als_svg()
{
    exportPlot(true);
}

void FilesController::grafik_als_pdf()
{
    exportPlot(false);
}
