// The files subsystem: opening files with the import preview, saving a
// series with its information, the bitmap, the table exports, the
// clipboard, the report, and the question before unsaved changes are
// dropped. It reaches the window through Shell, the curves through
// CurveHost and the widgets it fills through FilesWindow.
#pragma once

#include "files/core/savestate.h"
#include "files/gui/runfiles.h"
#include "files/gui/savequestion.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class BitmapSelection;
class CurveHost;
class CurveStore;
class MyFrame;
class MyLabel;
class QFile;
class QIODevice;
class ValueList;
class QMenu;
class QMouseEvent;
class QPainter;
class QRect;
class QSlider;
class QWidget;
class Shell;
struct ExportCurve;
struct ReportContent;
struct ReportInput;
struct WriteResult;

// The unit captions as the window holds them now; those of curve 2 are
// created on demand and may be missing.
struct UnitCaptions {
    MyLabel *x = nullptr;
    MyLabel *y = nullptr;
    MyLabel *x2 = nullptr;
    MyLabel *y2 = nullptr;
};

// The parts of the main window that the file commands read or fill.
struct FilesWindow {
    QWidget *window = nullptr;          // grabbed for the bitmap; its title carries the [*]
    ValueList *valueList = nullptr;
    QWidget *valueCount = nullptr;      // the count above the value list
    QList<QWidget *> styleButtons;      // the three drawing styles
    QSlider *sliderX = nullptr;
    QSlider *sliderY = nullptr;
    QWidget *rightAxisButton = nullptr;
    std::function<UnitCaptions()> captions;
    // Creates the curve-2 captions if needed and places them for a file load.
    std::function<void()> placeCurve2Captions;
};

class FilesController : public QObject, public SaveQuestion, public RunFiles
{
    Q_OBJECT

public:
    FilesController(Shell &shell, CurveHost &curves, FilesWindow window, QObject *parent = nullptr);
    ~FilesController() override;

    // ---- opening and the import preview ----
    QString fileType;                   // upper-case extension of the last opened file
    QString shownFileName;              // the last opened file as shown in the status bar
    QFile *openFile = nullptr;          // the last opened file, read again by the import
    int columnCount = 0;                // columns of the preview table
    QStringList previewCaptions;        // unit captions of the preview's columns ("" if none)
    bool previewDelimited = false;      // the preview shows a delimited table
    int firstXRow = -1, firstXColumn = -1;  // cells clicked in the preview
    int firstYRow = -1, firstYColumn = -1;
    QPointer<MyFrame> previewDialog;    // "Dateivorschau" with its table
    QString xUnitFound, yUnitFound;     // units of foreign files, kept between imports
    QStringList loadedFiles;            // files loaded since the store was last emptied (report)

    // Loads one file: a measurement file directly, any other through the preview.
    void openSingleFile(const QString &path) override;
    // Reads an opened file at `path` as a measurement file (or takes the
    // companion files of an imported table) and adds its curve.
    void readMeasurementFile(QIODevice &file, const QString &path);
    // Reads information, unit and value lines from a stream into the store.
    // `twoChannelReload`: captions go to the unit lists, not the captions.
    void readValueLines(QIODevice &device, bool twoChannelReload) override;

    // ---- saving ----
    // Whether the curves hold changes that are in no file; the title's [*].
    SaveState saveState;
    bool lastSaveWritten = false;       // the last speichereDatei wrote its file
    void noteStoreChange(StoreChange change) override;
    bool askToSaveChanges() override;
    int savedState() const override;
    void restoreSavedState(int state, bool storeEmpty) override;
    bool unsavedChanges() const override;
    // Information question before saving; the two-channel variant after a
    // two-channel run asks for the text of the two-channel information file.
    void openInfoQuestion(bool twoChannel) override;
    void openInfoInput(bool twoChannel);
    // Returns true if the series was written.
    bool openSaveDialog();
    // The information text of the saved curve into the current info text.
    void proposeInfoText();
    // The text of the two-channel information file in the folder of the last load.
    QString lade_2kanal_Zusatzinfos();

    // ---- bitmap ----
    BitmapSelection *bitmapSelection = nullptr;  // rubber band of the bitmap export
    void bitmapMousePress(QMouseEvent *event);
    void bitmapMouseMove(QMouseEvent *event);
    void bitmapMouseRelease(QMouseEvent *event);

    // ---- report ----
    ReportContent reportContent(const QString &title, const QString &group);

    // Menu entries of "Datei" and "Messwerte" served here, inserted into the
    // window's menus.
    void addDataEntries(QMenu *fileMenu, QMenu *valuesMenu);
    void addReportEntries(QMenu *fileMenu);

    // Shows the units just appended to the unit lists: in the curve-2
    // captions when a second curve came, else curve 1's units.
    void showLoadedUnits(bool secondCurve);

signals:
    // The report is being put together: the evaluations add their
    // equations, the measurement the settings of its run.
    void completingReport(ReportInput &input);
    // A series was written to its file.
    void seriesSaved();

public slots:
    void pB_einlesenClicked();
    void open_file();
    void tabelle_dateivorschau_clicked(int row, int column);
    void infos_speichern() override;
    void Infos_Messreihe();
    void speichereDatei(QString fileName);
    void zweikanal_voreingestellte_zusatzinfos();
    void Bitmap();
    void exportCsv();
    void exportTabText();
    void exportWorkbook();
    void copyValueList();
    void copyAllCurves();
    void pasteCurve();
    void protokoll_erstellen();
    void protokoll_drucken();
    void grafik_als_svg();
    void grafik_als_pdf();
    // The rubber band of the bitmap export, painted over the plot.
    void paintBitmapSelection(QPainter &painter);
    // The cells chosen in an import preview are forgotten.
    void resetPreviewCells();
    // The store was emptied: nothing is loaded any more.
    void storeCleared();

    // "weiter" of the information question ("ja" chosen: `withInfo`) and
    // of the information input with its text.
    void ok_messInfos_ja_nein(bool withInfo, bool twoChannel);
    void ok_infos_edit(const QString &text, bool twoChannel);

private:
    Shell &shell;
    CurveHost &curves;
    FilesWindow w;

    CurveStore &store();
    UnitCaptions captions() const { return w.captions(); }
    QString chooseFileToOpen();
    void loadAfterDeletionQuestion();
    bool loadWouldBeRefused(const QString &path) const;
    void loadChosenFile(const QString &path);
    void loadFileOrPair(const QString &path);
    void captureBitmap(const QRect &area);
    QVector<ExportCurve> curvesForExport();
    QString chooseExportFile(const QStringList &filters, const QString &suffix, QString *chosenFilter);
    void reportExport(const QString &path, const WriteResult &result);
    void exportPlot(bool svg);
};
