// The controller of one instrument of a measurement. It holds the
// instrument profile and the serial port, works on the main window's
// measurement panel, decodes the readings that arrive and keeps the current
// reading; the run it logs into belongs to the measurement controller. It
// is an invisible widget; its only windows are its dialogs.
#pragma once

#include "measurement/core/calibration.h"
#include "measurement/core/controllerstate.h"
#include "measurement/core/framecollector.h"
#include "measurement/core/instrumentkind.h"
#include "measurement/core/instrumentprofile.h"
#include "measurement/core/runsettings.h"
#include "measurement/core/instrumentreading.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSerialPort>
#include <QString>

class LargeDisplay;
class MyFrame;
class MeasurementController;
class MyKalibri;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ReadingSource;

class MyMess : public QFrame
{
    Q_OBJECT

public:
    explicit MyMess(MeasurementController &measurement);
    ~MyMess() override;

    // The measurement this instrument serves: run, mode, window, curves.
    MeasurementController &mc;

    int interval = 1;                 // seconds between ticks
    QString unit;                     // Y unit caption
    int factor = 1;                   // converter factor: 1, 10, 100 or 1000
    QElapsedTimer stopwatch;          // started at the start of the run
    ControllerState state = ControllerState::Created;
    TwoPointCalibration calibration;  // pairs and line of the calibration
    bool bigDisplayShown = false;

    InstrumentProfile profile;
    QString summary;                  // shown in lE_Wandler

    // Widgets of the own-parameter dialog, in the order of its rows.
    QPointer<QDialog> adwDialog;
    QList<QComboBox *> adwBoxes;

    QSerialPort *port = nullptr;
    // An instrument that delivers whole readings (libsigrok) in place of
    // the port; owned by the controller.
    ReadingSource *source = nullptr;
    // The prefix of the source's unit, fixed by its first number so that a
    // meter changing its range cannot change the unit of a curve.
    int sourceExponent = 0;
    bool sourceUnitTaken = false;
    // The user took over "Messparameter"; the listing is no longer the default.
    bool parametersTaken = false;
    QString openFailure;               // the system's reason of the last failed open
    QString portLabel;                // the port name as the user chose it
    QTimer *requestTimer = nullptr;   // repeats the request before the start
    QTimer *tickTimer = nullptr;      // interval timer of the run
    double elapsedX = 0;

    // Buttons the controller puts on the main window.
    QPointer<QPushButton> calibButton;    // "Kalibriermessung"
    QPointer<QPushButton> cancelButton;   // "abbrechen"
    QPointer<QPushButton> endButton;      // "Messung beenden"
    QList<QPointer<QPushButton>> buttonList;

    bool calibEntry = false;          // the calibration panel waits for readings
    QPointer<MyKalibri> calibPanel;
    double currentReading = 0;
    // A number has arrived since the start of the run and no overload
    // since: only then does a tick log a value pair.
    bool readingAvailable = false;
    QElapsedTimer readingClock;       // restarted by every number
    bool silenceShown = false;        // the status bar says that no numbers come
    // Fires when no reading has come for max(5 s, 3 intervals) after the
    // opening or the start; the notice stays until a reading arrives.
    QTimer *noReadingTimer = nullptr;
    bool noReadingShown = false;
    // Beside the current value fields during a run: the volume step of a
    // key-press run, the calibration in force, a port that sends nothing.
    QPointer<QLabel> runInfoLabel;
    QPointer<QLabel> noReadingLabel;  // the notice in the panel before the start
    // The other controller of a two-channel run; ending one ends both.
    QPointer<MyMess> partner;
    int channel = 0;                  // 1 or 2 in a two-channel run
    bool ended = false;
    QPointer<MyFrame> paramDialog;      // "Messparameter"
    LargeDisplay *largeDisplay = nullptr;

    // Loads "./datfiles/" + key + ".dat" from the start directory and sets
    // the panel up for it. Warns and returns false if the file cannot be
    // opened; the controller and the panel stay as prepared.
    bool loadProfile(const QString &key);
    // Instrument, interval, kind of run and calibration of a run ending at `end`.
    RunSettings runSettings(const QDateTime &end) const;
    // Opens the own-parameter dialog "AD-Wandler: Parametereingabe".
    void openOwnParameterDialog();
    // Sets the controller up for an instrument that delivers its own
    // readings (instead of a profile and a port) and opens it.
    void useSource(ReadingSource *readingSource);
    // The port is open or the reading source runs.
    bool instrumentOpen() const;
    // A continuous instrument sends unasked; nothing is ever written to it.
    bool isContinuous() const;
    DecoderKind decoderKind() const;
    // Adds the point (x, y) as value number n to the single curve of the
    // run and redraws it.
    void livePlotStep(double x, double y, int n);
    // The same without the redraw: units, style, range and bounds.
    void plotStepState(double x, double y, int n);
    // The large display's channel 1 (or the one channel) and channel 2.
    void updateLargeDisplay(const QString &xText, const QString &yText);
    void updateLargeDisplay2(const QString &xText, const QString &yText);

