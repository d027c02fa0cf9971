// The dialogs of opening and saving files: the preview table "Dateivorschau",
// its instruction box, the information question and input, and the setup of
// the open and save file dialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class FilesController;
class MyFrame;
class Shell;
class QFileDialog;
class QTableWidget;

// Object names by which the slots find the widgets of their dialog.
namespace FilesDialogNames {
inline const char *previewTable = "tW_dateivorschau";
inline const char *infoYes = "rB_infos_ja";
inline const char *infoNo = "rB_infos_nein";
inline const char *infoEdit = "lE_infos";
}

MyFrame *buildPreviewDialog(Shell &shell, FilesController *files, const QVector<QStringList> &rows,
                            int columnCount);
MyFrame *buildInstructionBox(Shell &shell);
// The rows of the preview table as cell texts (an empty cell gives "").
QVector<QStringList> previewTableRows(const QTableWidget *table);

// Information question ("Speicherung der Messreihe") and input ("Messreihen-Infos").
// "weiter" calls the controller's ok_messInfos_ja_nein or ok_infos_edit.
MyFrame *buildInfoQuestion(Shell &shell, FilesController *files, bool twoChannel);
MyFrame *buildInfoInput(Shell &shell, FilesController *files, const QString &text, bool twoChannel);

void setUpOpenDialog(QFileDialog &dialog);
void setUpSaveDialog(QFileDialog &dialog, const QString &presetName);
// What every save dialog of the program shares: Qt's own dialog with German
// labels, opened in the current folder with a preset name.
void setUpSaveTarget(QFileDialog &dialog, const QString &title, const QStringList &filters, const QString &suffix,
                     const QString &presetName);
// A fifth curve is refused: loading, importing and pasting say it alike.
void showCurveLimit(QWidget *parent);
