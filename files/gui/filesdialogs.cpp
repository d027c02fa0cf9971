/*
 * Builds the small windows around opening and saving a series and prepares the file dialogs for
 * both. Each frame builder returns a finished window without showing it; the frame deletes itself
 * on closing, so a caller must not use the pointer after that. The answers travel by signal: a
 * cell click or "weiter" calls a slot of the FilesController, which decides on the next step.
 * Input widgets carry the names from FilesDialogNames so that other code can find them in their
 * frame. The file dialogs belong to the caller, who passes them in for setup and runs them.
 */
#include "files/gui/filesdialogs.h"

#include "app/gui/dialogwidgets.h"
#include "app/gui/myframe.h"
#include "app/gui/shell.h"
#include "files/gui/filescontroller.h"
#include "files/core/importpreview.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

// The rows may differ in length; columnCount alone sets the width. With 3 columns, a row of 5
// cells loses its last two, and a row of 2 leaves the third cell without an item.
MyFrame *buildPreviewDialog(Shell &shell, FilesController *files, const QVector<QStringList> &rows,
                            int columnCount)
{
    auto *frame = new MyFrame(shell);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(QStringLiteral("Dateivorschau"));
    // Adds the hint to the flags already set. This has to happen before the frame is shown,
    // because changing the flags hides a visible window.
    frame->setWindowFlags(frame->windowFlags() | Qt::WindowStaysOnTopHint);
    addLabel(frame, QStringLiteral("Den <b>1. X-Wert</b> und den <b>1. Y-Wert</b> durch <b>Klick</b>"),
             QRect(15, 2, 420, 25), 10);
    addLabel(frame, QStringLiteral("<b>in</b> die jeweils entsprechende <b>Zelle auswählen</b>:"),
             QRect(15, 22, 420, 25), 10);

    auto *table = new QTableWidget(frame);
    table->setObjectName(QLatin1String(FilesDialogNames::previewTable));
    // A click is meant to choose a cell, so editing is switched off and the texts stay as they
    // were read.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnCount(columnCount);
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        for (int c = 0; c < row.size() && c < columnCount; ++c)
            table->setItem(r, c, new QTableWidgetItem(row.at(c)));
    }
    // A file full of tabs would ask for a table wider than any screen;
    // the table scrolls instead.
    QWidget *mainWindow = shell.dialogParent();
    // The main window sets the limit, but never below 300; without one it is 1200. In a main
    // window 900 wide, a table that wants 1400 gets 900.
    const int widest = mainWindow ? qMax(300, mainWindow->width()) : 1200;
    const int width = qMin(previewTableWidth(columnCount), widest);
    table->setGeometry(40, 65, width, 330);
    // The table starts at x = 40, so 95 extra leaves 55 to its right. It ends at 65 + 330 = 395,
    // which leaves 20 below.
    frame->resize(width + 95, 415);
    frame->centreOverMainWindow();
    // The signal hands over row and column of the clicked cell, both counted from 0.
    QObject::connect(table, &QTableWidget::cellClicked, files, &FilesController::tabelle_dateivorschau_clicked);
    return frame;
}

// Purely a hint: it takes no controller, and its button does nothing but close it.
MyFrame *buildInstructionBox(Shell &shell)
{
    auto *frame = new MyFrame(shell);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(QStringLiteral("Ersten X-Wert auswählen"));
    frame->resize(320, 140);
    addLabel(frame, QStringLiteral("Zuerst den <b>1. X-Wert</b> und danach"), QRect(15, 10, 290, 25));
    addLabel(frame, QStringLiteral("den <b>1. Y-Wert</b> durch <b>LMT-Klick</b>"), QRect(15, 35, 290, 25));
    addLabel(frame, QStringLiteral("in der <b>Tabelle</b> auswählen!"), QRect(15, 60, 290, 25));
    QPushButton *ok = addButton(frame, QStringLiteral("ok, weiter"), QRect(200, 100, 90, 25));
    QObject::connect(ok, &QPushButton::clicked, frame, &QWidget::close);
    frame->centreOverMainWindow();
    return frame;
}

// The way back from buildPreviewDialog, with one difference: each row now has as many texts as the
// table has columns. A row that went in with 2 cells into 3 columns comes back with a third, empty
// one. A null table gives no rows.
QVector<QStringList> previewTableRows(const QTableWidget *table)
{
    QVector<QStringList> rows;
    if (!table)
        return rows;
    rows.reserve(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            row.append(item ? item->text() : QString());
        }
        rows.append(row);
    }
    return rows;
}