    // Key-press runs: the start pair X = 0 with the current reading (only
    // into empty lists), one Return key of a one-channel run (X grows by
    // the volume step) and one of a two-channel run (both instruments'
    // readings at the new X).
    void logKeyPressStart();
    void logKeyPressValue();
    void logTwoChannelKeyPress();

    // Moves to `next` and announces it (nothing happens if it is the
    // state already).
    void setState(ControllerState next);
    // The run starts: state running, no reading counted yet, the request
    // timer of the set-up stopped; the stopwatch starts, one tick runs at
    // once and the tick timer repeats it every interval.
    void beginRun();
    // The run ends: every timer stops, the port closes, state ended. The
    // values in the curve store stay as they are.
    void finishRun();
    // Stops the request, tick and frame timers.
    void stopTimers();
    // The run's information beside the current value fields.
    void showRunInfo();
    // The text of the notice for a port that has sent no reading.
    QString noReadingText() const;

signals:
    // A frame was decoded; `reading` is the new current reading.
    void readingTaken(double reading);
    void stateChanged(ControllerState state);
    // The port was lost (device gone, cable pulled): it is closed, the
    // timers are stopped, the state is failed and the user was told.
    void portFailed(const QString &portName, const QString &reason);
    // A frame showed an overload: "OL" is shown, nothing is logged until
    // the next number.
    void overloadTaken();

public slots:
    void messparam();
    void ok_messparam();
    void get_usbport();
    void openusbport();
    void send2usb();
    void mess_start();
    void verbergen();
    void abbruch_parameter();
    void mywidget_fuer_Messung_vorbereiten();
    void portDaten();
    void schreibe_werte2list();
    void beende_Messung();
    void aktiviere_verborgenes();
    void kalibrierFrame();
    void input_Eichwert();
    void set_Eichwert();
    void zweiKanalmessung();
    void Mess_Grossanzeige();
    void show_in_mywidget();
    void my_adwparam();
    void myadw_close();

private:
    // The steps after a profile is known: main buttons, send character
    // field, port, summary, default parameter listing.
    void applyLoadedProfile();
    // A new port object with the profile's settings (DTR and RTS follow
    // when the port is opened).
    void createPort();
    void showDefaultParameters();
    void createMainWindowButtons();
    // errorOccurred of the port: a lost device closes the port and stops
    // the controller; other errors are left to the operation that caused them.
    void portError(QSerialPort::SerialPortError error);
    // A failed open: the notice with the system's reason; the port choice
    // stays in view so that another port can be tried.
    void reportFailedOpen();
    // A Return key takes only a fresh reading; otherwise the status bar
    // asks for the press again and nothing is logged.
    bool hasFreshReading() const;
    void refuseKeyPress() const;
    // Shows a warning in the notice style without stopping the event loop,
    // so that a second controller of a two-channel run keeps working.
    void showPortNotice(const QString &title, const QString &text);
    // Shows the port choice buttons again.
    void offerPortChoice();
    void handleFrames(const QList<QByteArray> &frames);
    // A number (times the converter factor) becomes the current reading;
    // an overload is shown.
    void takeNumber(double reading);
    void takeOverload();
    // Opens the reading source; false after telling the user why not.
    bool openSource();
    // The steps after the port or the source was opened.
    void instrumentOpened();
    void sourceReading(const InstrumentReading &reading);
    void sourceLost(const QString &reason);
    // The port or the source was lost: timers stopped, state failed, the
    // user told; `what` names it in the notice.
    void connectionLost(const QString &what, const QString &name, const QString &reason);
    void closeOverdueFrame();
    void armFrameTimer();
    // Bytes that waited in the port while the event loop was busy: read
    // before a timer closes the open frame, for they may complete it.
    void readWaitingBytes();
    // Appends a line to tE_ADWwerte and keeps the newest line in view.
    void showLine(const QString &text);
    // Logging of one value of a two-channel run (steps after the Y value).
    void logTwoChannelValue(double x, double y);
    // The end of a two-channel run, for both controllers at once: channel
    // files written and read back, then loaded as two curves; if a file
    // fails the values stay as two curves and the journal stays.
    void endTwoChannelRun(const QDateTime &end);
    // Channel lists, folder and files; false with the failed file and the
    // system's reason in `failure`.
    bool writeTwoChannelFiles(const QDateTime &end, QString *failure);
    // The steps of every end: displays closed, timers stopped, port closed.
    void stopForEnd();
    // Appends a pair to the journal; its first failure is reported.
    void logToJournal(double x, double y);
    void reportJournalFailure();
    // Starts the timer of the no-reading notice (after the opening or the start).
    void armNoReadingTimer();
    void noReadingTimeout();
    void clearNoReadingNotice();
    // Discards the controller after a cancel (scheduled deletion).
    void discard();

    FrameCollector collector{DecoderKind::TextFrame};
    QElapsedTimer frameClock;         // arrival times of bytes
    QTimer *frameTimer = nullptr;     // fires when the open frame's bound passes
};
