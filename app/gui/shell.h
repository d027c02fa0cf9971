// What a subsystem controller may ask of the main window: messages, the
// parent of its dialogs, the screen layout, the folders of the file dialogs
// and whether a measurement runs. Controllers hold a Shell, never the window.
#pragma once

#include <QString>

class QWidget;
struct ScreenLayout;

class Shell
{
public:
    virtual ~Shell() = default;

    // Parent of the controller's dialogs and message boxes.
    virtual QWidget *dialogParent() = 0;
    // Warning box with the text in bold.
    virtual void notice(const QString &title, const QString &text) = 0;
    // Text in the main window's status bar; an empty text clears it.
    virtual void showStatus(const QString &text) = 0;
    virtual QString statusText() const = 0;
    // Positions and sizes of the form for the screen the program runs on.
    virtual const ScreenLayout &screenLayout() const = 0;
    // The folder the file dialogs open in, and where the last one ended.
    virtual QString fileDialogFolder() const = 0;
    virtual void setFileDialogFolder(const QString &folder) = 0;
    // Current directory at start-up: datfiles/, hilfe/ and icons/ lie below it.
    virtual QString startFolder() const = 0;
    // A measurement is running: commands that change the curves are refused.
    virtual bool measurementIsRunning() const = 0;
};
