// The lab report ("Protokoll") as a PDF file or on the printer, and the
// plot as SVG or PDF: menu entries of "Datei".
#include "app/gui/mywidget.h"
#include "evaluation/gui/evaluationcontroller.h"

#include "files/core/report.h"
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
#include <QStatusBar>

#include <optional>

namespace {

// The two texts as typed into the dialog of askReportHeading(). Either may be empty, because the
// dialog accepts its fields unchecked.
struct ReportHeading {
    QString title;
    QString group;
};

// Asks for the title and the names of the group; nothing when cancelled.
std::optional<ReportHeading> askReportHeading(QWidget *parent, const QString &windowTitle, const QString &title)
{
    // The dialog lives on the stack and is the parent of its form and fields, so they are
    // destroyed with it on both ways out and none is deleted by hand.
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
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    form->addRow(buttons);
    // The title comes filled in, so typing starts in the empty group field.
    groupEdit->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The texts are taken out here because the edit fields vanish with the dialog on return.
    return ReportHeading{titleEdit->text(), groupEdit->text()};
}

// The save dialog of a report or an export; an empty text when cancelled.
QString askTargetFile(QWidget *parent, const QString &title, const QString &filter, const QString &suffix,
                      const QString &presetName)
{
    QFileDialog dialog(parent);
    setUpSaveTarget(dialog, title, {filter}, suffix, presetName);
    dialog.resize(540, 380);
    // The grip would lie over the lower of the two buttons.
    dialog.setSizeGripEnabled(false);
    // The list is checked as well as the result, since first() must not be called on an empty
    // list. Callers see an empty text in both cases and stop without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

// Joins stem, today's date and suffix, adding the dot itself, so the suffix is passed without one.
// Two calls on the same day with the same stem and suffix give the same name.
QString datedName(const QString &stem, const QString &suffix)
{
    return stem + QDate::currentDate().toString(QStringLiteral("dd.MM.yy")) + QLatin1Char('.') + suffix;
}

} // namespace

// Adds the four report and export entries to the given menu. A member function pointer in each
// table row lets one loop create and connect them all, so a further entry needs only a row here
// and a slot without parameters.
void MyWidget::buildReportMenuEntries(QMenu *fileMenu)
{
    struct Entry {
        QString text, shortcut, statusTip;
        void (MyWidget::*slot)();
    };
    const QList<Entry> entries = {
        {QStringLiteral("Protokoll erstellen ..."), QStringLiteral("Ctrl+Shift+R"),
         QStringLiteral("Protokoll der Messreihe als PDF-Datei (A4) speichern"), &MyWidget::protokoll_erstellen},
        {QStringLiteral("Drucken ..."), QStringLiteral("Ctrl+Shift+P"),
         QStringLiteral("Protokoll der Messreihe drucken"), &MyWidget::protokoll_drucken},
        {QStringLiteral("Grafik als SVG speichern ..."), QStringLiteral("Ctrl+Shift+G"),
         QStringLiteral("Messkurve als Vektorgrafik (SVG) speichern"), &MyWidget::grafik_als_svg},
        {QStringLiteral("Grafik als PDF speichern ..."), QStringLiteral("Ctrl+Shift+F"),
         QStringLiteral("Messkurve als Vektorgrafik (PDF) speichern"), &MyWidget::grafik_als_pdf},
    };
    // Between saving and "Beenden", in a group of their own.
    QAction *before = nullptr;
    // The first separator of the menu is the anchor. If there is none, the pointer stays null and
    // Qt appends the new separator and the entries at the end of the menu.
    for (QAction *a : fileMenu->actions()) {
        if (a->isSeparator()) {
            before = a;
            break;
        }
    }
    // The new separator goes in before the entries. As everything is inserted in front of the same
    // anchor, the result reads: new separator, the entries in table order, old separator.
    fileMenu->insertSeparator(before);
    for (const Entry &e : entries) {
        auto *a = new QAction(e.text, this);
        a->setShortcut(QKeySequence(e.shortcut));
        a->setStatusTip(e.statusTip);
        fileMenu->insertAction(before, a);
        connect(a, &QAction::triggered, this, e.slot);
    }
}

// Collects what the report needs from the store, the last run and the widgets of the window, and
// lets buildReport() turn it into content. Only a pointer to the store is handed over, so the
// input must not outlive this window.
ReportContent MyWidget::reportContent(const QString &title, const QString &group)
{
    ReportInput in;
    in.store = &store;
    in.title = title;
    in.group = group;
    in.created = QDateTime::currentDateTime();
    in.run = run.seriesSettings;
    // Name and time are looked up on disk now, not when the file was loaded: a file changed since
    // then appears with its newer time.
    for (const QString &path : qAsConst(loadedFiles)) {
        const QFileInfo info(path);
        in.sourceFiles.append({info.fileName(), info.lastModified()});
    }
    // value(0) yields an empty text when there are no information texts, so the test simply fails
    // then instead of reading past the list.
    if (store.infoTexts.value(0).contains(QLatin1String("2-Kanalmessung")))
        in.twoChannelInfo = lade_2kanal_Zusatzinfos();
    for (int i = 0; i < ui.listWidget->count(); ++i)
        in.valueListRows << ui.listWidget->item(i)->text();
    in.equations = evaluationController->evaluation.state.equations;
    // Curve 1's captions (and curve 2's) name the units as the window shows them.
    in.xUnits << unitWithoutMarkup(xUnitLabel->text());
    in.yUnits << unitWithoutMarkup(yUnitLabel->text());
    // The second pair of captions is created on demand by placeCurve2Labels(), so the curve count
    // alone does not prove that the labels exist.
    if (store.curveCount == 2 && xUnitLabel2 && yUnitLabel2) {
        in.xUnits << unitWithoutMarkup(xUnitLabel2->text());
        in.yUnits << unitWithoutMarkup(yUnitLabel2->text());
    }
    return buildReport(in);
}

// Asks for everything before any work is done: values present, heading, then target file. Leaving
// at one of these steps writes nothing. The content is gathered only after both dialogs, so its
// creation time is that of the saving.
void MyWidget::protokoll_erstellen()
{
    if (noValuesNotice())
        return;
    const auto heading = askReportHeading(this, QStringLiteral("Protokoll erstellen"), defaultReportTitle(store));
    if (!heading)
        return;
    const QString path = askTargetFile(this, QStringLiteral("Protokoll speichern"),
                                       QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf"),
                                       datedName(QStringLiteral("Protokoll_"), QStringLiteral("pdf")));
    if (path.isEmpty())
        return;
    QString error;
    if (!writeReportPdf(path, reportContent(heading->title, heading->group), plotScene(true), &error)) {
        notice(QStringLiteral("Protokoll nicht gespeichert"), error);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Protokoll gespeichert: ") + QFileInfo(path).fileName());
}

void MyWidget::protokoll_drucken()
{
    if (noValuesNotice())
        return;
    const auto heading = askReportHeading(this, QStringLiteral("Protokoll drucken"), defaultReportTitle(store));
    if (!heading)
        return;
    // Page size, margins and document name are set before the print dialog opens, so it starts
    // from them. What the user changes there counts, because paintReport() measures the printer
    // only afterwards.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(heading->title);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Protokoll drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    // begin() fails when the printer cannot be opened. Nothing may be painted then, so the method
    // ends with a notice.
    if (!painter.begin(&printer)) {
        notice(QStringLiteral("Drucken nicht möglich"), QStringLiteral("Der Drucker kann nicht benutzt werden."));
        return;
    }
    paintReport(painter, printer, reportContent(heading->title, heading->group), plotScene(true));
    // Ending the painter completes the print job, hence it comes before the success message.
    painter.end();
    statusBar()->showMessage(QStringLiteral("Das Protokoll wurde gedruckt"));
}

// Common path of both plot exports; the flag picks texts, suffix and writer. Like the report it
// stops quietly when a dialog is cancelled, and it takes the scene only once the target is known.
static void exportPlot(MyWidget *w, bool svg)
{
    if (w->noValuesNotice())
        return;
    const QString suffix = svg ? QStringLiteral("svg") : QStringLiteral("pdf");
    const QString path = askTargetFile(
        w, svg ? QStringLiteral("Grafik als SVG speichern") : QStringLiteral("Grafik als PDF speichern"),
        svg ? QStringLiteral("SVG-Grafik (*.svg)") : QStringLiteral("PDF-Dokument (*.pdf)"), suffix,
        datedName(QStringLiteral("Messkurve_"), suffix));
    if (path.isEmpty())
        return;
    const QString title = defaultReportTitle(w->store);
    const PlotScene scene = w->plotScene(true);
    QString error;
    // Both writers take the same arguments, return false on failure and put the reason into the
    // error text, so one notice serves both formats.
    const bool ok = svg ? writePlotSvg(path, scene, title, &error) : writePlotPdf(path, scene, title, &error);
    if (!ok) {
        w->notice(QStringLiteral("Grafik nicht gespeichert"), error);
        return;
    }
    w->statusBar()->showMessage(QStringLiteral("Grafik gespeichert: ") + QFileInfo(path).fileName());
}

void MyWidget::grafik_als_svg()
{
    exportPlot(this, true);
}

void MyWidget::grafik_als_pdf()
{
    exportPlot(this, false);
}