MyFrame *buildInfoQuestion(Shell &shell, FilesController *files, bool twoChannel)
{
    auto *frame = new MyFrame(shell);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(QStringLiteral("Speicherung der Messreihe"));
    frame->setWindowFlags(frame->windowFlags() | Qt::WindowStaysOnTopHint);
    frame->resize(500, 170);
    addLabel(frame, twoChannel ? QStringLiteral("Eingabe von Zusatzinformationen zur 2-Kanalmessung")
                               : QStringLiteral("Speicherung: Eingabe von Informationen zur Messreihe"),
             QRect(20, 10, 460, 30));
    // Radio buttons with the same parent exclude each other, so asking "ja" alone is enough to
    // know the answer.
    auto *yes = new QRadioButton(QStringLiteral("ja  "), frame);
    yes->setObjectName(QLatin1String(FilesDialogNames::infoYes));
    yes->setGeometry(60, 55, 120, 25);
    yes->setChecked(true);
    auto *no = new QRadioButton(QStringLiteral("nein"), frame);
    no->setObjectName(QLatin1String(FilesDialogNames::infoNo));
    no->setGeometry(60, 85, 120, 25);
    QPushButton *cancel = addButton(frame, QStringLiteral("abbrechen"), QRect(30, 125, 120, 28));
    QPushButton *next = addButton(frame, QStringLiteral("weiter"), QRect(350, 125, 120, 28));
    next->setDefault(true);
    // The flag must outlive this function and be seen by two handlers, one of which runs while the
    // frame is being destroyed. So it is shared on the heap and not kept in a local or a widget.
    auto goesOn = std::make_shared<bool>(false);
    // The flag is set before closing, so the handler for an abandoned dialog stays silent. Closing
    // only schedules the deletion, which is why `yes` can still be read afterwards.
    QObject::connect(next, &QPushButton::clicked, frame, [frame, files, goesOn, yes, twoChannel]() {
        *goesOn = true;
        frame->close();
        files->ok_messInfos_ja_nein(yes->isChecked(), twoChannel);
    });
    // After a two-channel run, cancelling still hands over to the controller; otherwise it just
    // closes the frame, and the handler below gives the message.
    QObject::connect(cancel, &QPushButton::clicked, frame, [frame, files, twoChannel]() {
        frame->close();
        if (twoChannel)
            files->zweikanal_voreingestellte_zusatzinfos();
    });
    // Closed without "weiter" (also by Escape): the series stays unsaved,
    // and the window says so.
    if (!twoChannel) {
        Shell *window = &shell;
        // Runs however the frame goes away. It reports only if "weiter" was not pressed and there
        // are still unsaved changes. With `files` as context the connection ends together with the
        // controller.
        QObject::connect(frame, &QObject::destroyed, files, [files, window, goesOn]() {
            if (!*goesOn && files->unsavedChanges())
                window->showStatus(QStringLiteral("Die Messwerte wurden nicht gespeichert!"));
        });
    }
    frame->centreOverMainWindow();
    return frame;
}

// The follow-up to a "ja" in the question. The edit starts with `text`, so a known information can
// be accepted by pressing Enter.
MyFrame *buildInfoInput(Shell &shell, FilesController *files, const QString &text, bool twoChannel)
{
    auto *frame = new MyFrame(shell);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(QStringLiteral("Messreihen-Infos"));
    frame->resize(455, 160);
    addLabel(frame, QStringLiteral("Infos übernehmen/eingeben (max. 80 Zeichen)"), QRect(20, 10, 415, 25));
    auto *edit = new QLineEdit(frame);
    edit->setObjectName(QLatin1String(FilesDialogNames::infoEdit));
    edit->setFrame(true);
    edit->setGeometry(20, 45, 415, 30);
    edit->setText(text);
    QPushButton *cancel = addButton(frame, QStringLiteral("abbrechen"), QRect(30, 115, 120, 28));
    QPushButton *next = addButton(frame, QStringLiteral("weiter"), QRect(305, 115, 120, 28));
    next->setDefault(true);
    QObject::connect(next, &QPushButton::clicked, frame, [frame, files, edit, twoChannel]() {
        frame->close();
        files->ok_infos_edit(edit->text(), twoChannel);
    });
    // Cancelling calls no slot of the controller.
    QObject::connect(cancel, &QPushButton::clicked, frame, &QWidget::close);
    frame->centreOverMainWindow();
    if (twoChannel)
        edit->setFocus();
    return frame;
}

void setUpOpenDialog(QFileDialog &dialog)
{
    // The toolkit's own dialog: the same on every system, and tests can answer it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The labels are set by hand, so they are German whatever the language of the system.
    dialog.setWindowTitle(QStringLiteral("Datei auswählen und laden"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Dateipfad:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("öffnen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("abbrechen"));
    dialog.setNameFilter(QStringLiteral("Alle Dateien (*)"));
    dialog.resize(540, 380);
}

void setUpSaveTarget(QFileDialog &dialog, const QString &title, const QStringList &filters, const QString &suffix,
                     const QString &presetName)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Comes before the labels, because changing the mode sets up the buttons anew and would drop
    // the text of the accept button.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setWindowTitle(title);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Dateipfad:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("speichern"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("abbrechen"));
    dialog.setNameFilters(filters);
    // Appended when the typed name has no ending: with "pdf", the name "kurve" becomes
    // "kurve.pdf".
    dialog.setDefaultSuffix(suffix);
    // The folder is set before the name, since a name without a path is selected in the dialog's
    // current folder.
    dialog.setDirectory(QDir::currentPath());
    dialog.selectFile(presetName);
}

// The variant for saving a series: the shared setup with a single file type, plus tooltip, size
// and modality.
void setUpSaveDialog(QFileDialog &dialog, const QString &presetName)
{
    setUpSaveTarget(dialog, QStringLiteral("Dateinamen eingeben"), {QStringLiteral("Lumetra (*.mwx)")},
                    QStringLiteral("mwx"), presetName);
    dialog.setToolTip(QStringLiteral("Dateinamen ohne Endung 'mwx' eingeben!"));
    dialog.resize(540, 380);
    dialog.setModal(true);
}

// Blocks until the message is confirmed.
void showCurveLimit(QWidget *parent)
{
    QMessageBox::information(parent, QStringLiteral("maximal 4 Messkurven"),
                             QStringLiteral("Die maximale Anzahl von 4 Messkurven ist erreicht!"));
}
