// The content determination panel ("Gehaltsberechnung") and its two
// own-input windows for the standard solution and the sample.
#pragma once

#include <QPointer>
#include <QWidget>

class ChemistryController;
class QLabel;
class QLineEdit;
class QPushButton;

class CalcGehalt : public QWidget
{
    Q_OBJECT

public:
    enum class Mode { Panel, OwnStandard, OwnSample };

    // `mainWindow`: the window the panel is centred on and owned by.
    CalcGehalt(ChemistryController *controller, QWidget *mainWindow, Mode mode = Mode::Panel,
               CalcGehalt *parentPanel = nullptr);

    // A row of the acid/base table taken for the standard solution or the
    // sample: name, molar mass and basicity texts, pKS text (empty: base).
    void chooseStandard(const QString &name, const QString &basicityText, const QString &pKsText);
    void chooseSample(const QString &name, const QString &molarMassText, const QString &basicityText,
                      const QString &pKsText);

    QPointer<ChemistryController> controller;
    QWidget *mainWindow = nullptr;
    QPointer<CalcGehalt> parentPanel;       // own-input windows: the panel they fill
    Mode mode = Mode::Panel;
    QString standardPksText;
    QString samplePksText;
    QString standardPkbText;
    QString samplePkbText;
    double sampleMolarMass = 0.0;

    // Panel widgets.
    QPushButton *pB_masslsg = nullptr;
    QPushButton *pB_probelsg = nullptr;
    QPushButton *pB_beenden = nullptr;
    QPushButton *pB_berechnen = nullptr;
    QLabel *l_masslsg = nullptr;
    QLabel *l_probelsg = nullptr;
    QLabel *l_ergebnis1 = nullptr;
    QLabel *l_ergebnis2 = nullptr;
    QLineEdit *lE_konzentration = nullptr;
    QLineEdit *lE_verbrauch = nullptr;
    QLineEdit *lE_probevolumen = nullptr;
    QLineEdit *lE_molmasse = nullptr;
    // The basicities: filled from the table or the own input, editable,
    // since z depends on the equivalence point titrated to.
    QLineEdit *lE_zMasslsg = nullptr;
    QLineEdit *lE_zProbe = nullptr;

    // Own-input widgets.
    QLineEdit *lE_name = nullptr;
    QLineEdit *lE_pKS = nullptr;
    QLineEdit *lE_pKB = nullptr;
    QLineEdit *lE_eigeneMolmasse = nullptr;
    QLineEdit *lE_basizitaet = nullptr;

public slots:
    void berechne_Gehalt();
    void delete_Gehalt();
    void eigene_Masslsg();
    void eigene_Probelsg();

private:
    void buildPanel();
    void buildOwnInput();
    bool takeBasicity(QLineEdit *panelField);
    void clearResults();
    void refuseEntry(QLineEdit *field);
};
